// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> UTF-8 for the names in the high-score tables, and the rule that tells the two apart.
#include "codepage.h"

#include <array>
#include <cstdint>

namespace gyrell {

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1. The undefined bytes keep their own number.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t toUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : char32_t{byte};
}

// The byte for a code point, or '?' when the code page has none.
char fromUnicode(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the sequence at `i`: its code point and how many bytes it takes. A broken sequence takes the
// continuation bytes that are there and comes back as not valid.
struct Sequence {
    char32_t c = 0;
    std::size_t taken = 1;
    bool valid = false;
};

Sequence decodeAt(std::string_view utf8, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // smallest code point allowed for this length, to refuse overlong forms
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    std::size_t taken = 1;
    while (taken < length && i + taken < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
        c = (c << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
        ++taken;
    }
    const bool valid = taken == length && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    return {c, taken, valid};
}

}  // namespace

bool Nameholds(char32_t c)
{
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        return false;
    return c == U'?' || fromUnicode(c) != '?';
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence s = decodeAt(utf8, i);
        i += s.taken;
        out += s.valid ? fromUnicode(s.c) : '?';
    }
    return out;
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const Sequence s = decodeAt(bytes, i);
        if (!s.valid) return false;
        i += s.taken;
    }
    return true;
}

std::string nameToUtf8(std::string_view stored)
{
    return isUtf8(stored) ? std::string(stored) : cp1252ToUtf8(stored);
}

std::string nameFromUtf8(std::string_view utf8)
{
    std::string cp1252, clean;
    bool held = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence s = decodeAt(utf8, i);
        const char byte = s.valid ? fromUnicode(s.c) : '?';
        held = held && s.valid && (byte != '?' || s.c == U'?');
        cp1252 += byte;
        if (s.valid) clean.append(utf8.substr(i, s.taken));
        else clean += '?';
        i += s.taken;
    }
    return held && (cp1252 == clean || !isUtf8(cp1252)) ? cp1252 : clean;
}

bool Nametakes(char32_t c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

std::size_t nameCut(std::string_view bytes, std::size_t capacity)
{
    if (bytes.size() <= capacity) return bytes.size();
    std::size_t n = capacity;
    if (isUtf8(bytes))
        while (n > 0 && isContinuation(static_cast<unsigned char>(bytes[n]))) --n;
    return n;
}

}  // namespace gyrell
