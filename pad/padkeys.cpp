// SPDX-License-Identifier: GPL-3.0-or-later
// A pad's commands turned into the key events the focused widget already understands.
#include "padkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

namespace gyrell {

namespace {

bool inMenu(const QWidget& target) { return qobject_cast<const QMenu*>(&target) || qobject_cast<const QMenuBar*>(&target); }

bool inDialog(const QWidget& target) { return qobject_cast<const QDialog*>(target.window()) != nullptr; }

int arrow(Padcommand command)
{
    switch (command) {
    case Padcommand::Up: return Qt::Key_Up;
    case Padcommand::Down: return Qt::Key_Down;
    case Padcommand::Left: return Qt::Key_Left;
    default: return Qt::Key_Right;
    }
}

QString textOf(int key)
{
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

// Start and Back: the menu bar's first and second menus, as Alt and the menu's letter would open them. A
// menu already open closes, and the other one opens in its place.
void openMenu(int index)
{
    bool wasOpen = false;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        wasOpen = wasOpen || popup->property("padMenu").toInt() == index + 1;
        popup->close();
    }
    if (wasOpen || QApplication::activeModalWidget()) return;
    auto* window = qobject_cast<QMainWindow*>(QApplication::activeWindow());
    if (!window) return;
    const QList<QAction*> menus = window->menuBar()->actions();
    if (index >= menus.size() || !menus[index]->menu()) return;
    menus[index]->menu()->setProperty("padMenu", index + 1);
    window->menuBar()->setActiveAction(menus[index]);
}

}  // namespace

QWidget* padTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

Padkey keyFor(Padcommand command, const QWidget& target)
{
    switch (command) {
    case Padcommand::Up:
    case Padcommand::Down:
    case Padcommand::Left:
    case Padcommand::Right: {
        if (!inDialog(target) || inMenu(target)) return {arrow(command)};
        const bool back = command == Padcommand::Up || command == Padcommand::Left;
        // Tab reaches a radio group only at its checked choice; left and right pick the others.
        const bool across = command == Padcommand::Left || command == Padcommand::Right;
        if (across && qobject_cast<const QRadioButton*>(&target)) return {arrow(command)};
        return back ? Padkey{Qt::Key_Backtab, Qt::ShiftModifier} : Padkey{Qt::Key_Tab};
    }
    case Padcommand::Accept:
        if (inMenu(target) || qobject_cast<const QLineEdit*>(&target)) return {Qt::Key_Return};
        if (!inDialog(target) || qobject_cast<const QAbstractButton*>(&target)) return {Qt::Key_Space};
        // Whatever else has the focus, Return presses the dialog's default button.
        return {Qt::Key_Return};
    case Padcommand::Cancel: return {Qt::Key_Escape};
    case Padcommand::Pageup: return {Qt::Key_PageUp};
    case Padcommand::Pagedown: return {Qt::Key_PageDown};
    case Padcommand::Home: return {Qt::Key_Home};
    case Padcommand::End: return {Qt::Key_End};
    case Padcommand::Gamemenu:
    case Padcommand::Viewmenu: return {};
    }
    return {};
}

void sendCommand(Padcommand command, bool repeat)
{
    if (command == Padcommand::Gamemenu || command == Padcommand::Viewmenu) {
        if (!repeat) openMenu(command == Padcommand::Gamemenu ? 0 : 1);
        return;
    }
    QWidget* target = padTarget();
    if (!target) return;
    const Padkey key = keyFor(command, *target);
    // Buttons act on the release, so each press goes out whole; the target may be gone by then.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, textOf(key.key), repeat);
    QCoreApplication::sendEvent(target, &press);
    if (!guard) return;
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, textOf(key.key), repeat);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace gyrell
