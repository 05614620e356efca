// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that picks the route to the screen for the platform Qt runs on.
#include "route.h"

#include "waylandroute.h"
#include "x11route.h"

namespace gyrell {

std::unique_ptr<Route> makeRoute(const QString& platform, QWidget& widget, const QImage& picture)
{
    if (platform == QLatin1String("xcb")) return X11route::create(widget, picture);
    if (platform.startsWith(QLatin1String("wayland"))) return Waylandroute::create(widget, picture);
    return nullptr;
}

}  // namespace gyrell
