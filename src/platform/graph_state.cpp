// Modes, pages, colours, the viewport, the current position and pixels.
#include "platform/graph_state.h"

#include <cstring>

namespace gr {
using detail::g_state;

namespace {

constexpr int kMaxMode = VGAHI;
// Circles are round on a 4:3 monitor: a pixel of 640 x 350 is 350/640 * 4/3
// as wide as it is high.
constexpr int kXAspect = 7292;
// With these two, aspect_radius in graph_arc.cpp turns a circle's radius of 100 into (100 * 7292 +
// 5000) / 10000 = 73 rows.
constexpr int kYAspect = 10000;

bool valid_page(int page) { return page == 0 || page == 1; }

void clear_pages() {
    auto& d = pc::display();
    std::memset(d.pages, 0, sizeof d.pages);
    d.active_page = 0;
    d.visual_page = 0;
}

// The mode number is only stored: the page size is the same in each mode. graphdefaults does not
// touch the pages, so they are cleared separately here.
void enter_mode(int mode) {
    g_state.mode = mode;
    pc::set_graphics_mode();
    clear_pages();
    graphdefaults();
}

}  // namespace

int registerbgidriver(int) { return 0; }
int registerbgifont(int) { return 0; }

// DETECT overwrites both of the caller's variables; any other driver value is accepted as it is. A
// bad mode leaves the screen and the drawing state alone and is reported only through graphresult.
void initgraph(int& driver, int& mode, const char*) {
    if (driver == DETECT) {
        driver = VGA;
        mode = VGAHI;
    } else if (mode < 0 || mode > kMaxMode) {
        g_state.result = grInvalidMode;
        return;
    }
    g_state.result = grOk;
    enter_mode(mode);
}

// Reading clears the code: a second call returns grOk unless something failed in between, so keep
// the value if it is needed twice.
int graphresult() {
    int r = g_state.result;
    g_state.result = grOk;
    return r;
}

int getgraphmode() { return g_state.mode; }

void setgraphmode(int mode) {
    if (mode < 0 || mode > kMaxMode) {
        g_state.result = grInvalidMode;
        return;
    }
    enter_mode(mode);
}

void restorecrtmode() { pc::set_text_mode(); }
void closegraph() { pc::set_text_mode(); }

void graphdefaults() {
    g_state.view = {0, 0, getmaxx(), getmaxy(), true};
    g_state.x = g_state.y = 0;
    g_state.colour = getmaxcolor();
    g_state.bkcolor = BLACK;
    pc::display().palette = pc::kDefaultPalette;
    // The 0 is ignored, as setlinestyle takes the pattern argument for USERBIT_LINE only.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    pc::mark_drawn();
}

int getmaxx() { return pc::kWidth - 1; }
int getmaxy() { return pc::kHeight - 1; }
int getmaxcolor() { return 15; }

void getaspectratio(int& xasp, int& yasp) {
    xasp = kXAspect;
    yasp = kYAspect;
}

void setactivepage(int page) {
    if (valid_page(page)) pc::display().active_page = page;
}

void setvisualpage(int page) {
    if (!valid_page(page)) return;
    pc::display().visual_page = page;
    pc::mark_drawn();
}

int getactivepage() { return pc::display().active_page; }
int getvisualpage() { return pc::display().visual_page; }

void setcolor(int colour) { g_state.colour = colour & 15; }
int getcolor() { return g_state.colour; }

// Changes palette entry 0 and no pixels, so whatever was drawn with index 0 changes colour at
// once, on both pages.
void setbkcolor(int colour) {
    g_state.bkcolor = colour & 15;
    pc::display().palette[0] = pc::kDefaultPalette[static_cast<std::size_t>(g_state.bkcolor)];
    pc::mark_drawn();
}

int getbkcolor() { return g_state.bkcolor; }

// Setting entry 0 here does not change what getbkcolor returns.
void setpalette(int index, int colour_value) {
    if (index < 0 || index > 15) return;
    pc::display().palette[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(colour_value & 63);
    pc::mark_drawn();
}

// Takes page coordinates, edges included, whatever viewport is in force. A rejected rectangle
// leaves the old one standing; clearviewport relies on this check, since it writes to the page
// without clipping.
void setviewport(int left, int top, int right, int bottom, bool clip) {
    if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right || top > bottom) {
        g_state.result = grError;
        return;
    }
    g_state.view = {left, top, right, bottom, clip};
    g_state.x = g_state.y = 0;
}

void getviewsettings(ViewPort& vp) { vp = g_state.view; }

void clearviewport() {
    const ViewPort& v = g_state.view;
    auto& page = pc::display().pages[pc::display().active_page];
    for (int y = v.top; y <= v.bottom; ++y)
        std::memset(&page[y][v.left], 0, static_cast<std::size_t>(v.right - v.left + 1));
    g_state.x = g_state.y = 0;
    pc::mark_drawn();
}

// Clears the whole active page but keeps the viewport, so the current position goes to the
// viewport's origin, not the page's.
void cleardevice() {
    auto& page = pc::display().pages[pc::display().active_page];
    std::memset(page, 0, sizeof page);
    g_state.x = g_state.y = 0;
    pc::mark_drawn();
}

void moveto(int x, int y) {
    g_state.x = x;
    g_state.y = y;
}

void moverel(int dx, int dy) { moveto(g_state.x + dx, g_state.y + dy); }
int getx() { return g_state.x; }
int gety() { return g_state.y; }

void putpixel(int x, int y, int colour) {
    detail::canvas().plot(x, y, static_cast<std::uint8_t>(colour & 15));
    pc::mark_drawn();
}

// Unlike putpixel, this ignores the clip flag: with the viewport's left edge at 100, x = -5 reads
// page column 95. Off the page it returns 0, so getimage may reach over the edge.
int getpixel(int x, int y) {
    int px = x + g_state.view.left, py = y + g_state.view.top;
    if (px < 0 || py < 0 || px > getmaxx() || py > getmaxy()) return 0;
    return pc::display().pages[pc::display().active_page][py][px];
}

}  // namespace gr
