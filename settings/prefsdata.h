// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record kept between runs, laid out byte for byte as it is stored in gyrell.cfg.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gyrell {

enum class Gamestyle : std::int32_t { Arcade = 0, Strategic = 1 };

inline constexpr std::size_t Namecapacity = 120;
inline constexpr int Highscoreplaces = 5;

// Packed to 4 so that the double at offset 8 does not pad the record to 1304 bytes.
#pragma pack(push, 4)

struct Highscoreentry {
    std::uint8_t Namelength;          // bytes, 0..120 as written by the game; a hand-edited file may hold more
    char Name[Namecapacity];          // UTF-8, or Windows-1252 in older files; bytes past the length mean nothing
    std::uint8_t Gap[3];
    std::int32_t Points;

    // The stored name, never reaching past the slot whatever the length byte says.
    std::string_view name() const;
    // Writes only the length byte and the characters (cut to 120 bytes, never inside a UTF-8 sequence);
    // the rest of the slot is kept.
    void setName(std::string_view bytes);
};

struct Highscoretable {
    Highscoreentry Entries[Highscoreplaces];   // place 1 first

    Highscoreentry& place(int k) { return Entries[k - 1]; }
    const Highscoreentry& place(int k) const { return Entries[k - 1]; }
};

struct Prefsdata {
    std::uint8_t Training;
    std::uint8_t Sound;
    std::uint8_t Music;
    std::uint8_t Gap;
    std::int32_t Startlevel;
    double Playtime;                  // days
    std::int32_t Style;               // a Gamestyle; a hand-edited file may hold any value
    Highscoretable Arcadescores;
    Highscoretable Strategicscores;

    bool training() const { return Training != 0; }
    // The only ways to ask the style. Any other stored value plays as neither: its blocks fly and score
    // as in strategy and it keeps the strategic table, but no level ever advances and no queue is shown.
    bool arcade() const { return Style == static_cast<std::int32_t>(Gamestyle::Arcade); }
    bool strategic() const { return Style == static_cast<std::int32_t>(Gamestyle::Strategic); }
    // Arcadescores for style 0, Strategicscores for any other value.
    Highscoretable& tableFor(std::int32_t style) { return style == 0 ? Arcadescores : Strategicscores; }
    const Highscoretable& tableFor(std::int32_t style) const { return style == 0 ? Arcadescores : Strategicscores; }
    Highscoretable& currentTable() { return tableFor(Style); }
    const Highscoretable& currentTable() const { return tableFor(Style); }
};

#pragma pack(pop)

inline constexpr std::size_t Prefsdatasize = 1300;

static_assert(std::endian::native == std::endian::little, "the record is stored little-endian as it lies in memory");
static_assert(sizeof(Highscoreentry) == 128);
static_assert(offsetof(Highscoreentry, Name) == 1);
static_assert(offsetof(Highscoreentry, Gap) == 121);
static_assert(offsetof(Highscoreentry, Points) == 124);
static_assert(sizeof(Highscoretable) == 640);
static_assert(sizeof(Prefsdata) == Prefsdatasize);
static_assert(offsetof(Prefsdata, Training) == 0);
static_assert(offsetof(Prefsdata, Sound) == 1);
static_assert(offsetof(Prefsdata, Music) == 2);
static_assert(offsetof(Prefsdata, Startlevel) == 4);
static_assert(offsetof(Prefsdata, Playtime) == 8);
static_assert(offsetof(Prefsdata, Style) == 16);
static_assert(offsetof(Prefsdata, Arcadescores) == 20);
static_assert(offsetof(Prefsdata, Strategicscores) == 660);

// Fills the record with the built-in defaults: every byte 0, then the few named fields.
void Defaultprefs(Prefsdata& prefs);

}  // namespace gyrell
