// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's Wayland backing store copies its whole window buffer into a fresh one whenever the compositor still
// holds the last, and wakes three threads a frame for its frame callbacks: a countdown digit a tick cost
// several times what it costs on X11. Our subsurface takes only the changed rectangles and asks for no
// frames; the window's own surface is left to Qt, which paints the same pixels beneath it whenever it
// repaints, so either is right.
#include "waylandroute.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace gyrell {

// Our objects live on an event queue of their own, so that the buffers' releases are ours to dispatch and
// never run inside Qt's dispatching.
struct Waylandroute::Connection {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    std::uint32_t compositorVersion = 0;
    wl_subcompositor* subcompositor = nullptr;
    wl_shm* shm = nullptr;

    ~Connection()
    {
        if (shm) wl_shm_destroy(shm);
        if (subcompositor) wl_subcompositor_destroy(subcompositor);
        if (compositor) wl_compositor_destroy(compositor);
        if (registry) wl_registry_destroy(registry);
        if (queue) wl_event_queue_destroy(queue);
    }

    bool broken() const { return wl_display_get_error(display) != 0; }

    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
    {
        auto* self = static_cast<Connection*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !self->compositor) {
            self->compositorVersion = std::min<std::uint32_t>(version, 4);
            self->compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, self->compositorVersion));
        } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !self->subcompositor) {
            self->subcompositor = static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
        } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !self->shm) {
            self->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        }
    }
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}

    void listen()
    {
        static const wl_registry_listener listener = {&global, &globalRemove};
        wl_registry_add_listener(registry, &listener, this);
    }
};

// One screenful in shared memory; `stale` is what has changed in the picture since it was last filled.
struct Waylandroute::Buffer {
    wl_buffer* buffer = nullptr;
    std::uint32_t* pixels = nullptr;
    bool busy = false;   // the compositor may read it until it says otherwise
    QRegion stale;

    static void release(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }

    void listen()
    {
        static const wl_buffer_listener listener = {&release};
        wl_buffer_add_listener(buffer, &listener, this);
    }
};

namespace {

// Two buffers: one the compositor may still be reading, one to fill.
constexpr int Buffercount = 2;

}  // namespace

std::unique_ptr<Waylandroute> Waylandroute::create(QWidget& widget, const QImage& picture)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    auto wl = std::make_unique<Connection>();
    wl->display = display;
    wl->queue = wl_display_create_queue(display);
    if (!wl->queue) return nullptr;
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (!wrapper) return nullptr;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), wl->queue);
    wl->registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    if (!wl->registry) return nullptr;
    wl->listen();
    if (wl_display_roundtrip_queue(display, wl->queue) < 0) return nullptr;
    if (!wl->compositor || !wl->subcompositor || !wl->shm) return nullptr;
    return std::unique_ptr<Waylandroute>(new Waylandroute(widget, picture, std::move(wl)));
}

Waylandroute::Waylandroute(QWidget& widget, const QImage& picture, std::unique_ptr<Connection> connection)
    : widget_(widget), picture_(picture), wl_(std::move(connection)), buffers_(std::make_unique<Buffer[]>(Buffercount))
{
}

Waylandroute::~Waylandroute()
{
    if (!wl_->broken()) {
        dropSurface();
        wl_display_flush(wl_->display);
    }
}

void Waylandroute::watch(QWindow* window)
{
    if (platformWindow_) disconnect(platformWindow_, nullptr, this, nullptr);
    watchedHandle_ = window->handle();
    parent_ = nullptr;
    QObject* platform = dynamic_cast<QObject*>(window->handle());
    platformWindow_ = platform;
    // Qt destroys the window's surface on every hide and makes a new one on show: ours must go first.
    // Without that the route is never taken: asked again every tick, Qt would warn every tick.
    if (platform && !(connect(platform, SIGNAL(wlSurfaceDestroyed()), this, SLOT(parentGone())) &&
                      connect(platform, SIGNAL(wlSurfaceCreated()), this, SLOT(parentGone())))) {
        disconnect(platform, nullptr, this, nullptr);
        platformWindow_ = nullptr;
        refused_ = true;
    }
}

void Waylandroute::parentGone()
{
    dropSurface();
    parent_ = nullptr;
}

bool Waylandroute::serves(qreal ratio)
{
    if (refused_ || wl_->broken()) return false;
    // Takes the releases Qt's event thread has read for us meanwhile.
    wl_display_dispatch_queue_pending(wl_->display, wl_->queue);
    if (!place(ratio)) {
        dropSurface();
        return false;
    }
    return true;
}

void Waylandroute::put(std::span<const QRect> pixels)
{
    QRegion changed;
    for (const QRect& rect : pixels) changed += rect;
    dirty_ += changed;
    if (!bufferSize_.isEmpty())
        for (int i = 0; i < Buffercount; ++i) buffers_[i].stale += changed;
    commit();
}

void Waylandroute::painted(std::span<const QRect> pixels, qreal ratio)
{
    // The new picture at a new scale, the first showing and every repaint Qt asks for itself.
    if (serves(ratio)) put(pixels);
}

bool Waylandroute::place(qreal ratio)
{
    QWidget* top = widget_.window();
    QWindow* window = top->windowHandle();
    if (!window || !window->handle() || !widget_.isVisible() || !window->isExposed()) return false;
    if (picture_.format() != QImage::Format_RGB32) return false;
    if (window->handle() != watchedHandle_ || !platformWindow_) watch(window);
    if (!platformWindow_) return false;
    if (!parent_) {
        dropSurface();
        parent_ = static_cast<wl_surface*>(QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
        if (!parent_) return false;
    }
    // Qt scales twice: its own factor from logical to surface coordinates, and the compositor's buffer
    // scale from those to pixels. Only whole surface coordinates and whole pixels give Qt's picture.
    const qreal bufferRatio = window->handle()->devicePixelRatio();
    const int scale = static_cast<int>(std::lround(bufferRatio));
    if (scale < 1 || bufferRatio != scale || (scale > 1 && wl_->compositorVersion < 3)) return false;
    if (picture_.width() % scale != 0 || picture_.height() % scale != 0) return false;
    if (QSizeF(widget_.size()) * ratio != QSizeF(picture_.size())) return false;
    const qreal toSurface = ratio / scale;
    const QMargins frame = window->frameMargins();   // Qt's own title bar, where it draws one
    const QPointF at = (QPointF(widget_.mapTo(top, QPoint(0, 0))) + QPointF(frame.left(), frame.top())) * toSurface;
    if (at != QPointF(at.toPoint())) return false;

    if (!surface_) {
        surface_ = wl_compositor_create_surface(wl_->compositor);
        subsurface_ = wl_subcompositor_get_subsurface(wl_->subcompositor, surface_, parent_);
        // Our commits show at once, not with Qt's next one.
        wl_subsurface_set_desync(subsurface_);
        // Presses and the pointer go through to Qt's surface beneath.
        wl_region* none = wl_compositor_create_region(wl_->compositor);
        wl_surface_set_input_region(surface_, none);
        wl_region_destroy(none);
        bufferScale_ = 0;
        position_ = QPoint(INT_MIN, INT_MIN);
    }
    if (scale != bufferScale_ || picture_.size() != bufferSize_) {
        if (!makeBuffers()) return false;
        if (scale > 1 || bufferScale_ > 1) wl_surface_set_buffer_scale(surface_, scale);
        bufferScale_ = scale;
        wl_region* opaque = wl_compositor_create_region(wl_->compositor);
        wl_region_add(opaque, 0, 0, picture_.width() / scale, picture_.height() / scale);
        wl_surface_set_opaque_region(surface_, opaque);
        wl_region_destroy(opaque);
        dirty_ = QRegion(picture_.rect());
    }
    if (at.toPoint() != position_) {
        position_ = at.toPoint();
        wl_subsurface_set_position(subsurface_, position_.x(), position_.y());
        // A new subsurface and its place take effect with its parent's next commit, which a repaint brings.
        widget_.update();
    }
    return true;
}

bool Waylandroute::makeBuffers()
{
    dropBuffers();
    const int width = picture_.width(), height = picture_.height();
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const int fd = memfd_create("gyrell-playfield", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* memory = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes * Buffercount)) == 0)
        memory = mmap(nullptr, bytes * Buffercount, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(wl_->shm, fd, static_cast<std::int32_t>(bytes * Buffercount));
    close(fd);   // the request carries a copy of its own
    bufferSize_ = picture_.size();
    for (int i = 0; i < Buffercount; ++i) {
        Buffer& b = buffers_[i];
        b.pixels = reinterpret_cast<std::uint32_t*>(static_cast<char*>(memory) + bytes * static_cast<std::size_t>(i));
        // Format_RGB32 is 0xffRRGGBB in native words: XRGB8888 as the compositor reads it.
        b.buffer = wl_shm_pool_create_buffer(pool, static_cast<std::int32_t>(bytes * static_cast<std::size_t>(i)), width,
                                             height, width * 4, WL_SHM_FORMAT_XRGB8888);
        b.listen();
        b.stale = QRegion(picture_.rect());
    }
    wl_shm_pool_destroy(pool);
    return true;
}

void Waylandroute::dropBuffers()
{
    if (bufferSize_.isEmpty()) return;
    munmap(buffers_[0].pixels, static_cast<std::size_t>(bufferSize_.width()) * static_cast<std::size_t>(bufferSize_.height()) * 4 * Buffercount);
    for (int i = 0; i < Buffercount; ++i) {
        wl_buffer_destroy(buffers_[i].buffer);
        buffers_[i] = Buffer{};
    }
    bufferSize_ = QSize();
}

void Waylandroute::dropSurface()
{
    if (!surface_) return;
    dropBuffers();
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
    subsurface_ = nullptr;
    surface_ = nullptr;
    dirty_ = QRegion();
    wl_display_flush(wl_->display);
}

void Waylandroute::commit()
{
    if (dirty_.isEmpty() || !surface_) return;
    Buffer* target = nullptr;
    for (int i = 0; i < Buffercount; ++i)
        if (!buffers_[i].busy && (!target || buffers_[i].stale.rectCount() < target->stale.rectCount())) target = &buffers_[i];
    if (!target) {
        // Both still read: compositors that copy on commit release at once, so this is short.
        if (!retrying_) {
            retrying_ = true;
            QTimer::singleShot(4, this, [this] {
                retrying_ = false;
                if (!surface_ || wl_->broken()) return;
                wl_display_dispatch_queue_pending(wl_->display, wl_->queue);
                commit();
            });
        }
        return;
    }
    const int width = bufferSize_.width();
    for (const QRect& rect : target->stale) {
        const QRect r = rect & picture_.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target->pixels + static_cast<std::size_t>(y) * width + r.left(),
                        picture_.constScanLine(y) + static_cast<std::size_t>(r.left()) * 4, static_cast<std::size_t>(r.width()) * 4);
    }
    target->stale = QRegion();
    wl_surface_attach(surface_, target->buffer, 0, 0);
    for (const QRect& rect : dirty_) {
        if (wl_->compositorVersion >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
            wl_surface_damage_buffer(surface_, rect.x(), rect.y(), rect.width(), rect.height());
        } else {
            const int s = bufferScale_;
            const int left = rect.left() / s, top = rect.top() / s;
            wl_surface_damage(surface_, left, top, (rect.right() + s) / s - left, (rect.bottom() + s) / s - top);
        }
    }
    dirty_ = QRegion();
    wl_surface_commit(surface_);
    target->busy = true;
    wl_display_flush(wl_->display);
}

}  // namespace gyrell
