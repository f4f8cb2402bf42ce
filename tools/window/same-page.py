#!/usr/bin/env python3
"""Checks that window pictures (PNG files as xwd-to-png.py writes them) show one page: the first is no blank or
nearly one-coloured window, and each of the others has the same pixels, give or take a few.
Usage: same-page.py FIRST.png OTHER.png..."""
import struct
import sys
import zlib

# A page shows far more colours than this; a window that lost what it showed has one or two.
FEWEST_COLOURS = 64
# Pixels that may differ, as where a number changed between the pictures.
MOST_CHANGED_SHARE = 0.02


def rows(path):
    data = open(path, "rb").read()
    at, packed, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 2):
                sys.exit(f"same-page: {path} is not 8-bit RGB")
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 3 + 1
    if any(raw[y * stride] != 0 for y in range(height)):
        sys.exit(f"same-page: {path} uses PNG filters, which this does not read")
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def main():
    first, *others = sys.argv[1:]
    width, height, page = rows(first)
    colours = {line[x:x + 3] for line in page[::4] for x in range(0, width * 3, 12)}
    if len(colours) < FEWEST_COLOURS:
        sys.exit(f"same-page: {first} shows {len(colours)} colours, not a page")
    for other in others:
        other_width, other_height, picture = rows(other)
        if (other_width, other_height) != (width, height):
            sys.exit(f"same-page: {other} is {other_width} x {other_height}, {first} {width} x {height}")
        changed = sum(1 for a, b in zip(page, picture) if a != b
                      for x in range(0, width * 3, 3) if a[x:x + 3] != b[x:x + 3])
        if changed > MOST_CHANGED_SHARE * width * height:
            sys.exit(f"same-page: {other} differs from {first} in {changed} pixels")
    print(f"same-page: {', '.join(others)} show the page of {first}")


main()
