// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in defaults, checked byte for byte against the stored layout.
#include "prefsdata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace gyrell {
namespace {

// Builds the expected default record by hand from byte offsets and compares it with what the code
// under test fills in, then reads names back through the entries. A table entry takes 128 bytes: a
// length byte, the characters, and the points in the last four bytes, lowest byte first. Bytes not
// set here are expected to be zero, gaps included.
void putName(std::string& bytes, std::size_t offset, const std::string& name, std::int32_t points)
{
    bytes[offset] = static_cast<char>(name.size());
    bytes.replace(offset + 1, name.size(), name);
    for (int i = 0; i < 4; ++i)
        bytes[offset + 124 + i] = static_cast<char>((points >> (8 * i)) & 0xFF);
}

std::string expectedDefaults()
{
    std::string bytes(Prefsdatasize, '\0');
    bytes[4] = 1;  // Startlevel
    const char* arcade[] = {"Odo Pellwick", "Mira Stoane", "Tam Hirsk", "Wendel Oakhurst", "Petra Quillan"};
    const std::int32_t arcadePoints[] = {50, 50, 30, 10, 0};
    const char* strategic[] = {"Sorrel Dunmere", "Hollis Frayne", "Ysolde Marrick", "Ivo Brannt", "Lark Emberly"};
    const std::int32_t strategicPoints[] = {10, 6, 4, 2, 0};
    // Five entries of 128 bytes from offset 20 end at 660, where the second table starts.
    for (std::size_t k = 0; k < 5; ++k) {
        putName(bytes, 20 + 128 * k, arcade[k], arcadePoints[k]);
        putName(bytes, 660 + 128 * k, strategic[k], strategicPoints[k]);
    }
    return bytes;
}

std::string bytesOf(const Prefsdata& prefs) { return {reinterpret_cast<const char*>(&prefs), sizeof prefs}; }

TEST(Defaultprefs, FillsEveryByteAsTheStoredLayoutSays)
{
    Prefsdata prefs;
    std::memset(&prefs, 0x5A, sizeof prefs);  // nothing may survive from before
    Defaultprefs(prefs);
    const std::string bytes = bytesOf(prefs);
    EXPECT_EQ(bytes, expectedDefaults());
    // The explicit length is needed because a string built from the literal alone would end at its
    // first zero byte.
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x01\0\0\0", 4));
    // The first entry's points lie at 20 + 124 = 144, and 50 is 0x32.
    EXPECT_EQ(bytes.substr(144, 4), std::string("\x32\0\0\0", 4));
}

TEST(Defaultprefs, StoresNamesAsALengthByteAndTheCharacters)
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    // Places count from 1, so place 4 is the entry at index 3 in the expected list.
    EXPECT_EQ(prefs.Arcadescores.place(4).Namelength, 15);
    EXPECT_EQ(prefs.Arcadescores.place(4).name(), "Wendel Oakhurst");
    EXPECT_EQ(prefs.Strategicscores.place(5).name(), "Lark Emberly");
    EXPECT_EQ(prefs.Strategicscores.place(1).Points, 10);
}

TEST(Highscoreentry, ReadsAnOverlongLengthByteAsTheWholeSlotAndNoFurther)
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    prefs.Arcadescores.place(1).Namelength = 255;
    EXPECT_EQ(prefs.Arcadescores.place(1).name().size(), Namecapacity);
    // Equal addresses show that the name is a view into the record, not a copy, so it must not
    // outlive the record.
    EXPECT_EQ(prefs.Arcadescores.place(1).name().data(), prefs.Arcadescores.place(1).Name);
}

}  // namespace
}  // namespace gyrell
