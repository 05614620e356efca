// SPDX-License-Identifier: GPL-3.0-or-later
// Growing a hand-laid dialog around texts longer than English.
#include "growtofit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "say.h"

namespace gyrell {

namespace {

// Names a dynamic property that holds a QRect: on each child its geometry, on the dialog only its
// size, at the origin.
constexpr const char* Englishgeometry = "gyrellEnglishGeometry";

// The size a control's text needs, no smaller than it is.
QSize needed(QWidget& widget)
{
    const QSize now = widget.size();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A wrapping label keeps its width and grows only downwards; a one-line label grows only
        // in width, and one showing a pixmap keeps its size.
        if (label->pixmap().isNull() && label->wordWrap())
            return {now.width(), std::max(now.height(), label->heightForWidth(now.width()))};
        if (label->pixmap().isNull()) return {std::max(now.width(), label->sizeHint().width()), now.height()};
        return now;
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        // The items sit 8 pixels in and end 2 before the frame; the title needs its own width.
        int width = group->fontMetrics().horizontalAdvance(group->title()) + 24;
        // The 10 added is the 8 before an item and the 2 after it, so an item wanting 120 asks for
        // a group 130 wide.
        for (auto* item : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            width = std::max(width, item->sizeHint().width() + 10);
        return {std::max(now.width(), width), now.height()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return {std::max(now.width(), button->sizeHint().width()), now.height()};
    return now;
}

// QLabel derives from QFrame, so it has to be excluded here or labels would be taken for frames
// and never measured.
bool isFrame(QWidget& widget) { return widget.inherits("QFrame") && !qobject_cast<QLabel*>(&widget); }

}  // namespace

void growToFit(QWidget& dialog)
{
    std::vector<QWidget*> children;
    // Only direct children are laid out; a group box's own items move with it.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) children.push_back(child);
    // Back to English's layout first, so that a change of language never grows on top of the last one.
    if (!dialog.property(Englishgeometry).isValid()) {
        dialog.setProperty(Englishgeometry, QRect(QPoint(), dialog.size()));
        for (QWidget* child : children) child->setProperty(Englishgeometry, child->geometry());
    }
    const QSize englishSize = dialog.property(Englishgeometry).toRect().size();
    for (QWidget* child : children)
        if (const QVariant was = child->property(Englishgeometry); was.isValid()) child->setGeometry(was.toRect());
    if (!translating()) {
        dialog.setFixedSize(englishSize);
        return;
    }
    // Handled from top to bottom, then left to right, by restored positions, whatever order the
    // children were created in.
    std::sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QWidget* control : children) {
        if (isFrame(*control) && !qobject_cast<QGroupBox*>(control)) continue;
        // Read at this control's turn, so it already includes the shifts caused by controls
        // handled before it.
        const QRect was = control->geometry();
        const QSize need = needed(*control);
        const int dx = need.width() - was.width();
        const int dy = need.height() - was.height();
        if (dx <= 0 && dy <= 0) continue;
        control->resize(std::max(need.width(), was.width()), std::max(need.height(), was.height()));
        // Others are compared with the rectangle from before the growth. A label spanning 10 to 89
        // that needs 20 more pushes everything starting at 90 or beyond by 20, in every row, so
        // columns stay aligned.
        for (QWidget* other : children) {
            if (other == control) continue;
            QRect r = other->geometry();
            // Decided before r changes, so widening the frame cannot affect the test for its
            // height.
            const bool around = isFrame(*other) && r.contains(was);
            if (dx > 0) {
                if (around) r.setWidth(r.width() + dx);
                else if (r.left() > was.right()) r.translate(dx, 0);
            }
            if (dy > 0) {
                if (around) r.setHeight(r.height() + dy);
                else if (r.top() > was.bottom()) r.translate(0, dy);
            }
            other->setGeometry(r);
        }
    }
    int right = 0, bottom = 0, englishRight = 0, englishBottom = 0;
    for (QWidget* child : children) {
        right = std::max(right, child->geometry().right());
        bottom = std::max(bottom, child->geometry().bottom());
        const QRect english = child->property(Englishgeometry).toRect();
        englishRight = std::max(englishRight, english.right());
        englishBottom = std::max(englishBottom, english.bottom());
    }
    // What reached the right or the bottom margin in English reaches the grown dialog's margin again.
    for (QWidget* child : children) {
        const QRect english = child->property(Englishgeometry).toRect();
        QRect r = child->geometry();
        // setRight keeps the left edge, so the control is stretched, not moved: with the furthest
        // edge gone from 300 to 340, one that ended at 300 now ends at 340.
        if (english.right() == englishRight) r.setRight(right);
        if (english.bottom() == englishBottom) r.setBottom(bottom);
        child->setGeometry(r);
    }
    // The dialog grows by as much as its furthest edge did, which keeps the margins: 320 wide with
    // that edge moved from 300 to 340 becomes 360.
    dialog.setFixedSize(std::max(englishSize.width(), englishSize.width() + right - englishRight),
                        std::max(englishSize.height(), englishSize.height() + bottom - englishBottom));
}

}  // namespace gyrell
