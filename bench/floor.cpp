// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the whole-program figures: what any Qt program costs on this machine for a 16 ms timer
// alone, and for the same timer sending one small rectangle of pixels to the X server a tick, as the
// arcade countdown does. The game cannot cost less than these.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool put = argc > 1 && std::strcmp(argv[1], "put") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Gyrell floor"));
    window.setFixedSize(640, 420);
    window.show();

    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    xcb_gcontext_t gc = 0;
    std::vector<std::uint32_t> digit(16 * 19);
    int tick = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(16);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!put) return;
        // Elsewhere (Wayland) the rectangle goes through Qt's own painting, as the game's does there.
        if (connection == nullptr) {
            window.update(500, 140, 16, 19);
            return;
        }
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
