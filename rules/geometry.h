// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything stands on the playfield picture: shared by the press mapping, the drawing, the art,
// the accessible extents and the keyboard cursor, so that they can never disagree.
#pragma once

#include "grid.h"

namespace gyrell {

inline constexpr int Ringorigin = 20;   // picture pixel of cell (0, 0)'s top-left corner
inline constexpr int Cellsize = 20;

// The picture, in the game's own pixels; every other scale rounds these (draw/art/scale.h).
inline constexpr int Picturewidth = 640;
inline constexpr int Pictureheight = 400;
inline constexpr int Ringcells = 18;                                   // cells across the ring, launchers included
inline constexpr int Boardend = Ringorigin + Ringcells * Cellsize;    // first pixel past the ring

// The colour-cycle strip: eleven tiles in a row, level with the ring's top row.
inline constexpr int Legendleft = 400;
inline constexpr int Legendtop = Ringorigin;
inline constexpr int Legendtiles = 11;

// The title above the status panel, and the panel's black plate with its rim, right and bottom exclusive.
inline constexpr int Titleleft = 400, Titletop = 44, Titleright = 621, Titlebottom = 78;
inline constexpr int Panelleft = 401, Paneltop = 81, Panelright = 621, Panelbottom = 381;

// The panel's rows are cells from y 100 down: text lines, the "Next block" tile and the queue column's slots
// 1..11 all sit on them, so the queue slot k shares row k with whatever line stands there.
inline constexpr int Panelrowtop = 100;
inline constexpr int Textleft = 420;          // left edge of a text line's band
inline constexpr int Textinset = 2;           // the text's origin inside its band
inline constexpr int Nextblockleft = 520;     // the "Next block" tile, on row 1
inline constexpr int Queueleft = 600;         // the queue column, one cell wide
inline constexpr int Textright = Queueleft + Cellsize;   // a line runs under the column to its right edge
inline constexpr int Messageright = Queueleft;           // the bonus message stops at the column
inline constexpr int Bandheight = Cellsize - 1;          // a line's band leaves its row's last pixel row be

// The panel row of each line top to bottom: score, next block, mode, blocks left, level, target, a gap, five
// high scores, a gap, the bonus message.
inline constexpr int Panellinerows[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13};

inline constexpr int panelRowTop(int row) { return Panelrowtop + Cellsize * row; }
inline constexpr int panelLineTop(int line) { return panelRowTop(Panellinerows[line]); }

inline constexpr int cellLeft(int column) { return Ringorigin + Cellsize * column; }
inline constexpr int cellTop(int row) { return Ringorigin + Cellsize * row; }

// The cell under a picture pixel. Integer division truncates toward zero, so the pixels just left of and
// above the ring map to 0 too; pixels off the board give cells off it.
inline constexpr Cellpos pictureCell(int x, int y) { return {(x - Ringorigin) / Cellsize, (y - Ringorigin) / Cellsize}; }

}  // namespace gyrell
