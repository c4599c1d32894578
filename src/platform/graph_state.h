// State shared by the graphics operations, and the clipped pixel access
// they all draw through.
#pragma once
#include <cstdint>

#include "platform/display.h"
#include "platform/graph.h"

namespace gr::detail {

struct State {
    int result = grOk;
    int mode = VGAMED;
    ViewPort view{0, 0, pc::kWidth - 1, pc::kHeight - 1, true};
    int x = 0, y = 0;  // current position, relative to the viewport
    int colour = WHITE;
    int bkcolor = BLACK;
    std::uint16_t pattern = 0xFFFF;
    int thickness = NORM_WIDTH;
    int font = DEFAULT_FONT;
    int direction = HORIZ_DIR;
    int size = 1;
    int hjust = LEFT_TEXT;
    int vjust = TOP_TEXT;
    ArcCoords arc{};
};

inline State g_state;

// The active page seen through the viewport: coordinates relative to the
// viewport origin, pixels outside the clip rectangle dropped.
struct Canvas {
    std::uint8_t (*rows)[pc::kWidth];
    int ox, oy;                    // viewport origin on the page
    int left, top, right, bottom;  // clip rectangle on the page, inclusive

    bool inside(int px, int py) const { return px >= left && px <= right && py >= top && py <= bottom; }
    void plot(int x, int y, std::uint8_t colour) const {
        int px = x + ox, py = y + oy;
        if (inside(px, py)) rows[py][px] = colour;
    }
};

inline Canvas canvas() {
    const ViewPort& v = g_state.view;
    Canvas c{pc::display().pages[pc::display().active_page], v.left, v.top, 0, 0, pc::kWidth - 1, pc::kHeight - 1};
    if (v.clip) {
        c.left = v.left;
        c.top = v.top;
        c.right = v.right;
        c.bottom = v.bottom;
    }
    return c;
}

inline std::uint8_t drawing_colour() { return static_cast<std::uint8_t>(g_state.colour & 15); }

// A line in viewport coordinates, both end points included: the pattern
// is applied pixel by pixel from bit 15; thick lines are three pixels wide.
void draw_line(const Canvas& c, int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint16_t pattern,
               int thickness);

}  // namespace gr::detail
