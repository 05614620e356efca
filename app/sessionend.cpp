// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a session ends other than Quit, each turned into the game's save without boxes.
#include "sessionend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSemaphore>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "gyrellform.h"
#include "icehandler.h"

namespace gyrell {

namespace {

// SIGPWR comes from a UPS daemon shutting the machine down, SIGXCPU from a CPU-time limit (whose hard limit
// kills a little later): both end the game as SIGTERM does.
constexpr int Endingsignals[] = {SIGTERM, SIGHUP, SIGINT, SIGPWR, SIGXCPU};
struct sigaction previousActions[std::size(Endingsignals)];
bool caught[std::size(Endingsignals)] = {};

int signalWriteEnd = -1;
Sessionend* current = nullptr;
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> displayLost{false};
// How long another thread's fatal message waits for the main thread's save, in milliseconds.
constexpr int Fatalsavewait = 3000;

// All a signal handler may do: one byte into the socket, read later by the event loop.
extern "C" void onEndingSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full socket already holds a signal that ends the session.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

// Qt ends the process after these: the X11 and Wayland ones with exit() or _exit(), any fatal message with abort().
bool endsTheProcess(QtMsgType type, const QString& text)
{
    return type == QtFatalMsg || text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection"));
}

}  // namespace

Sessionend::Sessionend(TGyrellform& form) : form_(form)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_) == 0) {
        signalWriteEnd = pipe_[1];
        notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &Sessionend::readSignal);
        for (std::size_t i = 0; i < std::size(Endingsignals); ++i) {
            struct sigaction action {};
            action.sa_handler = onEndingSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            if (::sigaction(Endingsignals[i], nullptr, &previousActions[i]) != 0) continue;
            // A signal ignored by whoever started the game (nohup, a background job) stays ignored.
            if (previousActions[i].sa_handler == SIG_IGN) continue;
            caught[i] = ::sigaction(Endingsignals[i], &action, nullptr) == 0;
        }
    } else {
        std::perror("gyrell: no socket pair for the signals");
    }

    // The desktop session asks for the data first and may still be cancelled: the game plays on, saved.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, &form_.session(),
            [this](QSessionManager&) { form_.session().saveProgress(); });
    // The event loop ends without the quit sequence, for instance when the session manager says so.
    connect(qApp, &QCoreApplication::aboutToQuit, &form_.session(), [this] { form_.session().endWithoutBoxes(); });

    current = this;
    previousHandler = qInstallMessageHandler(messageHandler);
    // The session manager gone: saved as for a lost display, and ended as libICE would end it.
    installIceHandler([] {
        if (current) current->form_.session().saveWithoutBoxes();
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

Sessionend::~Sessionend()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    removeIceHandler();
    qInstallMessageHandler(previousHandler);
    current = nullptr;
    for (std::size_t i = 0; i < std::size(Endingsignals); ++i)
        if (caught[i]) {
            ::sigaction(Endingsignals[i], &previousActions[i], nullptr);
            caught[i] = false;
        }
    signalWriteEnd = -1;
    for (int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

int Sessionend::finish(int status)
{
    if (signal_ == 0) return status;
    std::fflush(nullptr);
    std::signal(signal_, SIG_DFL);
    std::raise(signal_);
    return status;
}

void Sessionend::readSignal()
{
    unsigned char byte = 0;
    if (::read(pipe_[0], &byte, 1) != 1 || signal_ != 0) return;
    signal_ = byte;
    form_.session().endWithoutBoxes();
}

bool Sessionend::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Only a window Qt still holds was destroyed by someone else; one Qt recreates itself is gone from it
    // before the notice comes. Acted on after this event, outside Qt's own handling of it.
    if (destroyed->window != form_.internalWinId()) return false;
    QMetaObject::invokeMethod(&form_.session(), &Session::endWithoutBoxes, Qt::QueuedConnection);
    return false;
}

bool Sessionend::eventFilter(QObject* watched, QEvent* event)
{
    // The game never asks the application to quit, and Qt's own Quit after the last window closed finds the
    // session ended. Any other comes from outside, the session manager's Die above all, which comes with no
    // save asked for before: Qt would answer it by closing the window, that is by the quit with its boxes.
    if (watched == qApp && event->type() == QEvent::Quit) form_.session().endWithoutBoxes();
    return false;
}

void Sessionend::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (current && endsTheProcess(type, text)) {
        if (QThread::currentThread() == qApp->thread()) {
            current->form_.session().saveWithoutBoxes();
        } else if (!displayLost.exchange(true)) {
            // Qt's Wayland thread reports the broken connection and ends the process right after. The game
            // belongs to the main thread, which is usually waiting for events: it saves, and this thread
            // waits for it a while. Should the main thread come here itself meanwhile, it saves there.
            auto saved = std::make_shared<QSemaphore>();
            Sessionend* self = current;
            QMetaObject::invokeMethod(
                qApp,
                [self, saved] {
                    if (current == self) self->form_.session().saveWithoutBoxes();
                    saved->release();
                },
                Qt::QueuedConnection);
            saved->tryAcquire(1, Fatalsavewait);
        }
    }
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace gyrell
