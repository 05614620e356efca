// SPDX-License-Identifier: GPL-3.0-or-later
// What every route shares: widget pixels rounded out to screen pixels, and Qt's painting wherever the route
// does not serve.
#include "picturepresenter.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <cmath>

namespace gyrell {

Picturepresenter::Picturepresenter(QWidget& widget, const QImage& picture, std::unique_ptr<Route> route)
    : widget_(widget), picture_(picture), route_(std::move(route))
{
    // Whatever Qt paints of the widget, the route hears of.
    if (route_) widget_.installEventFilter(this);
}

Picturepresenter::~Picturepresenter() = default;

bool Picturepresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &widget_ && event->type() == QEvent::Paint) {
        const qreal ratio = widget_.devicePixelRatioF();
        route_->painted(toPicture(static_cast<QPaintEvent*>(event)->region(), ratio), ratio);
    }
    return false;
}

QRect screenPixels(const QRect& rect, qreal ratio)
{
    if (ratio == 1) return rect;
    return QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)), static_cast<int>(std::floor(rect.top() * ratio))),
                 QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                        static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
}

std::span<const QRect> Picturepresenter::toPicture(const QRegion& region, qreal ratio)
{
    pixels_.clear();
    for (const QRect& rect : region) pixels_.push_back(screenPixels(rect, ratio) & picture_.rect());
    return pixels_;
}

void Picturepresenter::show(const QRegion& region, qreal ratio)
{
    if (route_) {
        const bool covered = route_->covers();
        if (route_->serves(ratio)) {
            route_->put(toPicture(region, ratio));
            return;
        }
        // Qt's pixels beneath the route's are as old as the route's: all of them are painted afresh.
        if (covered) widget_.update();
    }
    widget_.repaint(region);
}

}  // namespace gyrell
