// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in defaults and the name slot of a high-score entry.
#include "prefsdata.h"

#include <algorithm>
#include <cstring>

#include "codepage.h"

namespace gyrell {

// Guards the length-prefixed name slot and builds the default record. A stored length of 200 is
// read as 120, so the view, which points into the entry itself, stays within the slot.
std::string_view Highscoreentry::name() const
{
    return {Name, std::min<std::size_t>(Namelength, Namecapacity)};
}

void Highscoreentry::setName(std::string_view bytes)
{
    const std::size_t n = nameCut(bytes, Namecapacity);
    // At most 120, so the cast loses nothing.
    Namelength = static_cast<std::uint8_t>(n);
    std::memcpy(Name, bytes.data(), n);
}

namespace {

struct Defaultentry {
    const char* name;
    std::int32_t points;
};

// Highest points first, the order the merge's insertion relies on.
constexpr Defaultentry Arcadedefaults[Highscoreplaces] = {
    {"Odo Pellwick", 50}, {"Mira Stoane", 50}, {"Tam Hirsk", 30}, {"Wendel Oakhurst", 10}, {"Petra Quillan", 0},
};
constexpr Defaultentry Strategicdefaults[Highscoreplaces] = {
    {"Sorrel Dunmere", 10}, {"Hollis Frayne", 6}, {"Ysolde Marrick", 4}, {"Ivo Brannt", 2}, {"Lark Emberly", 0},
};

void fill(Highscoretable& table, const Defaultentry (&defaults)[Highscoreplaces])
{
    for (int k = 1; k <= Highscoreplaces; ++k) {
        table.place(k).setName(defaults[k - 1].name);
        table.place(k).Points = defaults[k - 1].points;
    }
}

}  // namespace

void Defaultprefs(Prefsdata& prefs)
{
    // setName leaves the slot's remaining bytes alone, so they must be cleared first; two default
    // tables are then equal byte for byte, as the merge compares them.
    std::memset(&prefs, 0, sizeof prefs);
    prefs.Startlevel = 1;
    prefs.Playtime = 0.0;
    prefs.Style = static_cast<std::int32_t>(Gamestyle::Arcade);
    fill(prefs.Arcadescores, Arcadedefaults);
    fill(prefs.Strategicscores, Strategicdefaults);
}

}  // namespace gyrell
