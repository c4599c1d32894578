#!/usr/bin/env python3
"""Generates the font tables of src/platform/fonts.h.

Usage: fontgen.py VGA8.psf.gz VGA14.psf.gz futural.jhf OUT.cpp

The bitmap fonts are PSF console fonts with a Unicode table; each code page
437 byte gets the glyph whose Unicode list holds the byte's character (the
order of cp437::kTable, read from src/runtime/cp437.h). Bytes 0 and 255
stay blank; the few characters the console fonts lack or show with the
glyph of another character are drawn here. The stroked font is a
Hershey font (ASCII 32..127); the German letters of code page 437 are
composed from its glyphs.
"""
import gzip
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CP437_HEADER = os.path.join(HERE, "..", "src", "runtime", "cp437.h")


def cp437_table():
    """The 256 code points of cp437::kTable, read from the header."""
    text = open(CP437_HEADER, encoding="utf-8").read()
    body = text[text.index("kTable = {"):]
    body = body[:body.index("};")]
    points = []
    for m in re.finditer(r"U'(\\u[0-9A-Fa-f]{4}|\\.|[^'])'", body):
        s = m.group(1)
        if s.startswith("\\u"):
            points.append(int(s[2:], 16))
        elif s.startswith("\\"):
            points.append(ord(s[1]))
        else:
            points.append(ord(s))
    if len(points) != 256:
        sys.exit("fontgen: cp437 table has %d entries" % len(points))
    return points


def read_psf(path):
    """Glyph bitmaps (bytes, one per row for 8 pixel wide fonts) and, for
    each glyph, the set of code points it shows."""
    data = gzip.open(path).read()
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        table = data[4 + count * height:]
        uni = [set() for _ in range(count)]
        pos, glyph, in_seq = 0, 0, False
        while glyph < count and pos + 1 < len(table):
            (v,) = struct.unpack_from("<H", table, pos)
            pos += 2
            if v == 0xFFFF:
                glyph, in_seq = glyph + 1, False
            elif v == 0xFFFE:
                in_seq = True
            elif not in_seq:
                uni[glyph].add(v)
        return height, glyphs, uni
    if data[:4] == b"\x72\xb5\x4a\x86":
        _, hsize, flags, count, size, height, width = struct.unpack_from("<7I", data, 4)
        if width > 8:
            sys.exit("fontgen: %s is wider than 8 pixels" % path)
        glyphs = [data[hsize + i * size:hsize + (i + 1) * size] for i in range(count)]
        uni = [set() for _ in range(count)]
        if flags & 1:
            entries = data[hsize + count * size:].split(b"\xff")
            for glyph in range(count):
                single = entries[glyph].split(b"\xfe")[0].decode("utf-8")
                uni[glyph].update(ord(c) for c in single)
        return height, glyphs, uni
    sys.exit("fontgen: %s is no PSF font" % path)


# Glyphs drawn here, '#' a set pixel, by font height: code page 437
# characters that the console fonts lack or show with the glyph of another
# character (triangles as arrows, the 8-row Greek letters, the 14-row
# pilcrow as a blank).
DRAWN = {
    8: {
        0x25B2: "...#....|...#....|..###...|..###...|.#####..|.#####..|#######.|........",
        0x25BC: "#######.|.#####..|.#####..|..###...|..###...|...#....|...#....|........",
        0x25BA: "#.......|###.....|#####...|#######.|#####...|###.....|#.......|........",
        0x25C4: "......#.|....###.|..#####.|#######.|..#####.|....###.|......#.|........",
        0x20A7: "###.....|#..#....|#..#.#..|###.###.|#....#..|#....#.#|#.....#.|........",
        0x221E: "........|........|.##.##..|#..#..#.|#..#..#.|.##.##..|........|........",
        0x2229: "........|..###...|.##.##..|##...##.|##...##.|##...##.|##...##.|........",
        0x2261: "........|#######.|........|#######.|........|#######.|........|........",
        0x207F: "#.##....|##..#...|#...#...|#...#...|........|........|........|........",
        0x03B1: "........|........|.###.##.|##.###..|##..#...|##.###..|.###.##.|........",
        0x0393: "#######.|##...##.|##......|##......|##......|##......|##......|........",
        0x03C0: "........|#######.|.##.##..|.##.##..|.##.##..|.##.##..|.##.##..|........",
        0x03A3: "#######.|##...##.|.##.....|..##....|.##.....|##...##.|#######.|........",
        0x03C3: "........|........|.######.|##.##...|##.##...|##.##...|.###....|........",
        0x03C4: "........|.###.##.|##.###..|...##...|...##...|...##...|...##...|........",
        0x03A6: "######..|..##....|.####...|##..##..|##..##..|.####...|..##....|######..",
        0x0398: "..###...|.##.##..|##...##.|#######.|##...##.|.##.##..|..###...|........",
        0x03A9: "..###...|.##.##..|##...##.|##...##.|.##.##..|.##.##..|###.###.|........",
        0x03B4: "...###..|..##....|...##...|..#####.|.##..##.|.##..##.|..####..|........",
        0x03C6: "......##|.....##.|.######.|##.##.##|##.##.##|.######.|.##.....|##......",
        0x03B5: "..####..|.##.....|##......|######..|##......|.##.....|..####..|........",
    },
    14: {
        0x25B2: "........|........|........|...#....|..###...|..###...|.#####..|.#####..|#######.|#######.|"
                "........|........|........|........",
        0x25BC: "........|........|........|#######.|#######.|.#####..|.#####..|..###...|..###...|...#....|"
                "........|........|........|........",
        0x00B6: "........|........|.#######|##.##.##|##.##.##|##.##.##|.####.##|...##.##|...##.##|...##.##|"
                "...##.##|........|........|........",
        0x25BA: "........|#.......|##......|###.....|#####...|######..|#######.|######..|#####...|###.....|"
                "##......|#.......|........|........",
        0x25C4: "........|......#.|.....##.|....###.|..#####.|.######.|#######.|.######.|..#####.|....###.|"
                ".....##.|......#.|........|........",
        0x20A7: "........|........|####....|##.##...|##.##...|####..#.|##...##.|##.#####|##...##.|##...##.|"
                "##...##.|##....##|........|........",
        0x221E: "........|........|........|........|.##.##..|#..#..#.|#..#..#.|#..#..#.|.##.##..|........|"
                "........|........|........|........",
        0x2229: "........|........|........|..###...|.##.##..|##...##.|##...##.|##...##.|##...##.|##...##.|"
                "##...##.|........|........|........",
        0x2261: "........|........|........|#######.|........|........|#######.|........|........|#######.|"
                "........|........|........|........",
        0x207F: "........|##.##...|.##.##..|.##.##..|.##.##..|.##.##..|........|........|........|........|"
                "........|........|........|........",
    },
}


# Box-drawing characters with double lines, which the console fonts show
# with single lines: arms up, down, left, right (0 none, 1 single, 2 double).
BOX_ARMS = {
    0x2550: (0, 0, 2, 2), 0x2551: (2, 2, 0, 0), 0x2552: (0, 1, 0, 2), 0x2553: (0, 2, 0, 1),
    0x2554: (0, 2, 0, 2), 0x2555: (0, 1, 2, 0), 0x2556: (0, 2, 1, 0), 0x2557: (0, 2, 2, 0),
    0x2558: (1, 0, 0, 2), 0x2559: (2, 0, 0, 1), 0x255A: (2, 0, 0, 2), 0x255B: (1, 0, 2, 0),
    0x255C: (2, 0, 1, 0), 0x255D: (2, 0, 2, 0), 0x255E: (1, 1, 0, 2), 0x255F: (2, 2, 0, 1),
    0x2560: (2, 2, 0, 2), 0x2561: (1, 1, 2, 0), 0x2562: (2, 2, 1, 0), 0x2563: (2, 2, 2, 0),
    0x2564: (0, 1, 2, 2), 0x2565: (0, 2, 1, 1), 0x2566: (0, 2, 2, 2), 0x2567: (1, 0, 2, 2),
    0x2568: (2, 0, 1, 1), 0x2569: (2, 0, 2, 2), 0x256A: (1, 1, 2, 2), 0x256B: (2, 2, 1, 1),
    0x256C: (2, 2, 2, 2),
}


def box_glyph(arms, height):
    """Draws a box character as the VGA fonts do: a single line is columns 3
    and 4 or row height / 2; a double line is columns 2-3 and 5-6 or the rows
    above and below. Double lines are drawn as bars whose middle (column 4 or
    the centre row) is cut out again, except where a single line crosses."""
    up, down, left, right = arms
    m, last = height // 2, height - 1
    vert, horiz = max(up, down), max(left, right)
    ink, single, cuts = set(), set(), []

    def span(before, after, start_far, start_near, end_far, end_near, cross, centre_lo, centre_hi):
        """First and last row (or column) of a line, from its arms: an arm
        that stops at a crossing double line reaches its far line at a
        corner and its near line where the double line passes through."""
        through = cross[0] and cross[1]
        if max(cross) == 2:
            lo = 0 if before else (start_near if through else start_far)
            hi = last if after else (end_near if through else end_far)
        else:
            lo = 0 if before else centre_lo
            hi = last if after else centre_hi
        return lo, hi

    if vert == 1:
        lo, hi = span(up, down, m - 1, m + 1, m + 1, m - 1, (left, right), m, m)
        single |= {(c, r) for c in (3, 4) for r in range(lo, hi + 1)}
    elif vert == 2:
        lo = 0 if up else (m - 1 if horiz == 2 else m)
        hi = last if down else (m + 1 if horiz == 2 else m)
        ink |= {(c, r) for c in range(2, 7) for r in range(lo, hi + 1)}
        cuts += [(4, r) for r in range(0 if up else m, (last if down else m) + 1)]
    if horiz == 1:
        lo, hi = span(left, right, 2, 5, 6, 3, (up, down), 3, 4)
        single |= {(c, m) for c in range(lo, hi + 1)}
    elif horiz == 2:
        lo = 0 if left else (2 if vert == 2 else 3)
        hi = 7 if right else (6 if vert == 2 else 4)
        ink |= {(c, r) for c in range(lo, hi + 1) for r in (m - 1, m, m + 1)}
        cuts += [(c, m) for c in range(0 if left else 4, (7 if right else 4) + 1)]
    ink -= set(cuts) - single
    ink |= single
    return bytes(sum(0x80 >> c for c in range(8) if (c, r) in ink) for r in range(height))


def drawn_glyph(pattern):
    return bytes(int(row.replace(".", "0").replace("#", "1"), 2) for row in pattern.split("|"))


def mirrored(glyph):
    """The glyph flipped left to right (within 7 columns, as the VGA font
    leaves column 8 free): turns the not sign into its reversed form."""
    return bytes(int(format(row, "08b")[6::-1] + "0", 2) for row in glyph)


def cp437_bitmaps(path, height, table):
    font_height, glyphs, uni = read_psf(path)
    if font_height != height:
        sys.exit("fontgen: %s is %d rows high, expected %d" % (path, font_height, height))
    lookup = {}
    for i, points in enumerate(uni):
        for p in points:
            lookup.setdefault(p, i)
    rows = []
    for b in range(256):
        point = table[b]
        if b in (0, 255):
            rows.append(bytes(height))
        elif point in BOX_ARMS:
            rows.append(box_glyph(BOX_ARMS[point], height))
        elif point in DRAWN[height]:
            rows.append(drawn_glyph(DRAWN[height][point]))
        elif point in lookup:
            rows.append(glyphs[lookup[point]])
        elif point == 0x2310 and 0xAC in lookup:
            rows.append(mirrored(glyphs[lookup[0xAC]]))
        else:
            sys.exit("fontgen: %s has no glyph for U+%04X" % (path, point))
        if len(rows[-1]) != height:
            sys.exit("fontgen: glyph for U+%04X is not %d rows high" % (point, height))
    return rows


# Hershey coordinates: characters offset from 'R', y downwards, the
# baseline at 9. Converted to y upwards with the baseline at 0.
BASELINE = 9


def read_hershey(path):
    """Glyphs of ASCII 32.. in file order: (left, right, [(x, y, pen_up)])."""
    lines = open(path, encoding="ascii").read().split("\n")
    glyphs = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        while len(line) < 8 + 2 * count and i < len(lines):
            line += lines[i]
            i += 1
        pairs = line[8:8 + 2 * count]
        left, right = ord(pairs[0]) - 82, ord(pairs[1]) - 82
        points, pen_up = [], True
        for k in range(2, len(pairs), 2):
            if pairs[k:k + 2] == " R":
                pen_up = True
                continue
            x, y = ord(pairs[k]) - 82, BASELINE - (ord(pairs[k + 1]) - 82)
            points.append((x, y, pen_up))
            pen_up = False
        glyphs.append((left, right, points))
    return glyphs


def dots(points, height):
    """Adds two dots (short strokes) above a glyph, at the given height."""
    xs = [p[0] for p in points]
    mid = (min(xs) + max(xs)) // 2
    out = list(points)
    for x in (mid - 3, mid + 3):
        out += [(x, height, True), (x, height + 1, False), (x + 1, height + 1, False),
                (x + 1, height, False), (x, height, False)]
    return out


# Sharp s, drawn in the style of the font: a stem from the descender up
# into an arch, down to a waist, and a bowl closing at the baseline.
SHARP_S = [(-6, -7, True), (-6, 13, False), (-5, 16, False), (-3, 17, False), (0, 17, False),
           (2, 16, False), (3, 14, False), (3, 12, False), (2, 10, False), (-1, 9, False),
           (2, 8, False), (5, 6, False), (6, 4, False), (6, 2, False), (5, 1, False),
           (3, 0, False), (0, 0, False), (-2, 1, False)]

# Degree sign: a small ring at the top of the capitals.
DEGREE = [(-1, 21, True), (-2, 20, False), (-2, 18, False), (-1, 17, False), (1, 17, False),
          (2, 18, False), (2, 20, False), (1, 21, False), (-1, 21, False)]


def stroke_font(path):
    """Stroked glyphs indexed by code page 437 byte."""
    ascii_glyphs = read_hershey(path)
    font = [None] * 256
    for i, g in enumerate(ascii_glyphs):
        if 32 + i < 127:
            font[32 + i] = g
    # The file draws the period, and the comma, colon and semicolon built
    # on its dot, raised above the baseline of the letters and digits:
    # they are lowered by the period's height so that it stands on the
    # line. Every other glyph keeps the baseline it has.
    lift = min(y for _, y, _ in font[ord(".")][2])
    for mark in ".,:;":
        left, right, points = font[ord(mark)]
        font[ord(mark)] = (left, right, [(x, y - lift, up) for x, y, up in points])
    cap_dots, small_dots = 23, 17
    for byte, base, height in ((0x84, "a", small_dots), (0x94, "o", small_dots), (0x81, "u", small_dots),
                               (0x8E, "A", cap_dots), (0x99, "O", cap_dots), (0x9A, "U", cap_dots)):
        left, right, points = font[ord(base)]
        font[byte] = (left, right, dots(points, height))
    font[0xE1] = (-9, 10, SHARP_S)
    font[0xF8] = (-5, 5, DEGREE)
    return font


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    psf8, psf14, jhf, out = sys.argv[1:]
    table = cp437_table()
    bitmap8 = cp437_bitmaps(psf8, 8, table)
    bitmap14 = cp437_bitmaps(psf14, 14, table)
    strokes = stroke_font(jhf)

    w = ["// Generated by tools/fontgen.py; do not edit.", '#include "platform/fonts.h"', "",
         "namespace fonts {", ""]
    for name, rows, height in (("kBitmap8x8", bitmap8, 8), ("kBitmap8x14", bitmap14, 14)):
        w.append("const std::uint8_t %s[256][%d] = {" % (name, height))
        for b, glyph in enumerate(rows):
            w.append("    {%s},  // %02X" % (", ".join("0x%02X" % v for v in glyph), b))
        w += ["};", ""]
    points, glyph_rows = [], []
    for b, g in enumerate(strokes):
        if g is None:
            glyph_rows.append("    {0, 0, 0, 0},  // %02X" % b)
            continue
        left, right, pts = g
        glyph_rows.append("    {%d, %d, %d, %d},  // %02X" % (len(points), len(pts), left, right, b))
        points += pts
    w.append("const StrokeGlyph kStrokeGlyphs[256] = {")
    w += glyph_rows
    w += ["};", "", "const StrokePoint kStrokePoints[] = {"]
    for k in range(0, len(points), 6):
        w.append("    " + " ".join("{%d, %d, %s}," % (x, y, "true" if up else "false")
                                    for x, y, up in points[k:k + 6]))
    w += ["};", "", "}  // namespace fonts", ""]
    with open(out, "w", encoding="ascii") as f:
        f.write("\n".join(w))


if __name__ == "__main__":
    main()
