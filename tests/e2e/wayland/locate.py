#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the game's playfield in a screenshot, drawn at a whole scale, by the launcher ring of a reference
# picture (640x400 raw RGB) and compares the regions of the picture that no game changes.
# Prints "x y differing blocks row board left": the picture's top-left corner in screen pixels, the number
# of screen pixels in those regions that differ from the reference at that scale, the number of board cells
# that hold a block (whose middle is not the colour of an empty cell), the first row holding one, and
# fingerprints of the board's cells and of the "Blocks left" line. Exits 1 when the picture is not found.
# Usage: locate.py <screenshot.png> <reference.rgb> [scale]
import hashlib
import subprocess
import sys

WIDTH, HEIGHT = 640, 400
# The launcher ring's top and bottom rows, the colour-cycle legend and the title: the same in every game.
STATIC = [(0, 0, 400, 40), (0, 360, 400, 400), (400, 0, 640, 90)]
# The row that finds the picture: through the bottom launchers, which are all alike (and away from the
# ring cursor's first place at the top).
KEY_ROW = 375


def load_png(path):
    ppm = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), ppm[pos + 1:]


def scaled_row(ref, y, x0, x1, scale):
    row = ref[(y * WIDTH + x0) * 3:(y * WIDTH + x1) * 3]
    if scale == 1:
        return row
    return b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))


def main():
    width, height, shot = load_png(sys.argv[1])
    with open(sys.argv[2], "rb") as f:
        ref = f.read()
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    key = scaled_row(ref, KEY_ROW, 0, 400, scale)
    stride = width * 3
    for sy in range(height):
        row = shot[sy * stride:(sy + 1) * stride]
        at = row.find(key)
        while at >= 0 and at % 3:
            at = row.find(key, at + 1)
        if at < 0:
            continue
        x, y = at // 3, sy - KEY_ROW * scale
        if y < 0 or x + WIDTH * scale > width or y + HEIGHT * scale > height:
            continue
        differing = 0
        for (left, top, right, bottom) in STATIC:
            for py in range(top, bottom):
                want = scaled_row(ref, py, left, right, scale)
                for k in range(scale):
                    start = ((y + py * scale + k) * width + x + left * scale) * 3
                    got = shot[start:start + len(want)]
                    if got != want:
                        differing += sum(1 for i in range(0, len(want), 3) if got[i:i + 3] != want[i:i + 3])
        def middle(column, row):
            at = ((y + (30 + 20 * row) * scale) * width + x + (30 + 20 * column) * scale) * 3
            return shot[at:at + 3]
        # The corner cell is empty in every first board; its middle is the empty cell's colour.
        ry, rx = 30 + 20, 30 + 20
        empty = ref[(ry * WIDTH + rx) * 3:(ry * WIDTH + rx) * 3 + 3]
        cells = [middle(c, r) for r in range(1, 17) for c in range(1, 17)]
        blocks = sum(1 for m in cells if m != empty)
        row = next((r for r in range(1, 17) if any(middle(c, r) != empty for c in range(1, 17))), 0)
        left = b"".join(shot[((y + py * scale) * width + x + 440 * scale) * 3:((y + py * scale) * width + x + 560 * scale) * 3]
                        for py in range(162, 178))
        print(x, y, differing, blocks, row, hashlib.md5(b"".join(cells)).hexdigest()[:12],
              hashlib.md5(left).hexdigest()[:12])
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
