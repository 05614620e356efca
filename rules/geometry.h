// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board stands on the playfield picture: shared by the press mapping, the drawing and the
// keyboard cursor, so that they can never disagree.
#pragma once

namespace gyrell {

inline constexpr int Ringorigin = 20;   // picture pixel of cell (0, 0)'s top-left corner
inline constexpr int Cellsize = 20;

inline constexpr int cellLeft(int column) { return Ringorigin + Cellsize * column; }
inline constexpr int cellTop(int row) { return Ringorigin + Cellsize * row; }

}  // namespace gyrell

#include "grid.h"

namespace gyrell {

// The cell under a picture pixel. Integer division truncates toward zero, so the pixels just left of and
// above the ring map to 0 too; pixels off the board give cells off it.
inline constexpr Cellpos pictureCell(int x, int y) { return {(x - Ringorigin) / Cellsize, (y - Ringorigin) / Cellsize}; }

}  // namespace gyrell
