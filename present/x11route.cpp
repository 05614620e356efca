// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's repaint of a few small rectangles costs half again as much CPU as handing the same pixels to the X
// server ourselves, so on X11 the changed rectangles go into the window with one PutImage each. Qt still
// paints the widget whenever X asks for the window's pixels again.
#include "x11route.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace gyrell {

std::unique_ptr<X11route> X11route::create(QWidget& widget, const QImage& picture)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    return std::unique_ptr<X11route>(new X11route(widget, picture, x11->connection()));
}

X11route::X11route(QWidget& widget, const QImage& picture, xcb_connection_t* connection)
    : widget_(widget), picture_(picture), connection_(connection),
      // Requests are limited in size (in 4-byte units); a rectangle larger than one goes in bands of rows.
      maxRequestBytes_(static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4)
{
}

X11route::~X11route()
{
    if (gc_ != 0)
        xcb_free_gc(connection_, gc_);
}

bool X11route::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::Expose) {
        // Qt answers an expose from its backing store, which never saw the pixels we sent directly;
        // marked dirty first, the widget is painted afresh from the picture instead.
        widget_.update();
    }
    return false;
}

// True when the window's pixels are 32-bit words 0x00RRGGBB in our byte order, as in Format_RGB32.
bool X11route::checkWindow(std::uint32_t id)
{
    if (id == window_)
        return exact_;
    if (gc_ != 0)
        xcb_free_gc(connection_, gc_);
    gc_ = 0;
    window_ = id;
    exact_ = false;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
    if (geometry && attributes) {
        depth_ = geometry->depth;
        exact_ = layoutMatches(depth_, attributes->visual);
    }
    std::free(geometry);
    std::free(attributes);
    if (exact_) {
        gc_ = xcb_generate_id(connection_);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    return exact_;
}

bool X11route::layoutMatches(std::uint8_t windowDepth, std::uint32_t visual) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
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

bool X11route::serves(qreal ratio)
{
    // Only where the picture is the plain 32-bit format in screen pixels, from a screen pixel's corner.
    if (picture_.format() != QImage::Format_RGB32 || !widget_.isVisible())
        return false;
    // The pixels go into the top-level window at the widget's place: a window of the widget's own would
    // take the pointer's events away from the top level.
    const QWidget* top = widget_.window();
    QWindow* window = top->windowHandle();
    const WId id = top->internalWinId();
    if (window == nullptr || id == 0 || !checkWindow(static_cast<xcb_window_t>(id)))
        return false;
    const QPointF offset = QPointF(widget_.mapTo(top, QPoint(0, 0))) * ratio;
    if (offset != QPointF(offset.toPoint()))
        return false;   // the widget starts inside a screen pixel: Qt's painting rounds it its own way
    if (window != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        window->installEventFilter(this);
        watched_ = window;
    }
    offset_ = offset.toPoint();
    return true;
}

void X11route::put(std::span<const QRect> pixels)
{
    for (const QRect& rect : pixels) putRect(rect);
    xcb_flush(connection_);
}

void X11route::putRect(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const int width = rect.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int bandRows = std::max(1, static_cast<int>((maxRequestBytes_ - 64) / rowBytes));
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, rect.bottom() + 1 - top);
        band_.resize(static_cast<std::size_t>(width) * rows);
        for (int r = 0; r < rows; ++r)
            std::memcpy(band_.data() + static_cast<std::size_t>(r) * width,
                        picture_.constScanLine(top + r) + static_cast<std::size_t>(rect.left()) * 4, rowBytes);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(offset_.x() + rect.left()),
                      static_cast<std::int16_t>(offset_.y() + top), 0, depth_, static_cast<std::uint32_t>(rowBytes * rows),
                      reinterpret_cast<const std::uint8_t*>(band_.data()));
    }
}

}  // namespace gyrell
