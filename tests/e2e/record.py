# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file of the end-to-end runs: a fresh record to start from, and the play time saved in one.
# Usage: record.py write <file> <sound> <music> <style>  (0 points at place 5 of both tables)
#        record.py playtime <file>                      (in days, as stored)
import struct
import sys


def table(names, points):
    return b''.join(struct.pack('<B120s3xi', len(n), n.encode('cp1252'), p) for n, p in zip(names, points))


if sys.argv[1] == 'write':
    sound, music, style = (int(v) for v in sys.argv[3:6])
    record = struct.pack('<BBBxid i', 0, sound, music, 1, 0.0, style)
    record += table(['Ann', 'Bo', 'Cy', 'Di', 'Ed'], [50, 40, 30, 20, 0])
    record += table(['Al', 'Bea', 'Cal', 'Dot', 'Eve'], [10, 6, 4, 2, 0])
    assert len(record) == 1300
    open(sys.argv[2], 'wb').write(record)
else:
    print(struct.unpack_from('<d', open(sys.argv[2], 'rb').read(), 8)[0])
