#!/usr/bin/env python3
"""Turns an XWD window dump (24 or 32 bits a pixel, true colour) on standard input into a PNG file.
Usage: xwd -id WINDOW | xwd-to-png.py OUT.png"""
import struct
import sys
import zlib


def channel(pixel, mask):
    shift = (mask & -mask).bit_length() - 1
    return ((pixel & mask) >> shift) * 255 // (mask >> shift)


def main():
    data = sys.stdin.buffer.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = fields[0:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    colormap_entries = fields[19]
    if bits_per_pixel not in (24, 32) or depth < 24:
        sys.exit(f"xwd-to-png: {bits_per_pixel} bits a pixel at depth {depth} is not handled")
    pixels = data[header_size + colormap_entries * 12:]
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        for x in range(0, width * step, step):
            pixel = int.from_bytes(line[x:x + step], endian)
            rows += bytes((channel(pixel, red_mask), channel(pixel, green_mask), channel(pixel, blue_mask)))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(sys.argv[1], "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
        out.write(chunk(b"IEND", b""))


main()
