// SPDX-License-Identifier: GPL-3.0-or-later
// The key list window: one heading per section of the key table, and the menus with their shortcuts in
// the place the table keeps for them, as a tree a screen reader reads row by row.
#include "keywindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "keylist.h"

namespace gyrell {

namespace {

// The key table's texts, translated under the window's context.
QString keyText(const char* text) { return QCoreApplication::translate("Keylist", text); }

// The table's texts run on inside the spoken list; a row of the window starts with a capital.
QString row(const char* text)
{
    QString shown = keyText(text);
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    return shown;
}

QTreeWidgetItem* heading(QTreeWidget& list, const QString& title)
{
    auto* item = new QTreeWidgetItem(&list, {title});
    item->setFirstColumnSpanned(true);
    QFont bold = list.font();
    bold.setBold(true);
    item->setFont(0, bold);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

void entry(QTreeWidgetItem& under, const QString& keys, const QString& does)
{
    auto* item = new QTreeWidgetItem(&under, {keys, does});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

}  // namespace

Keywindow::Keywindow(const QMenuBar& menus, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Keywindow"));
    setWindowTitle(QCoreApplication::translate("Keylist", "Keys"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Keylist"));
    list_->setAccessibleName(windowTitle());
    list_->setColumnCount(2);
    //: The key list's column headings.
    list_->setHeaderLabels(
        {QCoreApplication::translate("Keylist", "Key"), QCoreApplication::translate("Keylist", "What it does")});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Keysection& section : keySections()) {
        if (section.menus) {
            addMenus(menus);
            continue;
        }
        QTreeWidgetItem* head = heading(*list_, keyText(section.title));
        for (const Keyrow& each : section.rows) entry(*head, row(each.keys), row(each.does));
    }
    list_->expandAll();
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    list_->setCurrentItem(list_->topLevelItem(0)->child(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);

    // As wide and tall as the list, as far as the screen leaves room; the rest scrolls.
    int rows = 0;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) rows += 1 + list_->topLevelItem(i)->childCount();
    const QMargins margins = layout->contentsMargins();
    const int frames = 2 * list_->frameWidth() + margins.left() + margins.right();
    // QTreeView keeps its column hints protected; the item view's are the same functions.
    const QAbstractItemView& view = *list_;
    const int wide = view.sizeHintForColumn(0) + view.sizeHintForColumn(1) +
                     list_->verticalScrollBar()->sizeHint().width() + frames + 2 * list_->indentation();
    const int tall = rows * list_->sizeHintForRow(0) + list_->header()->sizeHint().height() + frames +
                     buttons->sizeHint().height() + layout->spacing();
    const QScreen* screen = parent ? parent->screen() : nullptr;
    const QSize room = screen ? screen->availableGeometry().size() * 4 / 5 : QSize(wide, tall);
    resize(std::min(wide, room.width()), std::min(tall, room.height()));
}

void Keywindow::addMenus(const QMenuBar& menus)
{
    for (QAction* title : menus.actions()) {
        const QMenu* menu = title->menu();
        if (!menu) continue;
        // The heading says how the keyboard opens the menu.
        const QString name = QString(title->text()).remove(QLatin1Char('&'));
        const QKeySequence opens = QKeySequence::mnemonic(title->text());
        QTreeWidgetItem* head = heading(
            *list_, opens.isEmpty() ? name
                                    //: A key list heading: the menu's name and the key that opens it.
                                    : QCoreApplication::translate("Keylist", "%1 menu (%2)")
                                          .arg(name, opens.toString(QKeySequence::NativeText)));
        for (const QAction* item : menu->actions()) {
            if (item->shortcuts().isEmpty()) continue;
            QStringList keys;
            for (const QKeySequence& key : item->shortcuts()) keys += key.toString(QKeySequence::NativeText);
            //: Between two keys that do the same, as in "Ctrl++ or Ctrl+=".
            entry(*head, keys.join(QCoreApplication::translate("Keylist", " or ")), QString(item->text()).remove(QLatin1Char('&')));
        }
    }
}

}  // namespace gyrell
