// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 route: the picture's changed rectangles go into the top-level window with one PutImage each.
#pragma once

#include <QObject>
#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "route.h"

class QWindow;
struct xcb_connection_t;

namespace gyrell {

class X11route : public QObject, public Route {
public:
    // Null where the application is no X11 client.
    static std::unique_ptr<X11route> create(QWidget& widget, const QImage& picture);
    ~X11route() override;
    X11route(const X11route&) = delete;
    X11route& operator=(const X11route&) = delete;

    bool serves(qreal ratio) override;
    void put(std::span<const QRect> pixels) override;
    // The pixels go into the very window Qt paints, and Qt's painting replaces them where it paints.
    bool covers() const override { return false; }
    void painted(std::span<const QRect>, qreal) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    X11route(QWidget& widget, const QImage& picture, xcb_connection_t* connection);
    bool checkWindow(std::uint32_t id);
    bool layoutMatches(std::uint8_t windowDepth, std::uint32_t visual) const;
    void putRect(const QRect& rect);

    QWidget& widget_;
    const QImage& picture_;
    xcb_connection_t* connection_;
    std::size_t maxRequestBytes_;
    std::uint32_t window_ = 0;      // the window the checks were made for
    bool exact_ = false;            // its pixels are laid out as the picture's
    std::uint8_t depth_ = 0;
    std::uint32_t gc_ = 0;
    QWindow* watched_ = nullptr;    // the window whose exposes we turn into repaints
    QPoint offset_;                 // the widget's place in its top-level window, in screen pixels
    std::vector<std::uint32_t> band_;   // rows of one rectangle, packed for the request
};

}  // namespace gyrell
