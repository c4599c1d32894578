// Lines, line styles and rectangles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graph_state.h"

namespace gr {
using detail::g_state;

namespace detail {

namespace {

// Lines reaching far beyond the page are first cut to a frame this much
// larger than the page, so that wild coordinates cost neither time nor an
// overflow; lines within it are drawn exactly.
constexpr long long kFar = 4096;

bool far_out(long long x, long long y) {
    return x < -kFar || y < -kFar || x > pc::kWidth + kFar || y > pc::kHeight + kFar;
}

// Cuts the segment to the frame around the page (page coordinates);
// false when none of it is inside.
bool cut_to_frame(long long& x1, long long& y1, long long& x2, long long& y2) {
    const double lo[2] = {double(-kFar), double(-kFar)};
    const double hi[2] = {double(pc::kWidth + kFar), double(pc::kHeight + kFar)};
    const double p[2] = {double(x1), double(y1)}, d[2] = {double(x2 - x1), double(y2 - y1)};
    double t0 = 0.0, t1 = 1.0;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0) {
            if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
            continue;
        }
        double ta = (lo[axis] - p[axis]) / d[axis], tb = (hi[axis] - p[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return false;
    x2 = std::llround(p[0] + t1 * d[0]);
    y2 = std::llround(p[1] + t1 * d[1]);
    x1 = std::llround(p[0] + t0 * d[0]);
    y1 = std::llround(p[1] + t0 * d[1]);
    return true;
}

}  // namespace

void draw_line(const Canvas& c, int from_x, int from_y, int to_x, int to_y, std::uint8_t colour, std::uint16_t pattern,
               int thickness) {
    long long x1 = from_x + static_cast<long long>(c.ox), y1 = from_y + static_cast<long long>(c.oy);
    long long x2 = to_x + static_cast<long long>(c.ox), y2 = to_y + static_cast<long long>(c.oy);
    if ((far_out(x1, y1) || far_out(x2, y2)) && !cut_to_frame(x1, y1, x2, y2)) return;
    // Wholly on one side of the clip rectangle (with a thick line's extra
    // pixel): no pixel to set.
    if (std::max(x1, x2) < c.left - 1 || std::min(x1, x2) > c.right + 1 || std::max(y1, y2) < c.top - 1 ||
        std::min(y1, y2) > c.bottom + 1)
        return;
    // A solid horizontal line (panels are filled with them) is one run of
    // the row, cut to the clip rectangle: the same pixels, without the steps.
    if (y1 == y2 && pattern == 0xFFFF && thickness != THICK_WIDTH) {
        if (y1 < c.top || y1 > c.bottom) return;
        const long long lo = std::max<long long>(std::min(x1, x2), c.left);
        const long long hi = std::min<long long>(std::max(x1, x2), c.right);
        if (lo <= hi) std::fill(c.rows[y1] + lo, c.rows[y1] + hi + 1, colour);
        return;
    }
    // Page coordinates from here on: plot through a canvas without offset.
    Canvas page = c;
    page.ox = page.oy = 0;
    const int dx = static_cast<int>(std::llabs(x2 - x1)), dy = static_cast<int>(std::llabs(y2 - y1));
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // A thick line widens across its main direction.
    const bool thick = thickness == THICK_WIDTH;
    const int wx = dy > dx ? 1 : 0, wy = 1 - wx;
    const int end_x = static_cast<int>(x2), end_y = static_cast<int>(y2);
    int err = dx - dy;
    std::uint16_t bit = 0x8000;
    for (int x = static_cast<int>(x1), y = static_cast<int>(y1);;) {
        if (pattern & bit) {
            page.plot(x, y, colour);
            if (thick) {
                page.plot(x - wx, y - wy, colour);
                page.plot(x + wx, y + wy, colour);
            }
        }
        bit = static_cast<std::uint16_t>(bit == 1 ? 0x8000 : bit >> 1);
        if (x == end_x && y == end_y) break;
        int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace detail

void setlinestyle(int style, std::uint16_t pattern, int thickness) {
    static constexpr std::uint16_t kPatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
    if (style < SOLID_LINE || style > USERBIT_LINE || (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        g_state.result = grError;
        return;
    }
    g_state.pattern = style == USERBIT_LINE ? pattern : kPatterns[style];
    g_state.thickness = thickness;
}

void line(int x1, int y1, int x2, int y2) {
    detail::draw_line(detail::canvas(), x1, y1, x2, y2, detail::drawing_colour(), g_state.pattern, g_state.thickness);
    pc::mark_drawn();
}

void lineto(int x, int y) {
    line(g_state.x, g_state.y, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) { lineto(g_state.x + dx, g_state.y + dy); }

void rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

}  // namespace gr
