// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel's captions in one place: one small function per kind of line.
#include "paneltext.h"

#include <array>
#include <charconv>

#include "codepage.h"
#include "say.h"

namespace gyrell {
namespace {

void appendNumber(std::string& s, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    s.append(buffer, result.ptr);
}

std::size_t numberLength(std::int32_t value)
{
    char buffer[16];
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

enum Caption { Score, Nextblock, Training, Strategic, Countdown, Blocksleft, Level, Nextlevel, Eliminate, Highscore, Count };

// Looked up once a language, not once a tick: the countdown's line is made anew every tick.
const std::string& caption(Caption which)
{
    //: The panel's captions; the number follows each at once. Keep them short: a line wider than the
    //: panel is drawn in smaller type.
    static const char* const sources[Count] = {
        GYRELL_NOOP("Panel", "Score:"),       GYRELL_NOOP("Panel", "Next block:"),
        GYRELL_NOOP("Panel", "Training mode active"), GYRELL_NOOP("Panel", "Strategic mode active"),
        GYRELL_NOOP("Panel", "Countdown:"),   GYRELL_NOOP("Panel", "Blocks left:"),
        GYRELL_NOOP("Panel", "Level:"),       GYRELL_NOOP("Panel", "Blocks to next level:"),
        GYRELL_NOOP("Panel", "Blocks to eliminate:"),
        //: A high-score line: the place, then the name, then ":" and the score.
        GYRELL_NOOP("Panel", "High score %1 - %2:")};
    static std::array<std::string, Count> said;
    static unsigned madeFor = 0;
    if (madeFor != languageGeneration()) {
        for (int i = 0; i < Count; ++i) said[static_cast<std::size_t>(i)] = say("Panel", sources[i]);
        madeFor = languageGeneration();
    }
    return said[static_cast<std::size_t>(which)];
}

// The number follows its caption without a space.
void captioned(std::string& out, Caption which, std::int32_t number)
{
    out.assign(caption(which));
    appendNumber(out, number);
}

void score(const Panelline& l, std::string& out) { captioned(out, Score, l.number); }
void nextBlock(const Panelline&, std::string& out) { out.assign(caption(Nextblock)); }
void trainingMode(const Panelline&, std::string& out) { out.assign(caption(Training)); }
void strategicMode(const Panelline&, std::string& out) { out.assign(caption(Strategic)); }
void countdown(const Panelline& l, std::string& out) { captioned(out, Countdown, l.number); }
void blocksLeft(const Panelline& l, std::string& out) { captioned(out, Blocksleft, l.number); }
void level(const Panelline& l, std::string& out) { captioned(out, Level, l.number); }
void nextLevel(const Panelline& l, std::string& out) { captioned(out, Nextlevel, l.number); }
void eliminate(const Panelline& l, std::string& out) { captioned(out, Eliminate, l.number); }
void message(const Panelline& l, std::string& out) { out.assign(l.text); }

void highScore(const Panelline& l, std::string& out)
{
    std::string place;
    appendNumber(place, l.place);
    // The whole line is UTF-8 once a caption is translated, so an old Windows-1252 name is converted here.
    out = fill(caption(Highscore), {place, nameToUtf8(l.text)});
    appendNumber(out, l.number);
}

}  // namespace

void panelText(const Panelline& line, std::string& out)
{
    switch (line.kind) {
    case Linekind::Score: return score(line, out);
    case Linekind::Nextblock: return nextBlock(line, out);
    case Linekind::Trainingmode: return trainingMode(line, out);
    case Linekind::Strategicmode: return strategicMode(line, out);
    case Linekind::Countdown: return countdown(line, out);
    case Linekind::Blocksleft: return blocksLeft(line, out);
    case Linekind::Level: return level(line, out);
    case Linekind::Nextlevel: return nextLevel(line, out);
    case Linekind::Eliminate: return eliminate(line, out);
    case Linekind::Highscore: return highScore(line, out);
    case Linekind::Message: return message(line, out);
    }
    out.clear();
}

std::size_t numberStart(const Panelline& line, const std::string& text)
{
    switch (line.kind) {
    case Linekind::Score:
    case Linekind::Countdown:
    case Linekind::Blocksleft:
    case Linekind::Level:
    case Linekind::Nextlevel:
    case Linekind::Eliminate:
    case Linekind::Highscore: return text.size() - numberLength(line.number);
    case Linekind::Nextblock:
    case Linekind::Trainingmode:
    case Linekind::Strategicmode:
    case Linekind::Message: break;
    }
    return std::string::npos;
}

}  // namespace gyrell
