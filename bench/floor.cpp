// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the whole-program figures: what any Qt program costs on this machine for a 16 ms timer
// alone, and for the same timer sending one small rectangle of pixels a tick, as the arcade countdown does:
// to the X server, or on Wayland into a subsurface of its own as the game's is. The game cannot cost less
// than these. `qtput` sends the rectangle through Qt's own painting instead, for comparison.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include "waylandroute.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool put = argc > 1 && std::strcmp(argv[1], "put") == 0;
    const bool qtput = argc > 1 && std::strcmp(argv[1], "qtput") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Gyrell floor"));
    window.setFixedSize(640, 420);
    window.show();

    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    xcb_gcontext_t gc = 0;
    std::vector<std::uint32_t> digit(16 * 19);
    int tick = 0;
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    const auto wayland = put && !connection ? gyrell::Waylandroute::create(window, picture) : nullptr;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(16);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (qtput) {
            window.update(500, 140, 16, 19);
            return;
        }
        if (!put) return;
        if (wayland) {
            const QRect digitRect(500, 140, 16, 19);
            const QRgb colour = ++tick % 2 ? 0xffffffffu : 0xff000000u;
            for (int y = digitRect.top(); y <= digitRect.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)) + digitRect.left(), digitRect.width(), colour);
            if (wayland->serves(1))
                wayland->put({&digitRect, 1});
            else
                window.update(digitRect);
            return;
        }
        if (connection == nullptr) return;
        const auto id = static_cast<xcb_window_t>(window.winId());
        if (gc == 0) {
            gc = xcb_generate_id(connection);
            const std::uint32_t noExposures = 0;
            xcb_create_gc(connection, gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        std::fill(digit.begin(), digit.end(), ++tick % 2 ? 0xffffffu : 0u);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, gc, 16, 19, 500, 140, 0, 24,
                      static_cast<std::uint32_t>(digit.size() * 4), reinterpret_cast<const std::uint8_t*>(digit.data()));
        xcb_flush(connection);
    });
    timer.start();
    return app.exec();
}
