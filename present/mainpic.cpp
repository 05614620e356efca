// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield picture of the main window: shows the bitmap one to one in screen pixels and reports presses
// in the game's 640×400 picture pixels.
#include "mainpic.h"

#include <QGuiApplication>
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

// The outline: a bright ring two units wide between two black ones, so that it stands out on the dark
// frame, on the turquoise launcher and on the near-white flash alike. 0 where the picture shows through.
constexpr quint32 Outlinedark = 0xff000000;
constexpr quint32 Outlinebright = 0xffff2020;
constexpr int Outlinewidth = 4;

quint32 outlinePixel(const QRect& outline, int unit, int x, int y)
{
    const int depth = std::min({x - outline.left(), outline.right() - x, y - outline.top(), outline.bottom() - y});
    if (depth < 0 || depth >= Outlinewidth * unit) return 0;
    return depth < unit || depth >= (Outlinewidth - 1) * unit ? Outlinedark : Outlinebright;
}

}  // namespace

Mainpic::Mainpic(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), shown_(picture.convertToFormat(QImage::Format_RGB32)),
      row_(static_cast<std::size_t>(picture.width())),
      presenter_(*this, shown_, makeRoute(QGuiApplication::platformName(), *this, shown_))
{
    setFixedSize(picture.size());
    // Every pixel is painted from the bitmap: no background fill, no blending with the parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Holds the keyboard focus, so that assistive technologies can follow the keyboard cursor through it.
    setFocusPolicy(Qt::StrongFocus);
}

void Mainpic::setScale(const Scale& scale, double zoom)
{
    scale_ = scale;
    zoom_ = zoom;
    outline_ = QRect();
    shown_ = picture_.convertToFormat(QImage::Format_RGB32);
    row_.resize(static_cast<std::size_t>(picture_.width()));
    setFixedSize(static_cast<int>(std::lround(Picturewidth * zoom)), static_cast<int>(std::lround(Pictureheight * zoom)));
    update();
}

void Mainpic::showChanges(const std::vector<QRect>& rects)
{
    QRegion region;
    if (ratio_ == 0) ratio_ = devicePixelRatioF();
    const qreal ratio = ratio_;
    for (const QRect& rect : rects)
        if (const QRect area = compose(rect); !area.isEmpty()) region += toWidget(area, ratio);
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

const quint32* Mainpic::composedRow(const quint32* picture, int y)
{
    if (outline_.isEmpty() || y < outline_.top() || y > outline_.bottom()) return picture;
    std::memcpy(row_.data(), picture, sizeof(quint32) * row_.size());
    const int left = std::max(outline_.left(), 0);
    const int right = std::min(outline_.right(), picture_.width() - 1);
    for (int x = left; x <= right; ++x)
        if (const quint32 pixel = outlinePixel(outline_, scale_.unit(), x, y)) row_[static_cast<std::size_t>(x)] = pixel;
    return row_.data();
}

QRect Mainpic::compose(const QRect& rect)
{
    const QRect area = rect & picture_.rect();
    if (area.isEmpty()) return area;
    if (picture_.format() != QImage::Format_RGB32 && picture_.format() != QImage::Format_ARGB32) {
        // Not a format composed in place: the picture's pixels alone.
        QPainter(&shown_).drawImage(area, picture_, area);
        return area;
    }
    // Rows by address: asking the images for each row costs more than copying a digit's worth of it.
    const uchar* pictureBits = picture_.constBits();
    const qsizetype pictureLine = picture_.bytesPerLine();
    uchar* shownBits = shown_.bits();
    const qsizetype shownLine = shown_.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const quint32* now = composedRow(reinterpret_cast<const quint32*>(pictureBits + y * pictureLine), y);
        std::memcpy(reinterpret_cast<quint32*>(shownBits + y * shownLine) + area.left(), now + area.left(),
                    sizeof(quint32) * area.width());
    }
    return area;
}

QRect Mainpic::toWidget(const QRect& pictureRect, qreal ratio) const
{
    if (ratio == 1) return pictureRect;
    return QRect(QPoint(static_cast<int>(std::floor(pictureRect.left() / ratio)), static_cast<int>(std::floor(pictureRect.top() / ratio))),
                 QPoint(static_cast<int>(std::ceil((pictureRect.right() + 1) / ratio)) - 1,
                        static_cast<int>(std::ceil((pictureRect.bottom() + 1) / ratio)) - 1));
}

QPointF Mainpic::widgetPoint(QPoint pixel) const
{
    return (QPointF(scale_.toDevice(pixel)) + QPointF(0.5, 0.5)) / devicePixelRatioF();
}

QPoint Mainpic::pictureAt(QPointF at) const
{
    // On a scaled screen the position can fall between screen pixels; the pixel is the one under it.
    const QPointF device = at * devicePixelRatioF();
    return scale_.toPicture(QPoint(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y()))));
}

bool Mainpic::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::ParentChange:
        // Qt repaints the whole widget after any change of its ratio, which reads it afresh as well.
        ratio_ = 0;
        // Asked once the event is through: the new screen's ratio is not in place before.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::abs(devicePixelRatioF() * zoom_ - scale_.factor()) > 1e-9) emit ratioChanged();
            },
            Qt::QueuedConnection);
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
    // The picture is drawn in screen pixels, so it goes on one to one: hard pixel edges at every scale.
    if (ratio != 1) painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& rect : event->region()) {
        const QRect screen = screenPixels(rect, ratio);
        const QRect source = screen & shown_.rect();
        if (!source.isEmpty()) painter.drawImage(source, shown_, source);
        // Only while the picture waits to be drawn for a new screen's ratio.
        if (source != screen)
            for (const QRect& margin : QRegion(screen) - QRegion(source)) painter.fillRect(margin, Qt::black);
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
