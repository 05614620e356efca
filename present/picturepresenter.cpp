// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's repaint of a few small rectangles costs half again as much CPU as handing the same pixels to the X
// server ourselves, so on X11 the changed rectangles go into the window with one PutImage each. Qt still
// paints the widget whenever X asks for the window's pixels again.
#include "picturepresenter.h"

#include "waylandsurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace gyrell {

struct Picturepresenter::Xserver {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;        // the window the checks below were made for
    bool exact = false;             // its pixels are laid out as the picture's
    std::uint8_t depth = 0;
    xcb_gcontext_t gc = 0;
    std::size_t maxRequestBytes = 0;
    QWindow* watched = nullptr;     // the window whose exposes we turn into repaints

    // True when the window's pixels are 32-bit words 0x00RRGGBB in our byte order, as in Format_RGB32.
    bool checkWindow(xcb_window_t id)
    {
        if (id == window)
            return exact;
        if (gc != 0)
            xcb_free_gc(connection, gc);
        gc = 0;
        window = id;
        exact = false;
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
        if (geometry && attributes) {
            depth = geometry->depth;
            exact = layoutMatches(depth, attributes->visual);
        }
        free(geometry);
        free(attributes);
        if (exact) {
            gc = xcb_generate_id(connection);
            const std::uint32_t noExposures = 0;
            xcb_create_gc(connection, gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        return exact;
    }

    bool layoutMatches(std::uint8_t windowDepth, xcb_visualid_t visual) const
    {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const bool ourOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) ==
                              (std::endian::native == std::endian::little);
        if (!ourOrder || windowDepth != 24)
            return false;
        bool wordPixels = false;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == windowDepth)
                wordPixels = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
        if (!wordPixels)
            return false;
        for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
            for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
                for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                    if (v.data->visual_id == visual)
                        return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                               v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
        return false;
    }
};

Picturepresenter::Picturepresenter(QWidget& widget, const QImage& picture, Route route)
    : widget_(widget), picture_(picture)
{
    if (route != Route::Fastest)
        return;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        wayland_ = qGuiApp ? Waylandsurface::create(widget_, picture_) : nullptr;
        // Whatever Qt paints of the widget goes into our surface over it as well.
        if (wayland_) widget_.installEventFilter(this);
        return;
    }
    x_ = std::make_unique<Xserver>();
    x_->connection = x11->connection();
    // Requests are limited in size (in 4-byte units); a rectangle larger than one goes in bands of rows.
    x_->maxRequestBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(x_->connection)) * 4;
}

Picturepresenter::~Picturepresenter()
{
    if (x_ && x_->gc != 0)
        xcb_free_gc(x_->connection, x_->gc);
}

bool Picturepresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (wayland_ && watched == &widget_ && event->type() == QEvent::Paint) {
        // The new picture at a new scale, the first showing and every repaint Qt asks for itself.
        wayland_->show(toPicture(static_cast<QPaintEvent*>(event)->region(), widget_.devicePixelRatioF()),
                       widget_.devicePixelRatioF());
        return false;
    }
    if (x_ && watched == x_->watched && event->type() == QEvent::Expose) {
        // Qt answers an expose from its backing store, which never saw the pixels we sent directly;
        // marked dirty first, the widget is painted afresh from the picture instead.
        widget_.update();
    }
    return false;
}

bool Picturepresenter::direct(qreal ratio)
{
    // Only where the picture is the plain 32-bit format in screen pixels, from a screen pixel's corner.
    if (!x_ || picture_.format() != QImage::Format_RGB32 || !widget_.isVisible())
        return false;
    // The pixels go into the top-level window at the widget's place: a window of the widget's own would
    // take the pointer's events away from the top level.
    const QWidget* top = widget_.window();
    QWindow* window = top->windowHandle();
    const WId id = top->internalWinId();
    if (window == nullptr || id == 0 || !x_->checkWindow(static_cast<xcb_window_t>(id)))
        return false;
    const QPointF offset = QPointF(widget_.mapTo(top, QPoint(0, 0))) * ratio;
    if (offset != QPointF(offset.toPoint()))
        return false;   // the widget starts inside a screen pixel: Qt's painting rounds it its own way
    if (window != x_->watched) {
        if (x_->watched)
            x_->watched->removeEventFilter(this);
        window->installEventFilter(this);
        x_->watched = window;
    }
    offset_ = offset.toPoint();
    return true;
}

QRect screenPixels(const QRect& rect, qreal ratio)
{
    if (ratio == 1) return rect;
    return QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)), static_cast<int>(std::floor(rect.top() * ratio))),
                 QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                        static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
}

QRegion Picturepresenter::toPicture(const QRegion& region, qreal ratio) const
{
    if (ratio == 1) return region & picture_.rect();
    QRegion pixels;
    for (const QRect& rect : region) pixels += screenPixels(rect, ratio) & picture_.rect();
    return pixels;
}

void Picturepresenter::show(const QRegion& region, qreal ratio)
{
    if (wayland_) {
        const bool was = wayland_->active();
        if (wayland_->show(toPicture(region, ratio), ratio)) return;
        // Qt's pixels beneath our surface are as old as the surface: all of them are painted afresh.
        if (was) widget_.update();
    }
    if (!direct(ratio)) {
        widget_.repaint(region);
        return;
    }
    // The region is in widget pixels; what it covers goes in screen pixels.
    for (const QRect& rect : region) put(screenPixels(rect, ratio) & picture_.rect());
    xcb_flush(x_->connection);
}

void Picturepresenter::put(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const int width = rect.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int bandRows = std::max(1, static_cast<int>((x_->maxRequestBytes - 64) / rowBytes));
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, rect.bottom() + 1 - top);
        band_.resize(static_cast<std::size_t>(width) * rows);
        for (int r = 0; r < rows; ++r)
            std::memcpy(band_.data() + static_cast<std::size_t>(r) * width,
                        picture_.constScanLine(top + r) + static_cast<std::size_t>(rect.left()) * 4, rowBytes);
        xcb_put_image(x_->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x_->window, x_->gc, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(offset_.x() + rect.left()),
                      static_cast<std::int16_t>(offset_.y() + top), 0, x_->depth, static_cast<std::uint32_t>(rowBytes * rows),
                      reinterpret_cast<const std::uint8_t*>(band_.data()));
    }
}

}  // namespace gyrell
