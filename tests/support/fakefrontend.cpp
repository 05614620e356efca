// SPDX-License-Identifier: GPL-3.0-or-later
// The recording window side used by the rules tests.
#include "fakefrontend.h"

namespace gyrell::testing {

// Lets tests run the game without a window. Calls from the game are written to a log as short
// texts, and those that would open a box then run the test's whileOpen hook before they return, so
// a test can tick the game meanwhile. Table joins this window side to a game and a random source
// that is scripted first and seeded after.
const char* soundName(Sound sound)
{
    switch (sound) {
    case Sound::Fire: return "Fire";
    case Sound::Blaat: return "Blaat";
    case Sound::Eliminate: return "Eliminate";
    case Sound::Nextlevel: return "Nextlevel";
    }
    return "?";
}

void FakeFrontend::setTimerEnabled(bool on)
{
    timerEnabled = on;
    log.push_back(on ? "timer:on" : "timer:off");
}

void FakeFrontend::setTimerInterval(int milliseconds)
{
    timerInterval = milliseconds;
    log.push_back("interval:" + std::to_string(milliseconds));
}

void FakeFrontend::open(const std::string& kind)
{
    if (whileOpen) whileOpen(kind);
}

void FakeFrontend::showLevelMessage(const std::string& text)
{
    log.push_back("level:" + text);
    open("level");
}

void FakeFrontend::showGameOverMessage(const std::string& text)
{
    log.push_back("gameover:" + text);
    open("gameover");
}

bool FakeFrontend::confirmNewGame(const std::string& text)
{
    log.push_back("confirm:" + text);
    open("confirm");
    // Read after the hook has run, so the hook can still change the answer.
    return answerYes;
}

void FakeFrontend::requestSound(Sound sound) { log.push_back(std::string("sound:") + soundName(sound)); }

void FakeFrontend::loopMusic() { log.push_back("music"); }

void FakeFrontend::drawScreen(const Grid&, const Gamestate&) { log.push_back("draw"); }


std::optional<std::string> FakeFrontend::askHighscoreName()
{
    log.push_back("name");
    open("name");
    // The hook has run by now and may have set nameEntry or added names; nameEntry goes first and
    // leaves the queue untouched.
    if (nameEntry) return nameEntry();
    if (names.empty()) return std::nullopt;
    auto answer = names.front();
    names.pop_front();
    return answer;
}

std::vector<std::string> FakeFrontend::only(const std::string& prefix) const
{
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start, so "sound:" finds "sound:Fire" but no
    // entry with it further in.
    for (const auto& entry : log)
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

int FakeFrontend::count(const std::string& entry) const
{
    int n = 0;
    // Whole entries are compared, each match adding 1.
    for (const auto& e : log) n += e == entry;
    return n;
}

int ScriptedRandom::draw(int n)
{
    asked.push_back(n);
    if (!script.empty()) {
        // Handed out as it stands, without a check against n.
        const int value = script.front();
        script.pop_front();
        return value;
    }
    return Random::draw(n);
}

Table::Table(std::int32_t style, std::int32_t startlevel)
{
    // The defaults go in first, or they would overwrite the style and level given.
    Defaultprefs(prefs);
    prefs.Style = style;
    prefs.Startlevel = startlevel;
    // A fixed seed makes the draws after the script repeat from run to run.
    random.seed(7);
}

void Table::tick(int n)
{
    for (int i = 0; i < n; ++i) game.Updategrid();
}

}  // namespace gyrell::testing

namespace gyrell::testing {

std::string interiorPicture(std::initializer_list<std::pair<int, const char*>> rows)
{
    std::string lines[16];
    for (auto& line : lines) line = std::string(16, '.');
    // Rows count from 1: {3, "XX"} changes lines[2] to XX and 14 dots. A row outside 1 to 16 would
    // write outside the array, and a text over 16 characters would widen its line.
    for (const auto& [row, text] : rows) lines[row - 1].replace(0, std::string_view(text).size(), text);
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

}  // namespace gyrell::testing
