#!/usr/bin/env python3
"""Draws tarn's icon and writes it as resources/tarn.ico.

A tarn is a small mountain lake: a rounded badge with a mountain, its snow
cap and a second peak behind it, mirrored in blue water. Every size is drawn
from the same shapes, antialiased by averaging a grid of samples in each
pixel; the small sizes get a rim of at least one pixel and leave out the
ripples, which would only blur there.

The .ico holds 16, 24 and 32 pixels as 32-bit DIBs with an AND mask
(what every Windows version reads) and 48 and 256 pixels as PNGs (Vista and
later, as the launcher itself needs; a PNG takes a fifth of a DIB's room,
and the 32-bit launcher has little to spare). Only the standard library is used, and the output is the same bytes
on every run:

    python3 resources/icon/draw-icon.py [OUTPUT]

OUTPUT defaults to tarn.ico in the resources folder beside this script's.
"""

import collections
import os
import struct
import sys
import zlib

DIB_SIZES = (16, 24, 32)
PNG_SIZES = (48, 256)

# Flat colours, RGB.
RIM = (0x1B, 0x3A, 0x5C)
SKY = (0xD6, 0xEC, 0xFA)
FAR_PEAK = (0x8A, 0x9E, 0xB3)
NEAR_PEAK = (0x3B, 0x48, 0x5A)
SNOW = (0xFF, 0xFF, 0xFF)
SHORE = (0xEE, 0xF7, 0xFD)
WATER = (0x3A, 0x8C, 0xD4)
FAR_REFLECTION = (0x5E, 0xA2, 0xDC)
NEAR_REFLECTION = (0x22, 0x65, 0xA8)
SNOW_REFLECTION = (0xB9, 0xDA, 0xF3)

# The shapes, in a square of side 1 with y growing downwards. The margin,
# the horizon and the widths of the rim and the shore line are moved onto
# whole pixels of each size (see `frame`), so that their edges stay sharp.
BADGE_MARGIN = 0.03
BADGE_RADIUS = 0.22
HORIZON = 0.60
RIM_WIDTH = 0.035
SHORE_WIDTH = 0.02
# A reflection is the shape mirrored at the horizon and squashed by this
# factor, so that the whole peak fits into the water.
REFLECTION_SQUASH = 0.78


def inside_rounded_square(x, y, margin, radius):
    low, high = margin, 1.0 - margin
    if x < low or x > high or y < low or y > high:
        return False
    cx = min(max(x, low + radius), high - radius)
    cy = min(max(y, low + radius), high - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


Frame = collections.namedtuple("Frame", "margin horizon rim_width shore_width ripples")


def on_pixels(length, size, least):
    """`length` rounded to whole pixels of an image of `size`, at least `least` of them."""
    return max(least, round(length * size)) / size


def frame(size):
    return Frame(margin=on_pixels(BADGE_MARGIN, size, 0), horizon=on_pixels(HORIZON, size, 0),
                 rim_width=on_pixels(RIM_WIDTH, size, 1), shore_width=on_pixels(SHORE_WIDTH, size, 1),
                 ripples=size >= 32)


def under_peak(x, y, peak_x, peak_y, left_x, right_x):
    """Whether (x, y) is inside the triangle of a peak standing on the horizon."""
    if y > HORIZON or y < peak_y:
        return False
    depth = (y - peak_y) / (HORIZON - peak_y)
    return peak_x - (peak_x - left_x) * depth <= x <= peak_x + (right_x - peak_x) * depth


def near_peak(x, y):
    return under_peak(x, y, 0.40, 0.17, 0.00, 0.84)


def far_peak(x, y):
    return under_peak(x, y, 0.72, 0.31, 0.40, 1.05)


def snow_line(x, base, peak_x):
    """A jagged lower edge of the snow: three teeth around the peak."""
    phase = ((x - peak_x) / 0.09) % 2.0
    tooth = phase if phase <= 1.0 else 2.0 - phase
    return base + 0.045 * tooth


def near_snow(x, y):
    return near_peak(x, y) and y <= snow_line(x, 0.285, 0.40)


def far_snow(x, y):
    return far_peak(x, y) and y <= snow_line(x, 0.385, 0.72)


def land_colour(x, y):
    if near_peak(x, y):
        return SNOW if near_snow(x, y) else NEAR_PEAK
    if far_peak(x, y):
        return SNOW if far_snow(x, y) else FAR_PEAK
    return SKY


def water_colour(x, y, ripples):
    """The water below a horizon at HORIZON."""
    # Ripples are streaks of open water across the reflection.
    if ripples:
        for line_y, start, end in ((0.705, 0.10, 0.46), (0.795, 0.52, 0.90), (0.875, 0.18, 0.50)):
            if abs(y - line_y) <= 0.012 and start <= x <= end:
                return WATER
    mirrored = HORIZON - (y - HORIZON) / REFLECTION_SQUASH
    if near_peak(x, mirrored):
        return SNOW_REFLECTION if near_snow(x, mirrored) else NEAR_REFLECTION
    if far_peak(x, mirrored):
        return SNOW_REFLECTION if far_snow(x, mirrored) else FAR_REFLECTION
    return WATER


def colour_at(x, y, frame):
    """The colour of one sample, or None outside the badge."""
    if not inside_rounded_square(x, y, frame.margin, BADGE_RADIUS):
        return None
    if not inside_rounded_square(x, y, frame.margin + frame.rim_width, BADGE_RADIUS - frame.rim_width):
        return RIM
    # The landscape is drawn for a horizon at HORIZON and moved to the
    # frame's.
    shift = HORIZON - frame.horizon
    if y <= frame.horizon:
        return land_colour(x, y + shift)
    # A light shore line keeps land and reflection apart.
    if y <= frame.horizon + frame.shore_width:
        return SHORE
    return water_colour(x, y + shift - frame.shore_width, frame.ripples)


def render(size):
    """Rows of (r, g, b, a) pixels, top row first, straight (not premultiplied) alpha."""
    grid = 8 if size <= 48 else 4
    layout = frame(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = covered = 0
            for sy in range(grid):
                y = (py + (sy + 0.5) / grid) / size
                for sx in range(grid):
                    x = (px + (sx + 0.5) / grid) / size
                    colour = colour_at(x, y, layout)
                    if colour is not None:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        covered += 1
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                alpha = (covered * 255 + grid * grid // 2) // (grid * grid)
                row.append(((red + covered // 2) // covered, (green + covered // 2) // covered,
                            (blue + covered // 2) // covered, alpha))
        rows.append(row)
    return rows


def dib_image(rows):
    """A 32-bit BITMAPINFOHEADER image with its AND mask, as an .ico stores it."""
    size = len(rows)
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, size * size * 4 + mask_stride * size,
                         0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    # Both are stored bottom row first.
    for row in reversed(rows):
        for red, green, blue, alpha in row:
            pixels += bytes((blue, green, red, alpha))
        bits = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def filtered_row(kind, row, previous):
    out = bytearray([kind])
    for i, value in enumerate(row):
        left = row[i - 4] if i >= 4 else 0
        up = previous[i]
        up_left = previous[i - 4] if i >= 4 else 0
        predictor = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
        out.append((value - predictor) & 0xFF)
    return out


def png_image(rows):
    size = len(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = bytearray()
    previous = bytes(size * 4)
    for row in rows:
        current = bytes(channel for pixel in row for channel in pixel)
        # The usual choice: the filter whose output has the smallest sum of
        # magnitudes.
        candidates = [filtered_row(kind, current, previous) for kind in range(5)]
        raw += min(candidates, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1:]))
        previous = current
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def icon_file(images):
    """An .ico of (size, image bytes) pairs."""
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        side = 0 if size >= 256 else size
        data += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return data + b"".join(image for _, image in images)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tarn.ico")
    images = [(size, dib_image(render(size))) for size in DIB_SIZES]
    images += [(size, png_image(render(size))) for size in PNG_SIZES]
    with open(output, "wb") as file:
        file.write(icon_file(images))
    print("wrote %s (%d bytes)" % (os.path.normpath(output), sum(len(image) for _, image in images) + 6 + 16 * len(images)))


if __name__ == "__main__":
    main()
