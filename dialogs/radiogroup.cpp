// SPDX-License-Identifier: GPL-3.0-or-later
// Radio groups laid out the classic way: the items share the height below the title in equal rows.
#include "radiogroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace gyrell {

Radiogroup::Radiogroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        group_->addButton(button, count());
        items_.push_back(button);
        button->installEventFilter(this);
    }
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool) { placeTabStop(); });
    placeTabStop();
    arrangeItems();
}

void Radiogroup::placeTabStop()
{
    const int stop = std::max(itemIndex(), 0);
    for (int i = 0; i < count(); ++i) item(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Radiogroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
    const auto at = std::find(items_.begin(), items_.end(), watched);
    if (step == 0 || at == items_.end() || key->modifiers() != Qt::NoModifier)
        return QGroupBox::eventFilter(watched, event);
    // Round the group, the selection going with the focus.
    const int next = (static_cast<int>(at - items_.begin()) + step + count()) % count();
    item(next)->setChecked(true);
    item(next)->setFocus(Qt::TabFocusReason);
    return true;
}

int Radiogroup::itemIndex() const { return group_->checkedId(); }

void Radiogroup::setItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        item(index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button, so lift the rule for a moment.
    group_->setExclusive(false);
    for (QRadioButton* button : items_) button->setChecked(false);
    group_->setExclusive(true);
}

void Radiogroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void Radiogroup::arrangeItems()
{
    if (items_.empty()) return;
    // Inside the frame, below the title, so that no item sits on the frame line.
    const QRect area = contentsRect();
    const int rows = count();
    const int rowHeight = area.height() / rows;
    const int top = area.top() + (area.height() - rowHeight * rows) / 2;
    for (int i = 0; i < rows; ++i)
        item(i)->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
}

}  // namespace gyrell
