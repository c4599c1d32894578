// Lines, line styles and rectangles.
#include <cstdlib>

#include "platform/graph_state.h"

namespace gr {
using detail::g_state;

namespace detail {

void draw_line(const Canvas& c, int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint16_t pattern,
               int thickness) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // A thick line widens across its main direction.
    bool thick = thickness == THICK_WIDTH;
    int wx = dy > dx ? 1 : 0, wy = 1 - wx;
    int err = dx - dy;
    std::uint16_t bit = 0x8000;
    for (int x = x1, y = y1;;) {
        if (pattern & bit) {
            c.plot(x, y, colour);
            if (thick) {
                c.plot(x - wx, y - wy, colour);
                c.plot(x + wx, y + wy, colour);
            }
        }
        bit = static_cast<std::uint16_t>(bit == 1 ? 0x8000 : bit >> 1);
        if (x == x2 && y == y2) break;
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
