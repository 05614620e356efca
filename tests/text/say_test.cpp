// SPDX-License-Identifier: GPL-3.0-or-later
// The translator door of the plain rooms: English without a catalogue, placeholders filled once, and plural
// numbers past an int that still choose their form and keep their digits.
#include "say.h"

#include <gtest/gtest.h>

#include <string>

namespace gyrell {
namespace {

int lastN = 0;

// Numbers in the form a language with "one" for 1, 21, 31 … would pick.
std::string oneOrMany(const char*, const char* source, const char*, int n)
{
    lastN = n;
    if (n == -1) return std::string("[") + source + "]";
    return n % 10 == 1 && n % 100 != 11 ? "[one %n]" : "[many %n]";
}

TEST(Say, englishIsTheSourceWithItsNumber)
{
    setTranslator(nullptr);
    EXPECT_FALSE(translating());
    EXPECT_EQ(say("Words", "clear path"), "clear path");
    EXPECT_EQ(say("Words", "%n seconds", nullptr, 10), "10 seconds");
    EXPECT_EQ(say("Game", "%n point bonus!", nullptr, 9'000'000'000LL), "9000000000 point bonus!");
    EXPECT_EQ(say("Game", "%n point bonus for blocks remaining!", nullptr, -3), "-3 point bonus for blocks remaining!");
}

TEST(Say, aTranslatorIsAskedAndEachChangeIsATellableGeneration)
{
    const unsigned before = languageGeneration();
    setTranslator(&oneOrMany);
    EXPECT_TRUE(translating());
    EXPECT_NE(languageGeneration(), before);
    EXPECT_EQ(say("Words", "clear path"), "[clear path]");
    EXPECT_EQ(say("Words", "%n blocks", nullptr, 21), "[one 21]");
    // Past an int the form is the one for the same last digits, and the number is written whole.
    EXPECT_EQ(say("Game", "%n point bonus!", nullptr, 4'294'967'301LL), "[one 4294967301]");
    EXPECT_LT(lastN, 2'000'000);
    EXPECT_EQ(say("Game", "%n point bonus!", nullptr, 4'294'967'311LL), "[many 4294967311]");
    // A count from a hand-edited record may be negative: its digits stay, its sign too.
    EXPECT_EQ(say("Game", "%n point bonus!", nullptr, -21), "[one -21]");
    setTranslator(nullptr);
}

TEST(Fill, placeholdersAreFilledInOnePassWhereverTheyStand)
{
    const struct {
        const char* pattern;
        std::string out;
    } cases[] = {
        {"hits %1 at %2, it turns %3", "hits red at row 4, it turns %2"},
        {"%3 ← %1", "%2 ← red"},
        {"%1: %2 '%3'\nTry '%1 --help'", "red: row 4 '%2'\nTry 'red --help'"},
        {"100%", "100%"},
        {"%9 stays, %0 too", "%9 stays, %0 too"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fill(c.pattern, {"red", "row 4", "%2"}), c.out) << c.pattern;
}

}  // namespace
}  // namespace gyrell
