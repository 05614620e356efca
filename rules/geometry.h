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
