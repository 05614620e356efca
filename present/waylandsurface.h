// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's own Wayland surface: a subsurface over the widget that takes the picture's changed
// rectangles straight from shared memory, so a tick costs one small commit instead of a repaint of Qt's
// whole window buffer.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <memory>

class QWidget;
class QWindow;
struct wl_surface;
struct wl_subsurface;

namespace gyrell {

class Waylandsurface : public QObject {
    Q_OBJECT
public:
    // Null where the application is no Wayland client or the compositor lacks what the route needs.
    static std::unique_ptr<Waylandsurface> create(QWidget& widget, const QImage& picture);
    ~Waylandsurface() override;
    Waylandsurface(const Waylandsurface&) = delete;
    Waylandsurface& operator=(const Waylandsurface&) = delete;

    // Puts this region of the picture (in its own pixels) on screen over the widget. False where the
    // route cannot show the picture exactly now (a widget inside a surface pixel, a hidden window): the
    // subsurface is gone then, and the caller paints through Qt.
    bool show(const QRegion& pixels, qreal ratio);

    // Whether the subsurface stands over the widget now.
    bool active() const { return surface_ != nullptr; }

private slots:
    void parentGone();

private:
    struct Connection;
    struct Buffer;
    Waylandsurface(QWidget& widget, const QImage& picture, std::unique_ptr<Connection> connection);

    bool place(qreal ratio);
    bool makeBuffers();
    void dropSurface();
    void dropBuffers();
    void commit();
    void watch(QWindow* window);

    QWidget& widget_;
    const QImage& picture_;
    std::unique_ptr<Connection> wl_;
    wl_surface* parent_ = nullptr;    // Qt's surface of the top-level window we hang under
    wl_surface* surface_ = nullptr;   // ours
    wl_subsurface* subsurface_ = nullptr;
    std::unique_ptr<Buffer[]> buffers_;   // Buffercount of them, mapped while bufferSize_ is not empty
    QSize bufferSize_;
    int bufferScale_ = 1;
    QPoint position_;             // in the parent surface's coordinates
    QPointer<QObject> platformWindow_;   // Qt's Wayland window, whose surface comes and goes with hide and show
    const void* watchedHandle_ = nullptr;   // the platform window platformWindow_ was found from
    QRegion dirty_;               // picture pixels changed since the last commit
    bool retrying_ = false;
    bool refused_ = false;        // this Qt tells us nothing of its surface's coming and going
};

}  // namespace gyrell
