// SPDX-License-Identifier: GPL-3.0-or-later
// The one rounding rule from picture pixels (the game's 640 by 400) to device pixels at any scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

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
          cell_(std::max(20, static_cast<int>(std::floor(20 * factor + 1e-6)))),
          unit_(std::max(1, static_cast<int>(std::lround(factor)))),
          textLeft_(at(420)), queueLeft_(at(600)), panelTop_(at(100))
    {
    }

    double factor() const { return factor_; }
    bool isOne() const { return cell_ == 20 && at(640) == 640 && at(400) == 400; }
    // Device pixels per picture pixel for lines and edges: thin lines stay whole pixels.
    int unit() const { return unit_; }
    int cell() const { return cell_; }

    // Any picture coordinate that is not counted in cells.
    int at(double picture) const { return static_cast<int>(std::lround(picture * factor_)); }
    QSize pictureSize() const { return {at(640), at(400)}; }

    // Board cell (column, row), 0 to 17 each, and the square of device pixels it covers.
    int cellLeft(int column) const { return cell_ + cell_ * column; }
    int cellTop(int row) const { return cell_ + cell_ * row; }
    QRect cellRect(int column, int row) const { return {cellLeft(column), cellTop(row), cell_, cell_}; }
    int boardEnd() const { return cellLeft(18); }
    // The device pixel of a tile that shows its face's exact colour (tile pixel (10, 10) at 1).
    int faceCentre() const { return cell_ * 21 / 40; }

    // The status panel: the eleven lines and the message line (k = 0 to 13 in steps of the 20-pixel
    // rows from picture y 100), the queue column and the "Next block" tile, all on the same cell rows.
    // Asked several times a tick, so rounded once.
    int textLeft() const { return textLeft_; }
    int textRight() const { return queueLeft() + cell_; }
    int messageRight() const { return queueLeft(); }
    int panelRow(int k) const { return panelTop_ + cell_ * k; }
    int bandHeight() const { return cell_ - unit_; }
    int textInset() const { return at(2); }
    int queueLeft() const { return queueLeft_; }
    QPoint nextTile() const { return {at(520), panelRow(1)}; }
    // Colour-cycle legend tile k (0 to 10).
    QPoint legendTile(int k) const { return {at(400) + cell_ * k, cell_}; }

    // The picture pixel under a device pixel, and back a device pixel inside a picture pixel; on the
    // board through the cells, so that a press lands in the cell drawn under it.
    QPoint toPicture(QPoint device) const { return {pictureAxis(device.x()), pictureAxis(device.y())}; }
    QPoint toDevice(QPoint picture) const { return {deviceAxis(picture.x()), deviceAxis(picture.y())}; }

    bool operator==(const Scale& other) const { return factor_ == other.factor_; }

private:
    int pictureAxis(int device) const
    {
        if (device >= cell_ && device < boardEnd()) {
            const int inside = device - cell_;
            return 20 + 20 * (inside / cell_) + ((inside % cell_) * 2 + 1) * 20 / (2 * cell_);
        }
        const int picture = static_cast<int>(std::floor((device + 0.5) / factor_));
        // The frame next to the board stays frame, whatever the rounding of the cells left over.
        return device < cell_ ? std::min(picture, 19) : std::max(picture, 380);
    }
    int deviceAxis(int picture) const
    {
        if (picture >= 20 && picture < 380) {
            const int inside = picture - 20;
            return cell_ + cell_ * (inside / 20) + ((inside % 20) * 2 + 1) * cell_ / 40;
        }
        const int device = static_cast<int>(std::floor((picture + 0.5) * factor_));
        return picture < 20 ? std::min(device, cell_ - 1) : std::max(device, boardEnd());
    }

    double factor_;
    int cell_;
    int unit_;
    int textLeft_;
    int queueLeft_;
    int panelTop_;
};

}  // namespace gyrell
