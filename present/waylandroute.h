// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland route: a subsurface of the playfield's own over the widget that takes the picture's changed
// rectangles straight from shared memory, so a tick costs one small commit instead of a repaint of Qt's
// whole window buffer.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <memory>

#include "route.h"

class QWidget;
class QWindow;
struct wl_surface;
struct wl_subsurface;

namespace gyrell {

class Waylandroute : public QObject, public Route {
    Q_OBJECT
public:
    // Null where the application is no Wayland client or the compositor lacks what the route needs.
    static std::unique_ptr<Waylandroute> create(QWidget& widget, const QImage& picture);
    ~Waylandroute() override;
    Waylandroute(const Waylandroute&) = delete;
    Waylandroute& operator=(const Waylandroute&) = delete;

    // False where the picture cannot be shown exactly now (a widget inside a surface pixel, a hidden
    // window): the subsurface is gone then.
    bool serves(qreal ratio) override;
    void put(std::span<const QRect> pixels) override;
    // Whether the subsurface stands over the widget now.
    bool covers() const override { return surface_ != nullptr; }
    // What Qt paints beneath goes into the subsurface as well, which is how it first appears.
    void painted(std::span<const QRect> pixels, qreal ratio) override;

private slots:
    void parentGone();

private:
    struct Connection;
    struct Buffer;
    Waylandroute(QWidget& widget, const QImage& picture, std::unique_ptr<Connection> connection);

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
