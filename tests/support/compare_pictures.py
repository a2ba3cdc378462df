#!/usr/bin/env python3
"""Compares two PNG files of the same size, as the game writes them (8 bits, RGB or RGBA, not interlaced).

    compare_pictures.py A.png B.png MOST_SHARE

Prints the share of pixels in which a channel differs by more than a little, and fails when that share is larger than
MOST_SHARE or the sizes differ.
"""
import struct
import sys
import zlib

# Renderers round and filter differently; a difference this small is no fault.
SLIGHT = 40


def load(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG file")
    at, packed = 8, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"{path}: only 8-bit RGB or RGBA is read")
    step = 3 if colour == 2 else 4
    raw, stride, rows, above, at = zlib.decompress(packed), width * step, [], bytearray(width * step), 0
    for _ in range(height):
        method, line = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = above[x], above[x - step] if x >= step else 0
            if method == 1:
                line[x] = (line[x] + left) & 255
            elif method == 2:
                line[x] = (line[x] + up) & 255
            elif method == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif method == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % step < 3))
        above = line
    return width, height, rows


def main():
    first, second, most = sys.argv[1], sys.argv[2], float(sys.argv[3])
    (width, height, a), (other_width, other_height, b) = load(first), load(second)
    if (width, height) != (other_width, other_height):
        sys.exit(f"the sizes differ: {width}x{height} and {other_width}x{other_height}")
    different = 0
    for row_a, row_b in zip(a, b):
        for x in range(0, len(row_a), 3):
            if max(abs(row_a[x + c] - row_b[x + c]) for c in range(3)) > SLIGHT:
                different += 1
    share = different / (width * height)
    print(f"{share:.4%} of the pixels differ")
    if share > most:
        sys.exit(f"{first} and {second} differ in more than {most:.2%} of their pixels")


main()
