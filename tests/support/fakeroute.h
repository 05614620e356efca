// SPDX-License-Identifier: GPL-3.0-or-later
// A route to the screen that records what the presenter asks of it, and serves or covers as the test says.
#pragma once

#include <QRegion>
#include <span>

#include "route.h"

namespace gyrell {

// The presenter owns its route, so what the test sets and reads lives outside it.
struct Routelog {
    bool serves = true;
    bool covers = false;
    QRegion put;       // every rectangle put, in picture pixels
    int puts = 0;
    QRegion painted;   // every rectangle Qt was heard to paint
};

class Fakeroute : public Route {
public:
    explicit Fakeroute(Routelog& log) : log_(log) {}
    bool serves(qreal) override { return log_.serves; }
    void put(std::span<const QRect> pixels) override
    {
        ++log_.puts;
        for (const QRect& rect : pixels) log_.put += rect;
    }
    bool covers() const override { return log_.covers; }
    void painted(std::span<const QRect> pixels, qreal) override
    {
        for (const QRect& rect : pixels) log_.painted += rect;
    }

private:
    Routelog& log_;
};

}  // namespace gyrell
