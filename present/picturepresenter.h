// SPDX-License-Identifier: GPL-3.0-or-later
// Puts rectangles of a picture on a widget's part of the screen: straight to the X server, or into a Wayland
// subsurface of its own, where that gives the very same pixels; through Qt's painting everywhere else.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace gyrell {

class Waylandsurface;

// The screen pixels a rectangle of widget pixels covers at a device pixel ratio, rounded outwards.
QRect screenPixels(const QRect& rect, qreal ratio);

class Picturepresenter : public QObject {
public:
    enum class Route {
        Fastest,   // the X server or our own Wayland surface where it is exact, Qt otherwise
        Qt,        // always Qt's painting
    };

    // The picture is in screen pixels, and the widget paints it in its paintEvent one to one from its top
    // left corner; that painting serves whenever the window system asks for pixels again (an uncovered
    // window), on other platforms and where the widget does not start on a whole screen pixel.
    Picturepresenter(QWidget& widget, const QImage& picture, Route route = Route::Fastest);
    ~Picturepresenter() override;
    Picturepresenter(const Picturepresenter&) = delete;
    Picturepresenter& operator=(const Picturepresenter&) = delete;

    // Puts this region of the widget on screen before returning; `ratio` is the widget's device pixel ratio,
    // which the caller has at hand and which costs a walk up to the screen to find.
    void show(const QRegion& region, qreal ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Xserver;
    bool direct(qreal ratio);
    void put(const QRect& rect);
    // The region of widget pixels in the picture's (screen) pixels.
    QRegion toPicture(const QRegion& region, qreal ratio) const;

    QWidget& widget_;
    const QImage& picture_;
    std::unique_ptr<Xserver> x_;   // only on X11 with the fastest route
    std::unique_ptr<Waylandsurface> wayland_;   // only on Wayland with the fastest route
    std::vector<std::uint32_t> band_;   // rows of one rectangle, packed for the request
    QPoint offset_;                     // the widget's place in its top-level window
};

}  // namespace gyrell
