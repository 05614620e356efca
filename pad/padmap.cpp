// SPDX-License-Identifier: GPL-3.0-or-later
// What a pad's buttons and stick mean, as commands, and the auto-repeat of a held direction.
#include "padmap.h"

#include <cstdlib>

namespace gyrell {

// Turns buttons and stick positions into directions and commands, and decides when a held
// direction yields another move. The free functions are stateless lookups; the state is in
// Repeater. Its press, release and stick calls record what is held and pass through changed(),
// which arms a move when the resulting direction differs; due() is then polled to hand out that
// move and its repeats. The times given to all of them must come from one clock, since due()
// compares against a deadline changed() has set.
Padcommand commandOf(Padbutton button)
{
    switch (button) {
    case Padbutton::Up: return Padcommand::Up;
    case Padbutton::Down: return Padcommand::Down;
    case Padbutton::Left: return Padcommand::Left;
    case Padbutton::Right: return Padcommand::Right;
    case Padbutton::A: return Padcommand::Accept;
    case Padbutton::B: return Padcommand::Cancel;
    case Padbutton::Start: return Padcommand::Gamemenu;
    case Padbutton::Back: return Padcommand::Viewmenu;
    case Padbutton::Leftshoulder: return Padcommand::Pageup;
    case Padbutton::Rightshoulder: return Padcommand::Pagedown;
    case Padbutton::Lefttrigger:
    case Padbutton::Leftstick: return Padcommand::Home;
    case Padbutton::Righttrigger:
    case Padbutton::Rightstick: return Padcommand::End;
    }
    return Padcommand::Cancel;
}

std::optional<Direction> directionOf(Padbutton button)
{
    switch (button) {
    case Padbutton::Up: return Direction::Up;
    case Padbutton::Down: return Direction::Down;
    case Padbutton::Left: return Direction::Left;
    case Padbutton::Right: return Direction::Right;
    default: return std::nullopt;
    }
}

Padcommand commandOf(Direction direction)
{
    switch (direction) {
    case Direction::Up: return Padcommand::Up;
    case Direction::Down: return Padcommand::Down;
    case Direction::Left: return Padcommand::Left;
    default: return Padcommand::Right;
    }
}

Direction stickDirection(int x, int y)
{
    const int ax = std::abs(x), ay = std::abs(y);
    // Both bounds are inclusive: (12000, 0) is still None, (12001, 0) is Right. A tie goes to the
    // horizontal axis, so (20000, 20000) is Right.
    if (ax <= Deadzone && ay <= Deadzone) return Direction::None;
    if (ax >= ay) return x < 0 ? Direction::Left : Direction::Right;
    return y < 0 ? Direction::Up : Direction::Down;
}

void Repeater::press(Direction d, Padtime now)
{
    down_[static_cast<int>(d)] = true;
    pad_ = d;
    changed(now);
}

void Repeater::release(Direction d, Padtime now)
{
    down_[static_cast<int>(d)] = false;
    if (pad_ == d) {
        pad_ = Direction::None;
        // The order of presses is not kept: of several buttons still down, the highest enum value
        // wins. With Up (1) and Left (3) left over, Left takes over.
        for (int k = 1; k < 5; ++k)
            if (down_[k]) pad_ = static_cast<Direction>(k);
    }
    changed(now);
}

void Repeater::stick(Direction d, Padtime now)
{
    if (d == stick_) return;
    stick_ = d;
    changed(now);
}

void Repeater::clear()
{
    *this = Repeater();
}

Direction Repeater::held() const { return pad_ != Direction::None ? pad_ : stick_; }

void Repeater::changed(Padtime now)
{
    const Direction d = held();
    // Another d-pad button pressed on top of the same direction is no new move; a new direction is.
    if (d == sent_) return;
    sent_ = d;
    // Letting go of everything disarms a move not yet sent.
    fresh_ = d != Direction::None;
    next_ = now + Repeatdelay;
}

std::optional<Repeater::Move> Repeater::due(Padtime now)
{
    if (sent_ == Direction::None) return std::nullopt;
    // The first move leaves next_ alone, so the delay runs from the press, not from this poll.
    // Pressed at 1000, the first repeat is due at 1300; polled only at 1350, it puts the next at
    // 1470.
    if (fresh_) {
        fresh_ = false;
        return Move{sent_, false};
    }
    if (now < next_) return std::nullopt;
    // Late polls send one repeat, not a burst: the next one counts from now.
    next_ = now + Repeatperiod;
    return Move{sent_, true};
}

}  // namespace gyrell
