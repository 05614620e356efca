// SPDX-License-Identifier: GPL-3.0-or-later
// The 18 by 18 board of cell codes, launcher ring included, and a picture form for tests and bug reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gyrell {

using Cell = std::int8_t;

// Cell codes. 1..6 are the colours, in the order a hit cycles them.
namespace Code {
inline constexpr Cell Empty = 0;
inline constexpr Cell Firstcolour = 1;
inline constexpr Cell Lastcolour = 6;
inline constexpr Cell Vanish1 = 7;      // first of five vanishing frames
inline constexpr Cell Vanish5 = 11;
inline constexpr Cell Emptytile = 13;   // the tile drawn for empty cells; never stored
inline constexpr Cell Flash1 = 14;      // launcher just pressed
inline constexpr Cell Flash2 = 15;
inline constexpr Cell Launcher = 16;    // launcher at rest
}  // namespace Code

inline constexpr int Gridsize = 18;
inline constexpr int Firstinterior = 1;
inline constexpr int Lastinterior = 16;

inline constexpr bool isColour(int code) { return code >= Code::Firstcolour && code <= Code::Lastcolour; }
// The colour a hit turns a block into: the next of the cycle, orange round to green.
inline constexpr Cell nextColour(Cell code)
{
    return code >= Code::Lastcolour ? Code::Firstcolour : static_cast<Cell>(code + 1);
}
inline constexpr bool isInterior(int c, int r)
{
    return c >= Firstinterior && c <= Lastinterior && r >= Firstinterior && r <= Lastinterior;
}
inline constexpr bool isBorder(int c, int r)
{
    return ((c == 0 || c == Gridsize - 1) && r >= 0 && r < Gridsize) ||
           ((r == 0 || r == Gridsize - 1) && c >= 0 && c < Gridsize);
}

struct Cellpos {
    int column;
    int row;
    bool operator==(const Cellpos&) const = default;
};

// Stored column by column, so a cell's linear index is column * 18 + row.
struct Grid {
    std::array<Cell, Gridsize * Gridsize> Cells{};

    Cell& operator()(int column, int row) { return Cells[column * Gridsize + row]; }
    Cell operator()(int column, int row) const { return Cells[column * Gridsize + row]; }
    bool operator==(const Grid&) const = default;

    // Puts a resting launcher on every cell of the ring around the interior.
    void layRing();

    // Picture form: one line per row, one character per column.
    // '.' empty, '1'..'9' as is, 'a' 10, 'b' 11, 'c' 12, 'd' 13, 'e' 14, 'f' 15, '#' 16.
    // Blank lines and spaces are ignored. 16 lines of 16 give the interior inside a resting launcher ring;
    // 18 lines of 18 give the whole board.
    static Grid fromPicture(std::string_view picture);
    std::string toPicture() const;   // the whole board, 18 lines of 18
};

// The interior cells that hold anything: blocks, the block in flight and vanishing frames.
int occupiedInterior(const Grid& grid);

}  // namespace gyrell
