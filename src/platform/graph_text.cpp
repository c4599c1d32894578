// Text in the 8 x 8 bitmap font and the stroked font, horizontal or
// vertical (turned 90 degrees counter-clockwise, reading upwards).
#include <cmath>

#include "platform/fonts.h"
#include "platform/graph_state.h"

namespace gr {
using detail::g_state;

namespace {

constexpr int kMaxSize = 10;
// Stroked font: screen pixels per font unit, in hundredths, for sizes 1
// to 10. Size 4 writes ten capitals in about 170 pixels.
constexpr int kStrokeScale[kMaxSize + 1] = {0, 50, 60, 68, 90, 120, 145, 180, 240, 270, 360};
// Font units above the baseline: the capitals (21) and the dots above them.
constexpr int kStrokeAscent = 25;

bool stroked() { return g_state.font != DEFAULT_FONT; }
double stroke_scale() { return kStrokeScale[g_state.size] / 100.0; }
int scaled(double units) { return static_cast<int>(std::lround(units * stroke_scale())); }

const fonts::StrokeGlyph& glyph(char ch) { return fonts::kStrokeGlyphs[static_cast<unsigned char>(ch)]; }
int advance(const fonts::StrokeGlyph& g) { return g.right - g.left; }

int stroke_units(std::string_view text) {
    int units = 0;
    for (char ch : text) units += advance(glyph(ch));
    return units;
}

// Start of a box of the given length so that position p is its left/top
// (first), centre or right/bottom (last) point.
int box_start(int p, int length, bool first, bool last) {
    if (first) return p;
    if (last) return p - length + 1;
    return p - length / 2;
}

// Maps a point given along the text (u) and up from its base line (v),
// in pixels, to the viewport. Horizontal text has its top at the box top;
// vertical text runs upwards from the box bottom with its top to the left.
struct Frame {
    int x0, y0;  // horizontal: box top left; vertical: box bottom left
    bool vertical;
    int height;  // pixels across the text

    int x(int u, int v) const { return vertical ? x0 + height - 1 - v : x0 + u; }
    int y(int u, int v) const { return vertical ? y0 - u : y0 + height - 1 - v; }
};

void draw_bitmap(const detail::Canvas& c, const Frame& f, std::string_view text, std::uint8_t colour) {
    const int n = g_state.size;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& rows = fonts::kBitmap8x8[static_cast<unsigned char>(text[i])];
        const int u0 = static_cast<int>(i) * 8 * n;
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                if (!(rows[gy] & (0x80 >> gx))) continue;
                for (int j = 0; j < n; ++j)
                    for (int k = 0; k < n; ++k) {
                        int u = u0 + gx * n + k, v = (8 - gy) * n - 1 - j;
                        c.plot(f.x(u, v), f.y(u, v), colour);
                    }
            }
    }
}

void draw_stroked(const detail::Canvas& c, const Frame& f, std::string_view text, std::uint8_t colour) {
    int units = 0;
    for (char ch : text) {
        const fonts::StrokeGlyph& g = glyph(ch);
        int px = 0, py = 0;
        for (int k = 0; k < g.count; ++k) {
            const fonts::StrokePoint& p = fonts::kStrokePoints[g.first + k];
            int u = scaled(units + p.x - g.left), v = scaled(p.y);
            int x = f.x(u, v), y = f.y(u, v);
            if (!p.pen_up) detail::draw_line(c, px, py, x, y, colour, 0xFFFF, NORM_WIDTH);
            px = x;
            py = y;
        }
        units += advance(g);
    }
}

}  // namespace

void settextstyle(int font, int direction, int size) {
    if (font < DEFAULT_FONT || font > GOTHIC_FONT || (direction != HORIZ_DIR && direction != VERT_DIR)) {
        g_state.result = grError;
        return;
    }
    g_state.font = font;
    g_state.direction = direction;
    g_state.size = size < 1 ? 1 : size > kMaxSize ? kMaxSize : size;
}

void settextjustify(int horizontal, int vertical) {
    if (horizontal < LEFT_TEXT || horizontal > RIGHT_TEXT || vertical < BOTTOM_TEXT || vertical > TOP_TEXT) {
        g_state.result = grError;
        return;
    }
    g_state.hjust = horizontal;
    g_state.vjust = vertical;
}

int textwidth(std::string_view text) {
    if (stroked()) return scaled(stroke_units(text));
    return static_cast<int>(text.size()) * 8 * g_state.size;
}

int textheight(std::string_view) {
    if (stroked()) return scaled(kStrokeAscent) + 1;
    return 8 * g_state.size;
}

void outtextxy(int x, int y, std::string_view text) {
    const bool vertical = g_state.direction == VERT_DIR;
    const int along = textwidth(text), across = textheight(text);
    const int w = vertical ? across : along, h = vertical ? along : across;
    const int left = box_start(x, w, g_state.hjust == LEFT_TEXT, g_state.hjust == RIGHT_TEXT);
    const int top = box_start(y, h, g_state.vjust == TOP_TEXT, g_state.vjust == BOTTOM_TEXT);
    const Frame f{left, vertical ? top + h - 1 : top, vertical, across};
    const detail::Canvas c = detail::canvas();
    if (stroked())
        draw_stroked(c, f, text, detail::drawing_colour());
    else
        draw_bitmap(c, f, text, detail::drawing_colour());
    pc::mark_drawn();
}

void outtext(std::string_view text) {
    outtextxy(g_state.x, g_state.y, text);
    if (g_state.direction == HORIZ_DIR && g_state.hjust == LEFT_TEXT) g_state.x += textwidth(text);
}

}  // namespace gr
