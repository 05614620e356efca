// SPDX-License-Identifier: GPL-3.0-or-later
// The board resolution of every tick: animations, lines of three or more, scoring and the level advance.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "game.h"
#include "steps.h"

namespace gyrell {

namespace {

constexpr int Bonusticks = 63;
constexpr std::int32_t Strategicleft = 8;   // the level advances at this many occupied cells or fewer
constexpr std::int32_t Arcadeblockcap = 20;

std::int32_t levelTerm(std::int32_t level) { return level < 5 ? saturate32(5 - static_cast<std::int64_t>(level)) : 0; }

}  // namespace

Game::Quietresolution Game::resolutionInputs() const
{
    return {grid, state.Flightblock, state.Flightcolumn, state.Flightrow, prefs_.Style, state.Target, true};
}

void Game::Checkrows()
{
    // Nothing but the board, the block in flight, the style and the target decides what a resolution
    // without lines does.
    if (quiet_.readAgain(grid, state, prefs_.Style)) return;
    const Quietresolution before = resolutionInputs();
    bool acted = false;

    // 1. to 3. Animations, lines, and the count of what stands on the board (the cells starting to vanish
    // included).
    std::vector<Tickreport::Vanished> vanished;
    const std::int32_t eliminated = startVanishing(grid, state, vanished);
    if (eliminated > 0) {
        auto& told = record().vanished;
        told.insert(told.end(), vanished.begin(), vanished.end());
    }
    const std::int32_t occupied = prefs_.strategic() ? occupiedInterior(grid) : 0;

    // 4. Scoring.
    if (eliminated > 0) Scorerows(eliminated);

    // 5. and 6. Strategic target and the level decision; only styles exactly 0 and 1 take part here.
    if (prefs_.strategic()) state.Target = occupied - Strategicleft;

    const Advance advance = levelAdvance(prefs_, occupied, eliminated, state.Target);
    if (advance == Advance::Strategic) {
        acted = true;
        Strategicadvance();
    } else if (advance == Advance::Arcade) {
        acted = true;
        Arcadeadvance();
    } else if (eliminated >= 1) {
        acted = true;
        frontend_.requestSound(Sound::Eliminate);
    }
    const Quietresolution after = resolutionInputs();
    quiet_ = !acted && after == before ? after : Quietresolution{};
}

std::int32_t startVanishing(Grid& grid, const Gamestate& state, std::vector<Tickreport::Vanished>& vanished)
{
    // Animations: vanishing frames and launcher flashes step on once per tick.
    for (Cell& code : grid.Cells) {
        if (code == Code::Vanish5) code = Code::Empty;
        if ((code >= Code::Vanish1 && code < Code::Vanish5) || code == Code::Flash1 || code == Code::Flash2) ++code;
    }

    // Lines. While a block flies, every candidate starting in its column or row waits: that keeps the
    // flying block (which stands in the grid) out of lines, at the price of holding back a few others.
    std::array<bool, Gridsize * Gridsize> marks{};
    const auto mark = [&](int c, int r) { marks[static_cast<std::size_t>(c * Gridsize + r)] = true; };
    const auto excluded = [&](int c, int r) {
        return state.Flightblock != 0 && (c == state.Flightcolumn || r == state.Flightrow);
    };
    const auto isLine = [&](int c, int r, int dc, int dr) {
        const Cell code = grid(c, r);
        return isColour(code) && grid(c + dc, r + dr) == code && grid(c + 2 * dc, r + 2 * dr) == code &&
               !excluded(c, r);
    };
    for (int a = Firstinterior; a <= Lastinterior; ++a) {
        for (int b = Firstinterior; b <= Lastinterior - 2; ++b) {
            if (isLine(a, b, 0, 1)) {
                mark(a, b);
                mark(a, b + 1);
                mark(a, b + 2);
            }
            if (isLine(b, a, 1, 0)) {
                mark(b, a);
                mark(b + 1, a);
                mark(b + 2, a);
            }
        }
    }

    std::int32_t eliminated = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c) {
        for (int r = Firstinterior; r <= Lastinterior; ++r) {
            if (marks[static_cast<std::size_t>(c * Gridsize + r)]) {
                vanished.push_back({{c, r}, grid(c, r)});
                grid(c, r) = Code::Vanish1;
                ++eliminated;
            }
        }
    }
    return eliminated;
}

Advance levelAdvance(const Prefsdata& prefs, std::int32_t occupied, std::int32_t eliminated, std::int32_t target)
{
    if (prefs.strategic() && occupied <= Strategicleft) return Advance::Strategic;
    // A hand-edited starting level can leave the arcade target at 0 or below; the level still waits for a
    // line, or every tick of the slowed level message would open another one inside it.
    if (prefs.arcade() && eliminated >= std::max(target, std::int32_t{1})) return Advance::Arcade;
    return Advance::None;
}

void Game::Scorerows(std::int32_t eliminated)
{
    if (prefs_.training()) return;

    const std::int64_t points = eliminated >= 3 ? static_cast<std::int64_t>(state.Level) * (eliminated - 2) : 0;
    const std::int32_t was = state.Score;
    state.Score = saturate32(state.Score + points);
    record().points += static_cast<std::int64_t>(state.Score) - was;
    if (points > state.Level) {
        //: The panel's bonus line; at most 34 characters.
        state.Messagetext = say("Game", "%n point bonus!", nullptr, points);
        state.Messagetimer = Bonusticks;
        record().bonus = true;
    }

    if (!prefs_.arcade()) return;
    // The fewer blocks the player has left, the more a line gives back.
    const std::int64_t award = std::llabs((4 * (Arcadeblockcap - static_cast<std::int64_t>(state.Blocksleft))) / 20);
    const std::int64_t blocks = state.Blocksleft + award + levelTerm(state.Level);
    state.Blocksleft = saturate32(std::min<std::int64_t>(blocks, Arcadeblockcap));
}

bool Game::levelWonByVanishing() const
{
    if (!prefs_.strategic()) return false;
    int vanishing = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c)
        for (int r = Firstinterior; r <= Lastinterior; ++r)
            vanishing += grid(c, r) >= Code::Vanish1 && grid(c, r) <= Code::Vanish5;
    return vanishing > 0 && occupiedInterior(grid) - vanishing <= Strategicleft;
}

void Game::levelMessage(const std::string& text)
{
    // The box ends the report: the window tells what the shot did as the box opens, before the box itself
    // is read, and the ticks inside it and the rest of this tick report only what followed.
    reportEnded_ = true;
    frontend_.showLevelMessage(text);
}

void Game::Strategicadvance()
{
    frontend_.setTimerEnabled(false);
    state.Level = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.Level) + 1u);
    Newlevel(4);
    frontend_.requestSound(Sound::Nextlevel);
    state.Score = saturate32(static_cast<std::int64_t>(state.Score) + state.Blocksleft);
    if (state.Blocksleft > 0) {
        //: The panel's bonus line after a strategic level; at most 34 characters.
        state.Messagetext = say("Game", "%n point bonus for blocks remaining!", nullptr, state.Blocksleft);
        state.Messagetimer = Bonusticks;
        record().bonus = true;
    }
    levelMessage(fill(say("Game", "You are now entering level %1."), {std::to_string(state.Level)}));
    frontend_.setTimerEnabled(true);
    state.Blocksleft = strategicBlocksFor(state.Level);
}

void Game::Arcadeadvance()
{
    frontend_.setTimerInterval(250);
    state.Level = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.Level) + 1u);
    state.Target = arcadeTargetFor(state.Level);
    frontend_.requestSound(Sound::Nextlevel);
    // Ticks go on at the slower pace while this message is open, on the old board, and may advance again.
    levelMessage(fill(say("Game", "You are now entering level %1, where you will have to simultaneously "
                                                "eliminate %n blocks.", nullptr, state.Target),
                                    {std::to_string(state.Level)}));
    Newlevel(static_cast<std::int8_t>(state.Level));
    frontend_.setTimerInterval(1);
}

}  // namespace gyrell
