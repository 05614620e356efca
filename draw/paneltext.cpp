// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel's captions in one place: one small function per kind of line.
#include "paneltext.h"

#include <charconv>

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

// The number follows its caption without a space.
void captioned(std::string& out, const char* caption, std::int32_t number)
{
    out.assign(caption);
    appendNumber(out, number);
}

void score(const Panelline& l, std::string& out) { captioned(out, "Score:", l.number); }
void nextBlock(const Panelline&, std::string& out) { out.assign("Next block:"); }
void trainingMode(const Panelline&, std::string& out) { out.assign("Training mode active"); }
void strategicMode(const Panelline&, std::string& out) { out.assign("Strategic mode active"); }
void countdown(const Panelline& l, std::string& out) { captioned(out, "Countdown:", l.number); }
void blocksLeft(const Panelline& l, std::string& out) { captioned(out, "Blocks left:", l.number); }
void level(const Panelline& l, std::string& out) { captioned(out, "Level:", l.number); }
void nextLevel(const Panelline& l, std::string& out) { captioned(out, "Blocks to next level:", l.number); }
void eliminate(const Panelline& l, std::string& out) { captioned(out, "Blocks to eliminate:", l.number); }
void message(const Panelline& l, std::string& out) { out.assign(l.text); }

void highScore(const Panelline& l, std::string& out)
{
    captioned(out, "High score ", l.place);
    out.append(" - ");
    out.append(l.text);
    out.push_back(':');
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
