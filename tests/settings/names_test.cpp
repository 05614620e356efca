// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any script through the entry's encoding, the record's slot, the file, a reload and two copies'
// merge; older Windows-1252 files read and kept as they were.
#include "codepage.h"
#include "configfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace gyrell {
namespace {

using testing::ConfigfileTest;
using testing::bytesOf;
using testing::garbageInEveryGap;

const struct {
    const char* typed;   // UTF-8, as the entry hands it over
    const char* stored;  // the slot's bytes
} Names[] = {
    {"Ann", "Ann"},
    {"Дмитрий", "Дмитрий"},
    {"Ελένη", "Ελένη"},
    {"Łukasz Żółć", "Łukasz Żółć"},
    {"İsmail Çağrı", "İsmail Çağrı"},
    {"李小龍", "李小龍"},
    {"Zoë 🎮", "Zoë 🎮"},
    {"Jürgen", "J\xFCrgen"},                  // Windows-1252 holds it: written as the game always wrote it
    {"Ã©", "\xC3\x83\xC2\xA9"},               // its Windows-1252 bytes would read back as "é"
    {"€ ‚ƒ„…", "\x80 \x82\x83\x84\x85"},
};

TEST(Names, ATypedNameIsStoredByOneRuleAndReadsBackAsTyped)
{
    for (const auto& n : Names) {
        EXPECT_EQ(nameFromUtf8(n.typed), n.stored) << n.typed;
        EXPECT_EQ(nameToUtf8(n.stored), n.typed) << n.typed;
    }
    EXPECT_EQ(nameFromUtf8("a\xC3(\xFF"), "a?(?");  // malformed input
}

// Valid UTF-8 is read as UTF-8; anything else is an older file's Windows-1252.
TEST(Names, StoredBytesAreUtf8WhenTheyAreValidUtf8)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"J\xFCrgen", "Jürgen"},
        {"\xC3\xA9", "é"},                  // valid UTF-8 wins
        {"\xC3", "Ã"},                      // cut short
        {"\xC0\xAF", "À¯"},                 // overlong
        {"\xED\xA0\x80", "í\u00A0€"},       // a surrogate
        {"\xF4\x90\x80\x80", "ô\u0090€€"},  // beyond U+10FFFF
        {"\xF0\x9F\x8E\xAE", "🎮"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameToUtf8(c.stored), c.shown) << c.stored;
}

TEST(Names, TheEntryTakesPrintableCharactersOfEveryScript)
{
    const struct {
        char32_t c;
        bool takes;
    } cases[] = {
        {U'\0', false}, {U'\t', false}, {0x1F, false}, {U' ', true},     {0x7F, false},   {0x80, false},
        {0x9F, false},  {0xA0, true},   {0x0412, true}, {0x0130, true},  {0x674E, true},  {0x0301, true},
        {0x1F3AE, true}, {0xD800, false}, {0xDFFF, false}, {0x110000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nametakes(c.c), c.takes) << std::hex << static_cast<unsigned>(c.c);
}

// The length byte counts bytes; a UTF-8 name is cut before the sequence that would cross the end.
TEST(Names, TheSlotCutsAUtf8NameAtACharacterBoundary)
{
    std::string two = "a";
    for (int i = 0; i < 60; ++i) two += "Д";        // 121 bytes, the last letter crossing 120
    const std::string four = std::string(118, 'a') + "🎮";  // 122
    const std::string three = std::string(119, 'a') + "李";  // 122
    const std::string cp1252 = std::string(119, 'a') + "\xFC\xFC";
    const struct {
        std::string bytes;
        std::size_t kept;
    } cases[] = {{two, 119}, {four, 118}, {three, 119}, {cp1252, 120}, {std::string(120, 'x'), 120}};
    for (const auto& c : cases) {
        Highscoreentry entry{};
        entry.setName(c.bytes);
        EXPECT_EQ(entry.Namelength, c.kept);
        EXPECT_EQ(entry.name(), std::string_view(c.bytes).substr(0, c.kept));
    }
}

// Through the file and a second copy of the game that saves in between: each name arrives as typed.
TEST_F(ConfigfileTest, NamesOfEveryScriptSurviveSaveReloadAndTheOtherCopysMerge)
{
    for (const auto& n : Names) {
        std::remove(dir.path("gyrell.cfg").c_str());
        Configfile mine{dir.path("gyrell.cfg"), ops}, other{dir.path("gyrell.cfg"), ops};
        Prefsdata my{}, theirs{};
        mine.Loadprefs(my);
        mine.Saveprefs(my);
        other.Loadprefs(theirs);
        mine.Loadprefs(my);

        theirs.Arcadescores.place(1).setName("Other");
        theirs.Arcadescores.place(1).Points = 800;
        other.Saveprefs(theirs);
        my.Arcadescores.place(1).setName(nameFromUtf8(n.typed));
        my.Arcadescores.place(1).Points = 900;
        mine.Saveprefs(my);

        Prefsdata reloaded{};
        Configfile{dir.path("gyrell.cfg"), ops}.Loadprefs(reloaded);
        EXPECT_EQ(nameToUtf8(reloaded.Arcadescores.place(1).name()), n.typed);
        EXPECT_EQ(reloaded.Arcadescores.place(1).Points, 900);
        EXPECT_EQ(reloaded.Arcadescores.place(2).name(), "Other");
    }
}

// A file an older version wrote with "Jürgen" in Windows-1252 shows the name, and a save that changes
// nothing leaves every byte of it.
TEST_F(ConfigfileTest, AnOldWindows1252FileReadsAsBeforeAndSavesUnchanged)
{
    std::string old = garbageInEveryGap();
    old[20] = 6;
    old.replace(21, 6, "J\xFCrgen");
    dir.write("gyrell.cfg", old);
    ASSERT_TRUE(file.Loadprefs(prefs));
    EXPECT_EQ(nameToUtf8(prefs.Arcadescores.place(1).name()), "Jürgen");
    file.Saveprefs(prefs);
    EXPECT_EQ(stored(), old);
    EXPECT_EQ(bytesOf(prefs), old);
}

}  // namespace
}  // namespace gyrell
