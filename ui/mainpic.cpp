// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield picture of the main window: shows the 640×400 bitmap and reports presses in its pixels.
#include "mainpic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gyrell {

namespace {

// The outline: a bright ring two pixels wide between two black ones, so that it stands out on the dark
// frame, on the turquoise launcher and on the near-white flash alike. 0 where the picture shows through.
constexpr quint32 Outlinedark = 0xff000000;
constexpr quint32 Outlinebright = 0xffff2020;
constexpr int Outlinewidth = 4;

quint32 outlinePixel(const QRect& outline, int x, int y)
{
    const int depth = std::min({x - outline.left(), outline.right() - x, y - outline.top(), outline.bottom() - y});
    if (depth < 0 || depth >= Outlinewidth) return 0;
    return depth == 0 || depth == Outlinewidth - 1 ? Outlinedark : Outlinebright;
}

}  // namespace

Mainpic::Mainpic(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), shown_(picture.convertToFormat(QImage::Format_RGB32)),
      row_(static_cast<std::size_t>(picture.width()))
{
    setFixedSize(Picturewidth, Pictureheight);
    // Every pixel is painted from the bitmap: no background fill, no blending with the parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Holds the keyboard focus, so that assistive technologies can follow the keyboard cursor through it.
    setFocusPolicy(Qt::StrongFocus);
}

void Mainpic::showChanges(const std::vector<QRect>& rects)
{
    QRegion region;
    if (ratio_ == 0) ratio_ = devicePixelRatioF();
    const qreal ratio = ratio_;
    for (const QRect& rect : rects)
        if (const QRect box = differing(rect); !box.isEmpty()) region += toWidget(box, ratio);
    // Shown within the tick, not queued: one pass of the event loop per tick instead of two.
    if (!region.isEmpty()) presenter_.show(region, ratio);
}

void Mainpic::setOutline(const QRect& rect)
{
    if (rect == outline_) return;
    const QRect old = outline_;
    outline_ = rect;
    showChanges({old, rect});
}

const quint32* Mainpic::composedRow(int y)
{
    const auto* picture = reinterpret_cast<const quint32*>(picture_.constScanLine(y));
    if (outline_.isEmpty() || y < outline_.top() || y > outline_.bottom()) return picture;
    std::memcpy(row_.data(), picture, sizeof(quint32) * row_.size());
    const int left = std::max(outline_.left(), 0);
    const int right = std::min(outline_.right(), picture_.width() - 1);
    for (int x = left; x <= right; ++x)
        if (const quint32 pixel = outlinePixel(outline_, x, y)) row_[static_cast<std::size_t>(x)] = pixel;
    return row_.data();
}

QRect Mainpic::differing(const QRect& rect)
{
    const QRect area = rect & picture_.rect();
    if (area.isEmpty()) return area;
    if (picture_.format() != QImage::Format_RGB32 && picture_.format() != QImage::Format_ARGB32) {
        // Not a format compared in place: take the area as changed and keep the copy true all the same.
        QPainter(&shown_).drawImage(area, picture_, area);
        return area;
    }
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const quint32* now = composedRow(y);
        auto* was = reinterpret_cast<quint32*>(shown_.scanLine(y));
        if (std::memcmp(now + area.left(), was + area.left(), sizeof(quint32) * area.width()) == 0) continue;
        // The rows differ, so both scans stop inside the area.
        int first = area.left();
        while (now[first] == was[first]) ++first;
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

namespace {

int scaleFor(qreal ratio) { return std::max(1, static_cast<int>(std::floor(ratio + 1e-9))); }

}  // namespace

int Mainpic::pixelScale() const { return scaleFor(devicePixelRatioF()); }

QPoint Mainpic::screenOrigin(qreal ratio) const
{
    const int scale = scaleFor(ratio);
    if (ratio == scale) return {};
    const int width = static_cast<int>(std::floor(Picturewidth * ratio));
    const int height = static_cast<int>(std::floor(Pictureheight * ratio));
    return {(width - Picturewidth * scale) / 2, (height - Pictureheight * scale) / 2};
}

QRect Mainpic::toWidget(const QRect& pictureRect, qreal ratio) const
{
    const int scale = scaleFor(ratio);
    if (ratio == scale) return pictureRect;
    const QPoint origin = screenOrigin(ratio);
    const qreal left = (origin.x() + pictureRect.left() * scale) / ratio;
    const qreal top = (origin.y() + pictureRect.top() * scale) / ratio;
    const qreal right = (origin.x() + (pictureRect.right() + 1) * scale) / ratio;
    const qreal bottom = (origin.y() + (pictureRect.bottom() + 1) * scale) / ratio;
    return QRect(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
                 QPoint(static_cast<int>(std::ceil(right)) - 1, static_cast<int>(std::ceil(bottom)) - 1));
}

QPointF Mainpic::widgetPoint(QPoint pixel) const
{
    const qreal ratio = devicePixelRatioF();
    const int scale = scaleFor(ratio);
    const QPointF screen = QPointF(screenOrigin(ratio)) + (QPointF(pixel) + QPointF(0.5, 0.5)) * scale;
    return screen / ratio;
}

QPoint Mainpic::pictureAt(QPointF at) const
{
    // On a scaled screen the position can fall between picture pixels; the pixel is the one under it.
    const qreal ratio = devicePixelRatioF();
    const QPointF screen = at * ratio - QPointF(screenOrigin(ratio));
    const int scale = scaleFor(ratio);
    return {static_cast<int>(std::floor(screen.x() / scale)), static_cast<int>(std::floor(screen.y() / scale))};
}

bool Mainpic::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::ParentChange:
        // Qt repaints the whole widget after any change of its ratio, which reads it afresh as well.
        ratio_ = 0;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Mainpic::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    ratio_ = ratio;
    const int scale = scaleFor(ratio);
    if (ratio == scale) {
        // Only the rectangles the tick changed reach the screen; a whole scale factor keeps hard pixel edges.
        for (const QRect& rect : event->region()) painter.drawImage(rect, shown_, rect);
        return;
    }
    // In screen pixels from here: the picture at its whole scale, black around it.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QPoint origin = screenOrigin(ratio);
    const QRect screenPicture(origin, QSize(Picturewidth * scale, Pictureheight * scale));
    const QRect screenWidget(0, 0, static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    for (const QRect& margin : (QRegion(screenWidget) - QRegion(screenPicture))) painter.fillRect(margin, Qt::black);
    for (const QRect& rect : event->region()) {
        const QRect screen(QPoint(static_cast<int>(std::floor(rect.left() * ratio)), static_cast<int>(std::floor(rect.top() * ratio))),
                           QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)), static_cast<int>(std::ceil((rect.bottom() + 1) * ratio))));
        const QRect source = QRect(QPoint((screen.left() - origin.x()) / scale - 1, (screen.top() - origin.y()) / scale - 1),
                                   QPoint((screen.right() - origin.x()) / scale + 1, (screen.bottom() - origin.y()) / scale + 1)) &
                             shown_.rect();
        if (source.isEmpty()) continue;
        painter.drawImage(QRect(origin + source.topLeft() * scale, source.size() * scale), shown_, source);
    }
}

void Mainpic::mousePressEvent(QMouseEvent* event)
{
    emit pressed(pictureAt(event->position()));
    event->accept();
}

void Mainpic::mouseMoveEvent(QMouseEvent* event)
{
    emit moved();
    event->accept();
}

}  // namespace gyrell
