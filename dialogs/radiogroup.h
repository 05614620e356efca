// SPDX-License-Identifier: GPL-3.0-or-later
// A titled group of radio buttons addressed by item index, where "no item selected" is a state of its own.
// Like the desktop's own groups it is one stop for Tab, on the selected item (the first when none is), and
// the arrow keys move the selection within it.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace gyrell {

class Radiogroup : public QGroupBox {
    Q_OBJECT
public:
    Radiogroup(const QString& title, const QStringList& items, QWidget* parent);

    // -1 when no item is selected.
    int itemIndex() const;
    // Any index outside the items clears the selection.
    void setItemIndex(int index);

    int count() const { return static_cast<int>(items_.size()); }
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeItems();
    // Only the selected item (or the first) takes the focus from Tab; the others only from a click.
    void placeTabStop();

    QButtonGroup* group_;
    std::vector<QRadioButton*> items_;
};

}  // namespace gyrell
