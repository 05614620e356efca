#!/usr/bin/env python3
"""Writes the small seed files the fuzz targets start from; run by hand after changing it."""
import math
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def put(folder, name, data):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    with open(os.path.join(here, folder, name), "wb") as f:
        f.write(data)


# --- gyrell.cfg: the 1300-byte record ---------------------------------------------------------------
def entry(name, points, length=None):
    n = name[:120]
    slot = bytes([len(n) if length is None else length]) + n + bytes(120 - len(n))
    return slot + b"\0\0\0" + struct.pack("<i", points)


def record(training=0, sound=1, music=1, startlevel=1, playtime=0.0, style=0, names=None, length=None):
    head = struct.pack("<BBBBi d i", training, sound, music, 0, startlevel, playtime, style)
    names = names or [b"Anna", b"Bob", b"", b"Caf\xe9", b"Zo\x81"]
    table = b"".join(entry(n, 1000 - 100 * i, length) for i, n in enumerate(names))
    return head + table + table


put("settings", "defaults.cfg", record())
put("settings", "short.cfg", record()[:100])
put("settings", "longer.cfg", record(style=1) + b"tail")
put("settings", "overlong-names.cfg", record(length=255, names=[b"\xff" * 120] * 5))
put("settings", "odd-values.cfg", record(training=7, startlevel=-5, playtime=float("nan"), style=12345))

# --- wave effects ------------------------------------------------------------------------------------
def wav(fmt_tag, channels, rate, bits, data, extra_fmt=b"", chunks=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits) + extra_fmt
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + chunks + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


tone16 = b"".join(struct.pack("<h", int(8000 * math.sin(i / 3))) for i in range(16))
put("wave", "pcm16-mono.wav", wav(1, 1, 44100, 16, tone16))
put("wave", "pcm8-stereo-11025.wav", wav(1, 2, 11025, 8, bytes(range(100, 132))))
put("wave", "float32.wav", wav(3, 1, 48000, 32, b"".join(struct.pack("<f", v) for v in (0.0, 0.5, -0.5, 1.5))))
put("wave", "pcm24.wav", wav(1, 1, 22050, 24, bytes(24)))
put("wave", "mulaw.wav", wav(7, 1, 8000, 8, bytes(range(0, 256, 16))))
put("wave", "header-only.wav", wav(1, 1, 44100, 16, b""))
put("wave", "one-hertz.wav", wav(1, 1, 1, 16, tone16[:8]))
put("wave", "list-chunk.wav", wav(1, 1, 44100, 16, tone16, chunks=b"LIST" + struct.pack("<I", 4) + b"INFO"))
ext = struct.pack("<HHI", 22, 16, 3) + struct.pack("<IHH", 1, 0x10, 0x0080) + bytes.fromhex("00aa00389b71")
# Sixty bytes whose data chunk claims 3.5 GB (found by the fuzzer).
claims = bytearray(wav(1, 1, 1, 16, bytes(20)))
claims[40:44] = struct.pack("<I", 0xD1000008)
put("wave", "claims-gigabytes.wav", bytes(claims))
put("wave", "bare-wave-claims-gigabytes.wav", bytes(claims[8:]))
put("wave", "extensible.wav", wav(0xFFFE, 2, 44100, 16, tone16, extra_fmt=ext))

# --- MIDI tune ---------------------------------------------------------------------------------------
def chunk(tag, data):
    return tag + struct.pack(">I", len(data)) + data


def smf(fmt, tracks, division=480):
    return chunk(b"MThd", struct.pack(">HHH", fmt, len(tracks), division)) + b"".join(chunk(b"MTrk", t) for t in tracks)


end = b"\x00\xff\x2f\x00"
notes = b"\x00\x90\x3c\x64" + b"\x83\x60\x3c\x00" + b"\x00\x40\x64" + b"\x83\x60\x40\x00"   # running status
tempo = b"\x00\xff\x51\x03\x07\xa1\x20"
put("midi", "format0.mid", smf(0, [tempo + b"\x00\xc0\x00" + notes + end]))
put("midi", "format1.mid", smf(1, [tempo + end, b"\x00\xf0\x03\x7e\x7f\xf7" + notes + b"\x00\xe0\x00\x40" + end]))
put("midi", "unknown-chunk.mid", chunk(b"MThd", struct.pack(">HHH", 0, 1, 96)) + chunk(b"XTRA", b"abc")
    + chunk(b"MTrk", notes + end))
put("midi", "no-end.mid", smf(0, [notes]))
