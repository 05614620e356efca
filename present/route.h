// SPDX-License-Identifier: GPL-3.0-or-later
// A route puts the playfield's picture on the screen past Qt's painting; the platform decides which.
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <span>

class QImage;
class QWidget;

namespace gyrell {

// Puts rectangles of a picture (in screen pixels, Format_RGB32) on a widget's part of the screen, where that
// gives the very pixels Qt's painting would. Each route follows the window system's surface it draws into
// by itself, as it comes and goes; Picturepresenter paints through Qt wherever the route does not serve.
class Route {
public:
    virtual ~Route() = default;

    // Whether the route can show the picture exactly now, for a widget at this device pixel ratio. Where it
    // cannot, nothing of its own is left on screen.
    virtual bool serves(qreal ratio) = 0;
    // Puts these rectangles of the picture (in its pixels, inside it) on screen before returning; only right
    // after serves() said yes.
    virtual void put(std::span<const QRect> pixels) = 0;
    // Whether what the route shows stands over Qt's painting, which then is as old as the route's pixels.
    virtual bool covers() const = 0;
    // Qt has painted these rectangles of the picture itself: a first showing, a new scale, a repaint the
    // window system asked for.
    virtual void painted(std::span<const QRect> pixels, qreal ratio) = 0;
};

// The route for a Qt platform (QGuiApplication::platformName()); null where there is none, or where the
// window system lacks what it needs.
std::unique_ptr<Route> makeRoute(const QString& platform, QWidget& widget, const QImage& picture);

}  // namespace gyrell
