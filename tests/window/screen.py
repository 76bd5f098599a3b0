#!/usr/bin/env python3
"""screen.py FRAMEBUFFER [PNG]: reads the screen that Xvfb keeps in FRAMEBUFFER (its -fbdir file) and
prints where anything is lit, as "LEFT TOP RIGHT BOTTOM" with the right and bottom edges excluded, or
"dark" when nothing is. PNG, when given, gets a picture of the whole screen."""

import struct
import sys
import zlib

HEADER_FIELDS = 25
COLOUR_ENTRY = 12
# Below this in every channel a pixel counts as the black of the bars and the bare screen.
DARK = 8


def read_screen(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = struct.unpack(">%dI" % HEADER_FIELDS, data[: HEADER_FIELDS * 4])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, where 32 were expected")
    start = header_size + colours * COLOUR_ENTRY
    rows = [data[start + y * bytes_per_line : start + y * bytes_per_line + width * 4] for y in range(height)]
    return width, height, rows


def lit_box(rows):
    # Each pixel is blue, green, red and a spare byte; a channel at a time keeps it quick.
    bright = bytes(0 if value < DARK else 1 for value in range(256))
    left = top = right = bottom = None
    for y, row in enumerate(rows):
        for channel in range(3):
            lit = row[channel::4].translate(bright)
            first = len(lit) - len(lit.lstrip(b"\0"))
            if first == len(lit):
                continue
            last = len(lit.rstrip(b"\0"))
            left = first if left is None else min(left, first)
            right = last if right is None else max(right, last)
            top = y if top is None else top
            bottom = y + 1
    return None if top is None else (left, top, right, bottom)


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = bytearray()
    for row in rows:
        raw.append(0)
        for x in range(width):
            blue, green, red = row[x * 4 : x * 4 + 3]
            raw += bytes((red, green, blue))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
        file.write(chunk(b"IEND", b""))


def main():
    width, height, rows = read_screen(sys.argv[1])
    if len(sys.argv) > 2:
        write_png(sys.argv[2], width, height, rows)
    box = lit_box(rows)
    print(" ".join(map(str, box)) if box else "dark")


if __name__ == "__main__":
    main()
