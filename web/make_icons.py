#!/usr/bin/env python3
"""Draws the page's icons, the 80x24 screen in its frame, as PNG files.

    make_icons.py FOLDER SIZE...

writes FOLDER/lytes-SIZE.png for each SIZE (in pixels, square).
"""
import struct
import sys
import zlib

# The drawing on a 512-unit square: (colour, left, top, right, bottom).
BACKGROUND = (0x20, 0x20, 0x20)
SHAPES = [
    ((0x55, 0x55, 0x55), 48, 104, 464, 408),   # the frame
    ((0x00, 0x00, 0x00), 64, 120, 448, 392),   # the screen
    ((0xd8, 0xd8, 0xd8), 176, 144, 336, 168),  # the inverse title bar
    ((0xd8, 0xd8, 0xd8), 96, 208, 400, 224),   # lines of text
    ((0xd8, 0xd8, 0xd8), 96, 248, 320, 264),
    ((0xd8, 0xd8, 0xd8), 96, 288, 368, 304),
    ((0xf0, 0xf0, 0xf0), 96, 344, 128, 352),   # the cursor
]


def pixels(size):
    scale = size / 512
    rows = [[BACKGROUND] * size for _ in range(size)]
    for colour, left, top, right, bottom in SHAPES:
        for y in range(round(top * scale), round(bottom * scale)):
            row = rows[y]
            for x in range(round(left * scale), round(right * scale)):
                row[x] = colour
    return rows


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    folder, sizes = sys.argv[1], sys.argv[2:]
    for size in sizes:
        with open(f"{folder}/lytes-{size}.png", "wb") as file:
            file.write(png(int(size)))


if __name__ == "__main__":
    main()
