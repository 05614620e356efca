// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 names to UTF-8 and back.
#include "codepage.h"

#include <gtest/gtest.h>

namespace gyrell {
namespace {

TEST(Codepage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Codepage, ConvertsTheBytesToTheirCharacters)
{
    const struct {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"Odo Pellwick", "Odo Pellwick"},
        {"J\xFCrgen", "J\u00FCrgen"},
        {"\x80 5", "\u20AC 5"},
        {"\x9F", "\u0178"},
        {"\x8A\x9A", "\u0160\u0161"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // undefined bytes keep their number
        {"\xA0\xFF", "\u00A0\u00FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Codepage, WritesAQuestionMarkForWhatTheCodePageCannotHold)
{
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\u65E5\u672C", "??"},
        {"a\U0001F600b", "a?b"},
        {"\u0080", "?"},           // a C1 control whose byte is taken by the euro sign
        {"\xC3", "?"},             // cut short
        {"\xC3(", "?("},
        {"\xE2\x82", "?"},
        {"\xC0\xAF", "??"},        // overlong
        {"\xED\xA0\x80", "?"},     // a surrogate
        {"\xF4\x90\x80\x80", "?"}, // beyond U+10FFFF
        {"\xFF", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

// What the name entry lets in: every character the code page holds, and no control character.
TEST(Codepage, ANameHoldsPrintableCodePageCharactersOnly)
{
    const struct {
        char32_t c;
        bool holds;
    } cases[] = {
        {U'\0', false}, {U'\t', false}, {U'\n', false}, {0x1B, false}, {0x1F, false}, {U' ', true},
        {U'?', true},    {U'~', true},    {0x7F, false},   {0x81, false}, {0x9F, false}, {0xA0, true},
        {0xFF, true},    {0x20AC, true},  {0x0152, true},  {0x0100, false}, {0x0412, false}, {0x1F600, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nameholds(c.c), c.holds) << std::hex << static_cast<unsigned>(c.c);
}

}  // namespace
}  // namespace gyrell
