#!/usr/bin/env python3
"""Writes the icon that the face tests pack: seven images, 16, 20, 24, 32,
40 and 48 pixels as 32-bit DIBs and 256 pixels as PNG, each a rounded badge
of its own colour (COLOURS), so that the colour of the middle pixel that
Windows draws says which image it took. Prints each image's size and that
colour, as "SIZE #RRGGBB" lines.

    make-icon.py OUT.ico
"""
import struct
import sys
import zlib

# Size: colour (red, green, blue) of the badge's face.
COLOURS = {
    16: (0xD3, 0x2F, 0x2F),
    20: (0xF5, 0x7C, 0x00),
    24: (0xFB, 0xC0, 0x2D),
    32: (0x38, 0x8E, 0x3C),
    40: (0x00, 0x97, 0xA7),
    48: (0x19, 0x76, 0xD2),
    256: (0x7B, 0x1F, 0xA2),
}
PNG_SIZES = {256}


def badge(size, colour):
    """RGBA rows from the top: a rounded square with a darker rim, a white
    ring about its middle, and clear corners."""
    radius = size / 4
    rim = max(1, size // 16)
    dark = tuple(channel * 2 // 3 for channel in colour)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # Distance outside the square shrunk by the corner radius.
            cx = max(radius - x - 0.5, 0, x + 0.5 - (size - radius))
            cy = max(radius - y - 0.5, 0, y + 0.5 - (size - radius))
            outside = (cx * cx + cy * cy) ** 0.5 - radius
            if outside > 0:
                row.append((0, 0, 0, 0))
                continue
            if outside > -rim:
                row.append(dark + (0xFF,))
                continue
            middle = size / 2
            distance = ((x + 0.5 - middle) ** 2 + (y + 0.5 - middle) ** 2) ** 0.5
            ring = size * 0.28
            if size >= 32 and abs(distance - ring) < max(1, size / 24):
                row.append((0xFF, 0xFF, 0xFF, 0xFF))
            else:
                row.append(colour + (0xFF,))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(rows)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib(rows):
    """A BITMAPINFOHEADER of twice the height, the BGRA rows from the
    bottom, and the AND mask (rows of whole 32-bit words, set where the
    pixel is clear)."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + colour + bytes(mask)


def main():
    images = []
    for size, colour in COLOURS.items():
        rows = badge(size, colour)
        images.append((size, png(rows) if size in PNG_SIZES else dib(rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        # A width or height of 256 is written as 0.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(sys.argv[1], "wb") as file:
        file.write(out)
    for size, (red, green, blue) in COLOURS.items():
        print(f"{size} #{red:02X}{green:02X}{blue:02X}")


if __name__ == "__main__":
    main()
