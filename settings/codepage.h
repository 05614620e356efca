// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the bytes stored in high-score names (UTF-8, or Windows-1252 in older files) and the
// UTF-8 text the window shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gyrell {

// Every byte maps to one character. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 controls of the same number, so that a name read from a file converts back unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

// Whether a high-score name can hold the character: Windows-1252 has it, and it is no control character
// (a tab, a newline, an escape would be stored raw and drawn as boxes).
bool Nameholds(char32_t c);

// A character Windows-1252 cannot hold, and every malformed UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view bytes);

// A stored name as text: valid UTF-8 is read as UTF-8, anything else as Windows-1252, which is what every
// older file holds. Valid UTF-8 wins even where both readings would do ("\xC3\xA9" is "\u00E9", never
// "\u00C3\u00A9"): a Windows-1252 name seldom forms valid UTF-8 by chance, and ASCII reads the same either way.
std::string nameToUtf8(std::string_view stored);

// A typed name as it is stored. A name Windows-1252 can hold keeps that byte a character, as the game always
// wrote it, so that older copies of the game read it too; any other name is stored as UTF-8. So is a
// Windows-1252 name whose bytes would read back as UTF-8, so that every name reads back as it was typed.
// Malformed UTF-8 becomes "?".
std::string nameFromUtf8(std::string_view utf8);

// Whether the name entry takes the character: anything printable in any script, no control character
// (a tab, a newline, an escape would be stored raw and drawn as boxes), no lone surrogate.
bool Nametakes(char32_t c);

// How many of the bytes fit in `capacity` without cutting a UTF-8 sequence in two. A name that is not
// valid UTF-8 is Windows-1252, one byte a character, and is cut at the capacity.
std::size_t nameCut(std::string_view bytes, std::size_t capacity);

}  // namespace gyrell
