// SPDX-License-Identifier: GPL-3.0-or-later
// View ▸ Keys: a window that lists every key and pad button, from the key table and the menus' shortcuts.
#pragma once

#include <QDialog>

class QMenuBar;
class QTreeWidget;

namespace gyrell {

class Keywindow : public QDialog {
    Q_OBJECT
public:
    // The menus are read as the window is made, so that it lists their shortcuts as they stand.
    Keywindow(const QMenuBar& menus, QWidget* parent);

private:
    void addMenus(const QMenuBar& menus);

    QTreeWidget* list_;
};

}  // namespace gyrell
