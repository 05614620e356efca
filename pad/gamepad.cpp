// SPDX-License-Identifier: GPL-3.0-or-later
// The game pads on SDL2's game-controller subsystem: plugged and unplugged at any time, read only while the
// program is the active one, their presses sent on as keys.
#include "gamepad.h"

#include <SDL.h>

#include <QDir>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <chrono>

#include "padkeys.h"
#include "testpad.h"

namespace gyrell {

namespace {

std::optional<Padbutton> buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Padbutton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Padbutton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Padbutton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Padbutton::Right;
    case SDL_CONTROLLER_BUTTON_A: return Padbutton::A;
    case SDL_CONTROLLER_BUTTON_B: return Padbutton::B;
    case SDL_CONTROLLER_BUTTON_START: return Padbutton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return Padbutton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Padbutton::Leftshoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Padbutton::Rightshoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Padbutton::Leftstick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Padbutton::Rightstick;
    default: return std::nullopt;
    }
}

// A trigger counts as pressed past half its travel, and as let go below a quarter, so that it cannot flutter.
constexpr int Triggerdown = 16384;
constexpr int Triggerup = 8192;

Padtime steadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Gamepad::Gamepad(QObject* parent, std::function<Padtime()> clock, const QString& inputfolder)
    : QObject(parent), clock_(clock ? std::move(clock) : steadyNow)
{
    // SIGINT and SIGTERM stay with the game: set here as well as by the sound, since either may start SDL
    // first, and the events subsystem a game controller brings would install SDL's handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL sees no window of ours; the active state is ours to follow.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) return;
    poll_.setInterval(Pollms);
    poll_.setTimerType(Qt::PreciseTimer);
    connect(&poll_, &QTimer::timeout, this, &Gamepad::pump);
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); });
    }
    // Without a pad nothing polls, and SDL learns of a new one only when its events are pumped: a change in
    // the folder where the kernel puts input devices is what says one may have come. A machine without the
    // folder has no pads to plug.
    if (QDir(inputfolder).exists()) {
        devices_ = new QFileSystemWatcher({inputfolder}, this);
        connect(devices_, &QFileSystemWatcher::directoryChanged, this, &Gamepad::pumpSoon);
    }
    // The pads already plugged in come as device events.
    pump();
    // The test seam: a virtual pad plugged in from the start, played from the FIFO's lines when there is one
    // (the benchmark's idle pad has none).
    if (const QByteArray fifo = qgetenv("GYRELL_TEST_PAD"); !fifo.isEmpty()) {
        auto* seam = new Testpad(*this, this);
        seam->apply("plug");
        if (!seam->listen(fifo)) qWarning("test pad: no script from %s", fifo.constData());
    }
}

Gamepad::~Gamepad()
{
    if (!subsystem_) return;
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::pumpSoon()
{
    // The device node comes before udev has announced it and set its permissions: look again a little later.
    pump();
    for (int ms : {250, 1000, 3000}) QTimer::singleShot(ms, this, &Gamepad::pump);
}

void Gamepad::pump()
{
    if (!subsystem_ || !active_) return;
    SDL_PumpEvents();
    readEvents(true);
    sendDue();
}

void Gamepad::readEvents(bool act)
{
    SDL_Event event;
    // The queue is SDL's one; what no one here reads (the sound's device notices) is dropped with it.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (pads_.count(id)) {
                    SDL_GameControllerClose(pad);
                } else {
                    pads_[id] = pad;
                    if (gone_) back();
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto at = pads_.find(event.cdevice.which); at != pads_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(at->second));
                pads_.erase(at);
                if (pads_.empty()) {
                    forgetHeld();
                    if (!gone_) {
                        gone_ = true;
                        qApp->installEventFilter(this);
                        emit padGone();
                    }
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!act) break;
            touched_ = clock_();
            if (const std::optional<Padbutton> button = buttonOf(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) press(*button);
                else release(*button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (act) axis(event.caxis.axis, event.caxis.value);
            break;
        default: break;
        }
    }
    updatePolling();
}

void Gamepad::axis(int which, int value)
{
    switch (which) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        (which == SDL_CONTROLLER_AXIS_LEFTX ? stickx_ : sticky_) = value;
        repeater_.stick(stickDirection(stickx_, sticky_), clock_());
        sendDue();
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const bool left = which == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        bool& down = left ? leftTrigger_ : rightTrigger_;
        const Padbutton trigger = left ? Padbutton::Lefttrigger : Padbutton::Righttrigger;
        if (!down && value > Triggerdown) {
            down = true;
            press(trigger);
        } else if (down && value < Triggerup) {
            down = false;
        }
        break;
    }
    default: break;
    }
}

void Gamepad::press(Padbutton button)
{
    touched_ = clock_();
    if (gone_) back();
    if (const std::optional<Direction> d = directionOf(button)) {
        repeater_.press(*d, clock_());
        sendDue();
        return;
    }
    sendCommand(commandOf(button));
}

void Gamepad::release(Padbutton button)
{
    if (const std::optional<Direction> d = directionOf(button)) repeater_.release(*d, clock_());
}

void Gamepad::sendDue()
{
    if (const std::optional<Repeater::Move> move = repeater_.due(clock_()))
        sendCommand(commandOf(move->direction), move->repeat);
}

void Gamepad::back()
{
    gone_ = false;
    qApp->removeEventFilter(this);
    emit padBack();
}

bool Gamepad::eventFilter(QObject* watched, QEvent* event)
{
    if (gone_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) back();
    return QObject::eventFilter(watched, event);
}

void Gamepad::setActive(bool active)
{
    if (active == active_) return;
    active_ = active;
    forgetHeld();
    if (active && subsystem_) {
        // What the pads did while another program was active is not ours: plugs count, presses do not.
        SDL_PumpEvents();
        readEvents(false);
    }
    updatePolling();
}

void Gamepad::forgetHeld()
{
    repeater_.clear();
    stickx_ = sticky_ = 0;
    leftTrigger_ = rightTrigger_ = false;
}

void Gamepad::updatePolling()
{
    const bool wanted = subsystem_ && active_ && !pads_.empty();
    const bool inUse = repeater_.holding() || clock_() - touched_ < Untouched;
    const int interval = inUse ? Pollms : Restms;
    if (poll_.interval() != interval) poll_.setInterval(interval);
    if (wanted && !poll_.isActive()) poll_.start();
    if (!wanted && poll_.isActive()) poll_.stop();
}

}  // namespace gyrell
