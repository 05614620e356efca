// The playfield picture of the main window: shows the 640×400 bitmap and reports presses in its pixels.
#include "mainpic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gyrell {

Mainpic::Mainpic(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture), shown_(picture.copy())
{
    setFixedSize(Picturewidth, Pictureheight);
    // Every pixel is painted from the bitmap: no background fill, no blending with the parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Mainpic::showChanges(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& rect : rects)
        if (const QRect box = differing(rect); !box.isEmpty()) region += box;
    // Painted within the tick, not queued: one pass of the event loop per tick instead of two.
    if (!region.isEmpty()) repaint(region);
}

QRect Mainpic::differing(const QRect& rect)
{
    const QRect area = rect & picture_.rect();
    if (area.isEmpty() || picture_.format() != shown_.format() || picture_.depth() != 32) return area;
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* now = reinterpret_cast<const quint32*>(picture_.constScanLine(y));
        auto* was = reinterpret_cast<quint32*>(shown_.scanLine(y));
        int first = area.left();
        while (first <= area.right() && now[first] == was[first]) ++first;
        if (first > area.right()) continue;
        int last = area.right();
        while (now[last] == was[last]) --last;
        std::memcpy(was + first, now + first, sizeof(quint32) * (last - first + 1));
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void Mainpic::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the rectangles the tick changed reach the screen; a scale factor above 1 keeps hard pixel edges.
    for (const QRect& rect : event->region()) painter.drawImage(rect, picture_, rect);
}

void Mainpic::mousePressEvent(QMouseEvent* event)
{
    // Widget coordinates are picture pixels (the widget is 640×400 logical pixels); on a scaled screen the
    // position can fall between pixels, and the pixel is the one under it.
    const QPointF at = event->position();
    emit pressed(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    event->accept();
}

}  // namespace gyrell
