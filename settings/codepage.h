// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the Windows-1252 bytes stored in high-score names and the UTF-8 text the window shows.
#pragma once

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

}  // namespace gyrell
