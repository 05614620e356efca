// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the running game: the block in flight, the queue of upcoming colours and the counters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gyrell {

inline constexpr int Queuelength = 31;

struct Gamestate {
    std::int8_t Flightcolumn = 0;
    std::int8_t Flightrow = 0;
    std::int8_t Flightblock = 0;                 // colour of the block in flight, 0 when none
    std::array<std::int8_t, Queuelength> Blockqueue{};   // entry 0 is the next block
    std::int8_t Stepcolumn = 0;
    std::int8_t Steprow = 0;
    std::int32_t Countdown = 0;
    std::int32_t Score = 0;
    std::int32_t Level = 0;
    std::int32_t Blocksleft = 0;
    std::int32_t Target = 0;
    std::int32_t Messagetimer = 0;
    double Playstart = 0.0;                      // days
    double Playlength = 0.0;                     // days
    std::string Messagetext;

    bool operator==(const Gamestate&) const = default;
};

}  // namespace gyrell
