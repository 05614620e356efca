// SPDX-License-Identifier: GPL-3.0-or-later
// Puts rectangles of a picture on a widget's part of the screen: along a route of the window system's where
// that gives the very same pixels, through Qt's painting everywhere else.
#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <memory>
#include <span>
#include <vector>

#include "route.h"

class QWidget;

namespace gyrell {

// The screen pixels a rectangle of widget pixels covers at a device pixel ratio, rounded outwards.
QRect screenPixels(const QRect& rect, qreal ratio);

class Picturepresenter : public QObject {
public:
    // The picture is in screen pixels, and the widget paints it in its paintEvent one to one from its top
    // left corner; that painting serves whenever the window system asks for pixels again (an uncovered
    // window), without a route (null: Qt's painting always) and wherever the route does not serve.
    Picturepresenter(QWidget& widget, const QImage& picture, std::unique_ptr<Route> route);
    ~Picturepresenter() override;
    Picturepresenter(const Picturepresenter&) = delete;
    Picturepresenter& operator=(const Picturepresenter&) = delete;

    // Puts this region of the widget on screen before returning; `ratio` is the widget's device pixel ratio,
    // which the caller has at hand and which costs a walk up to the screen to find.
    void show(const QRegion& region, qreal ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The region of widget pixels in the picture's (screen) pixels, a rectangle for each of the region's.
    std::span<const QRect> toPicture(const QRegion& region, qreal ratio);

    QWidget& widget_;
    const QImage& picture_;
    std::unique_ptr<Route> route_;
    std::vector<QRect> pixels_;   // what toPicture gives, kept to spare a tick the allocation
};

}  // namespace gyrell
