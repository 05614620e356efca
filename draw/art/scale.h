// SPDX-License-Identifier: GPL-3.0-or-later
// The one rounding rule from picture pixels (the game's 640 by 400) to device pixels at any scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace gyrell {

// Cells, tiles and queue slots are whole squares of `cell` device pixels laid edge to edge from a corner
// rounded once, so every cell has the same pixels as every other; every other coordinate is rounded on
// its own with `at`. The cell is rounded down, so that a row of cells never runs past what it stands for
// at a fractional scale (18 cells end inside the board's frame, 14 rows inside the panel). At a factor of
// 1 every value is the picture pixel itself.
class Scale {
public:
    explicit Scale(double factor = 1.0)
        : factor_(factor),
          cell_(std::max(Cellsize, static_cast<int>(std::floor(Cellsize * factor + 1e-6)))),
          unit_(std::max(1, static_cast<int>(std::lround(factor)))),
          textLeft_(at(Textleft)), queueLeft_(at(Queueleft)), panelTop_(at(Panelrowtop))
    {
    }

    double factor() const { return factor_; }
    bool isOne() const
    {
        return cell_ == Cellsize && at(Picturewidth) == Picturewidth && at(Pictureheight) == Pictureheight;
    }
    // Device pixels per picture pixel for lines and edges: thin lines stay whole pixels.
    int unit() const { return unit_; }
    int cell() const { return cell_; }

    // Any picture coordinate that is not counted in cells.
    int at(double picture) const { return static_cast<int>(std::lround(picture * factor_)); }
    QSize pictureSize() const { return {at(Picturewidth), at(Pictureheight)}; }

    // Board cell (column, row), 0 to 17 each, and the square of device pixels it covers. The ring's origin
    // is a whole number of cells, so it is counted in cells too.
    int cellLeft(int column) const { return origin() + cell_ * column; }
    int cellTop(int row) const { return origin() + cell_ * row; }
    QRect cellRect(int column, int row) const { return {cellLeft(column), cellTop(row), cell_, cell_}; }
    int boardEnd() const { return cellLeft(Ringcells); }
    // The device pixel of a tile that shows its face's exact colour (tile pixel (10, 10) at 1).
    int faceCentre() const { return cell_ * 21 / 40; }

    // The status panel: the eleven lines and the message line (k = 0 to 13 in steps of the 20-pixel
    // rows from picture y 100), the queue column and the "Next block" tile, all on the same cell rows.
    // Asked several times a tick, so rounded once.
    int textLeft() const { return textLeft_; }
    int textRight() const { return queueLeft() + cell_; }
    int messageRight() const { return queueLeft(); }
    int panelRow(int k) const { return panelTop_ + cell_ * k; }
    // The top of panel line `line` (0 to 11, as in Panellinerows).
    int panelLineTop(int line) const { return panelRow(Panellinerows[line]); }
    int bandHeight() const { return cell_ - unit_; }
    int textInset() const { return at(Textinset); }
    int queueLeft() const { return queueLeft_; }
    QPoint nextTile() const { return {at(Nextblockleft), panelRow(1)}; }
    // Colour-cycle legend tile k (0 to 10), on the ring's top row.
    QPoint legendTile(int k) const { return {at(Legendleft) + cell_ * k, cellTop(0)}; }

    // The picture pixel under a device pixel, and back a device pixel inside a picture pixel; on the
    // board through the cells, so that a press lands in the cell drawn under it.
    QPoint toPicture(QPoint device) const { return {pictureAxis(device.x()), pictureAxis(device.y())}; }
    QPoint toDevice(QPoint picture) const { return {deviceAxis(picture.x()), deviceAxis(picture.y())}; }

    bool operator==(const Scale& other) const { return factor_ == other.factor_; }

private:
    static_assert(Ringorigin % Cellsize == 0 && Legendtop == Ringorigin);
    int origin() const { return cell_ * (Ringorigin / Cellsize); }

    int pictureAxis(int device) const
    {
        if (device >= origin() && device < boardEnd()) {
            const int inside = device - origin();
            return Ringorigin + Cellsize * (inside / cell_) + ((inside % cell_) * 2 + 1) * Cellsize / (2 * cell_);
        }
        const int picture = static_cast<int>(std::floor((device + 0.5) / factor_));
        // The frame next to the board stays frame, whatever the rounding of the cells left over.
        return device < origin() ? std::min(picture, Ringorigin - 1) : std::max(picture, Boardend);
    }
    int deviceAxis(int picture) const
    {
        if (picture >= Ringorigin && picture < Boardend) {
            const int inside = picture - Ringorigin;
            return origin() + cell_ * (inside / Cellsize) + ((inside % Cellsize) * 2 + 1) * cell_ / (2 * Cellsize);
        }
        const int device = static_cast<int>(std::floor((picture + 0.5) * factor_));
        return picture < Ringorigin ? std::min(device, origin() - 1) : std::max(device, boardEnd());
    }

    double factor_;
    int cell_;
    int unit_;
    int textLeft_;
    int queueLeft_;
    int panelTop_;
};

}  // namespace gyrell
