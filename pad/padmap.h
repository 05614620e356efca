// SPDX-License-Identifier: GPL-3.0-or-later
// What a pad's buttons and stick mean, as commands, and the auto-repeat of a held direction.
#pragma once

#include <cstdint>
#include <optional>

namespace gyrell {

// The pad's inputs as the game sees them, whatever the pad's make.
enum class Padbutton { Up, Down, Left, Right, A, B, Start, Back, Leftshoulder, Rightshoulder, Lefttrigger,
                       Righttrigger, Leftstick, Rightstick };

// What a press asks for; the keys it becomes depend on what has the keyboard focus.
enum class Padcommand { Up, Down, Left, Right, Accept, Cancel, Gamemenu, Viewmenu, Pageup, Pagedown, Home, End };

enum class Direction { None, Up, Down, Left, Right };

// Milliseconds on a monotonic clock.
using Padtime = std::int64_t;

// A held direction repeats like a key: first at once, then after Repeatdelay, then every Repeatperiod.
inline constexpr Padtime Repeatdelay = 300;
inline constexpr Padtime Repeatperiod = 120;
// A stick's axes run from -32768 to 32767; within this of the centre a worn stick's drift counts as nothing.
inline constexpr int Deadzone = 12000;

// The command of a button that is not a direction, or of a direction's button.
Padcommand commandOf(Padbutton button);
std::optional<Direction> directionOf(Padbutton button);
Padcommand commandOf(Direction direction);
// The stick's direction: the axis further from the centre wins, once it is past the dead zone.
Direction stickDirection(int x, int y);

// The held direction from the d-pad (the one pressed last wins) and the stick (when no d-pad button is held),
// and when it repeats.
class Repeater {
public:
    void press(Direction d, Padtime now);
    void release(Direction d, Padtime now);
    void stick(Direction d, Padtime now);
    // Forgets everything held, so that nothing repeats.
    void clear();
    struct Move {
        Direction direction;
        bool repeat;
        bool operator==(const Move&) const = default;
    };
    // The move to send now, once per call: a new direction at once, a held one when its repeat is due.
    std::optional<Move> due(Padtime now);
    bool holding() const { return held() != Direction::None; }

private:
    Direction held() const;
    void changed(Padtime now);

    Direction pad_ = Direction::None;
    Direction stick_ = Direction::None;
    Direction sent_ = Direction::None;
    bool fresh_ = false;
    Padtime next_ = 0;
    // The d-pad buttons held, for the one that stays when the last one pressed is let go.
    bool down_[5] = {};
};

}  // namespace gyrell
