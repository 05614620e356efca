// SPDX-License-Identifier: GPL-3.0-or-later
// A test seam: an SDL virtual game controller played from script lines (GYRELL_TEST_PAD names their FIFO).
#include "testpad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <QSocketNotifier>

#include "gamepad.h"

namespace gyrell {

namespace {

// The virtual pad's buttons and axes are numbered as SDL numbers a game controller's, and mapped so.
constexpr const char* Mapping =
    ",Gyrell test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,"
    "rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";

}  // namespace

// The Gamepad is held by reference and has to outlive the last apply().
Testpad::Testpad(Gamepad& pad, QObject* parent) : QObject(parent), pad_(pad) {}

Testpad::~Testpad()
{
    if (fd_ >= 0) ::close(fd_);
}

// Searched afresh each time, because SDL's device indices shift as devices come and go.
int Testpad::deviceIndex() const
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i)) return i;
    return -1;
}

bool Testpad::apply(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray& verb = words.value(0);
    if (verb == "plug" && words.size() == 1) {
        // One virtual pad at a time, so that deviceIndex() is never ambiguous.
        if (deviceIndex() >= 0) return false;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Gyrell test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return false;
        char guid[33];
        // An SDL mapping line starts with the device's GUID, 32 hex digits plus the terminator
        // here; Mapping begins with the comma that follows it.
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        SDL_GameControllerAddMapping((QByteArray(guid) + Mapping).constData());
        // SDL_JoystickFromInstanceID finds opened joysticks only, so the pad is polled before the
        // lookup; if it is still not open, the triggers are left alone.
        pad_.pump();
        // A virtual axis starts at its middle, a trigger at rest at its end.
        if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index))) {
            // SDL maps the whole axis onto a trigger's 0 to 32767, so an axis left at 0 would read
            // as a trigger about half pulled.
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        }
    } else if (verb == "unplug" && words.size() == 1) {
        const int index = deviceIndex();
        if (index < 0 || SDL_JoystickDetachVirtual(index) != 0) return false;
    } else if ((verb == "button" || verb == "axis") && words.size() == 3) {
        const int index = deviceIndex();
        SDL_Joystick* stick = index < 0 ? nullptr : SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // A pad that is plugged but not opened is refused just like a missing one.
        if (!stick) return false;
        if (verb == "button") {
            const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(words[1].constData());
            if (button == SDL_CONTROLLER_BUTTON_INVALID || (words[2] != "down" && words[2] != "up")) return false;
            // SDL's button number serves directly as the virtual button's index, which holds only
            // while Mapping keeps the same numbering: dpup is 11 in both.
            SDL_JoystickSetVirtualButton(stick, button, words[2] == "down" ? SDL_PRESSED : SDL_RELEASED);
        } else {
            const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(words[1].constData());
            bool number = false;
            const int value = words[2].toInt(&number);
            if (axis == SDL_CONTROLLER_AXIS_INVALID || !number) return false;
            // Clamped before the cast: 40000 becomes 32767 instead of wrapping round to -25536.
            SDL_JoystickSetVirtualAxis(stick, axis, static_cast<Sint16>(std::clamp(value, -32768, 32767)));
        }
    } else {
        return false;
    }
    // Each applied line ends in a poll; for "plug" it is the second one, after the triggers were
    // set to rest.
    pad_.pump();
    return true;
}

bool Testpad::listen(const QByteArray& fifo)
{
    // Read and write, so that the FIFO never reports an end when the test's writer closes it.
    fd_ = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    // Owned by this object as its Qt parent.
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Testpad::readFifo);
    return true;
}

void Testpad::readFifo()
{
    // The descriptor is non-blocking, so the loop below drains what is there and stops when read()
    // has nothing more to give.
    char buffer[512];
    ssize_t got;
    while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) pending_.append(buffer, got);
    qsizetype end;
    // Only whole lines are applied. If "button a do" arrives first, it waits in pending_ until
    // "wn" and the newline follow in a later read.
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        // Taken off together with its newline before it is applied, so a line that fails is
        // reported once and not tried again.
        pending_.remove(0, end + 1);
        if (!line.trimmed().isEmpty() && !apply(line)) qWarning("test pad: cannot apply \"%s\"", line.constData());
    }
}

}  // namespace gyrell
