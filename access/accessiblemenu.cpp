// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items for assistive technologies: as Qt's own, plus the key binding in the form screen readers read
// and the state of an item that can be checked, on or off.
#include "accessiblemenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace gyrell {

namespace {

// The menu the item stands in; a menu's own entry in the bar, or an action no menu shows, is left to Qt.
QMenu* ownerMenu(const QAction& action)
{
    for (QObject* shown : action.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown)) return menu;
    return nullptr;
}

// "&New" → "n"; "&&" is an ampersand, not a mnemonic.
QString mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

QString stripAmpersands(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&') text.remove(i, 1);   // the character after it stays, "&&" giving one "&"
    return text;
}

// A key as GTK names it in an accelerator, which is what screen readers turn back into words.
QString gtkAccelerator(QKeyCombination combination)
{
    QString out;
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::ControlModifier) out += QStringLiteral("<Control>");
    if (mods & Qt::ShiftModifier) out += QStringLiteral("<Shift>");
    if (mods & Qt::AltModifier) out += QStringLiteral("<Alt>");
    if (mods & Qt::MetaModifier) out += QStringLiteral("<Super>");
    const int key = combination.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return out + QChar(u'a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return out + QChar(u'0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return out + u'F' + QString::number(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Plus: return out + QStringLiteral("plus");
    case Qt::Key_Equal: return out + QStringLiteral("equal");
    case Qt::Key_Minus: return out + QStringLiteral("minus");
    case Qt::Key_Escape: return out + QStringLiteral("Escape");
    default: return out + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    }
}

class Accessiblemenuitem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Accessiblemenuitem(QAction& action, QMenu& menu) : action_(&action), menu_(&menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    // A submenu's item (View ▸ Language) holds the submenu, as Qt's own items do.
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_ && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action_ && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt 6.4's bridge does not pass "checkable" on, and screen readers say "not checked" only of an item
    // marked so or of a check box; so an item that can be checked is one.
    QAccessible::Role role() const override
    {
        if (action_ && action_->isSeparator()) return QAccessible::Separator;
        return action_ && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid()) return {};
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: return stripAmpersands(action_->text());
        case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        s.disabled = !action_->isEnabled() || action_->isSeparator();
        s.focusable = s.selectable = !s.disabled;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        // The bridge joins the list with ";", which is the form screen readers split.
        if (!isValid() || name != pressAction()) return {};
        return menuKeyBinding(*action_).split(u';');
    }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// The menu as Qt's own, but for its children: Qt's counts only items of its own roles as its children, and
// a screen reader drops an item whose place in its menu is unknown.
class Accessiblemenu : public QAccessibleWidget {
public:
    explicit Accessiblemenu(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

    QMenu* menu() const { return static_cast<QMenu*>(object()); }

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = menu()->actions();
        if (index < 0 || index >= actions.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(actions[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* action = menu()->activeAction();
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return stripAmpersands(menu()->title());
        return QAccessibleWidget::text(t);
    }
    // A menu in the bar belongs to its entry there, as Qt's own does.
    QAccessibleInterface* parent() const override
    {
        QAction* entry = menu()->menuAction();
        for (QObject* shown : entry->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(shown))
                if (QAccessibleInterface* barface = QAccessible::queryAccessibleInterface(bar))
                    return barface->child(static_cast<int>(bar->actions().indexOf(entry)));
            // A submenu belongs to its item in the menu above.
            if (qobject_cast<QMenu*>(shown)) return QAccessible::queryAccessibleInterface(entry);
        }
        return QAccessibleWidget::parent();
    }
};

QAccessibleInterface* makeMenuParts(const QString& key, QObject* object)
{
    if (key == QLatin1String("QMenu")) {
        auto* menu = qobject_cast<QMenu*>(object);
        return menu ? new Accessiblemenu(*menu) : nullptr;
    }
    if (key != QLatin1String("QAction")) return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (!action) return nullptr;
    QMenu* menu = ownerMenu(*action);
    return menu ? new Accessiblemenuitem(*action, *menu) : nullptr;
}

}  // namespace

void installMenuAccess()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeMenuParts);
        return true;
    }();
    (void)installed;
}

QString menuKeyBinding(const QAction& action)
{
    const QString mnemonic = mnemonicOf(action.text());
    QString path;
    if (QMenu* menu = ownerMenu(action)) {
        const QString top = mnemonicOf(menu->menuAction()->text());
        if (!mnemonic.isEmpty() && !top.isEmpty()) path = QStringLiteral("<Alt>") + top + u':' + mnemonic;
    }
    const QKeySequence shortcut = action.shortcut();
    const QString accelerator = shortcut.isEmpty() ? QString() : gtkAccelerator(shortcut[0]);
    return mnemonic + u';' + path + u';' + accelerator;
}

}  // namespace gyrell
