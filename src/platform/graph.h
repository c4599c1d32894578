// Graphics operations under the names of the graphics library the program
// was written for, over the emulated EGA display (640 x 350, 16 colours, two
// pages). Coordinates are relative to the current viewport.
#pragma once
#include <cstdint>
#include <string_view>

namespace gr {

// Drivers and modes.
constexpr int DETECT = 0;
constexpr int CGA = 1;
constexpr int EGA = 3;
constexpr int HERCMONO = 7;
constexpr int VGA = 9;
constexpr int VGAMED = 1;  // 640 x 350, 16 colours, two pages
constexpr int VGAHI = 2;   // what detection reports; the program then asks for mode 1

// Results of graphresult.
constexpr int grOk = 0;
constexpr int grNoInitGraph = -1;
constexpr int grInvalidMode = -10;
constexpr int grError = -11;  // an invalid argument, ignored

// Colours.
enum Colour {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};

// Line styles and widths.
constexpr int SOLID_LINE = 0;
constexpr int DOTTED_LINE = 1;   // pattern 0xCCCC
constexpr int CENTER_LINE = 2;   // pattern 0xFC78
constexpr int DASHED_LINE = 3;   // pattern 0xF8F8
constexpr int USERBIT_LINE = 4;  // the pattern given to setlinestyle
constexpr int NORM_WIDTH = 1;
constexpr int THICK_WIDTH = 3;

// Fonts, directions, justification.
constexpr int DEFAULT_FONT = 0;  // 8 x 8 bitmap font, code page 437
constexpr int TRIPLEX_FONT = 1;
constexpr int SMALL_FONT = 2;
constexpr int SANS_SERIF_FONT = 3;  // stroked sans-serif font
constexpr int GOTHIC_FONT = 4;
constexpr int HORIZ_DIR = 0;
constexpr int VERT_DIR = 1;
constexpr int LEFT_TEXT = 0;
constexpr int CENTER_TEXT = 1;
constexpr int RIGHT_TEXT = 2;
constexpr int BOTTOM_TEXT = 0;
constexpr int TOP_TEXT = 2;

// putimage operations.
constexpr int COPY_PUT = 0;
constexpr int XOR_PUT = 1;
constexpr int OR_PUT = 2;
constexpr int AND_PUT = 3;
constexpr int NOT_PUT = 4;

struct ArcCoords {
    int x, y;            // centre
    int xstart, ystart;  // first end point of the last arc
    int xend, yend;      // second end point
};

struct ViewPort {
    int left, top, right, bottom;
    bool clip;
};

// Driver and font registration: linked in, so they always succeed (>= 0).
int registerbgidriver(int driver);
int registerbgifont(int font);

// Detection gives VGA / VGAHI; mode VGAMED (1) is the 640 x 350 two-page mode.
void initgraph(int& driver, int& mode, const char* path);
int graphresult();  // the last result, reset to grOk by reading
int getgraphmode();
void setgraphmode(int mode);  // back into graphics mode, cleared, defaults
void restorecrtmode();        // back to the text mode (a mode set clears it)
void closegraph();
void graphdefaults();  // viewport, palette, colours, styles, position to defaults

int getmaxx();                              // 639
int getmaxy();                              // 349
int getmaxcolor();                          // 15
void getaspectratio(int& xasp, int& yasp);  // circles are round on a 4:3 monitor

void setactivepage(int page);
void setvisualpage(int page);
int getactivepage();
int getvisualpage();

void setcolor(int colour);
int getcolor();
void setbkcolor(int colour);  // what index 0 shows: palette entry 0 := colour
int getbkcolor();
void setpalette(int index, int colour_value);

void setviewport(int left, int top, int right, int bottom, bool clip);
void getviewsettings(ViewPort& vp);
void clearviewport();  // viewport to index 0, position to its origin
void cleardevice();    // whole active page to index 0, position to (0, 0)

void setlinestyle(int style, std::uint16_t pattern, int thickness);

void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void lineto(int x, int y);
void linerel(int dx, int dy);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void putpixel(int x, int y, int colour);
int getpixel(int x, int y);
void circle(int x, int y, int radius);
// Angles in degrees, counter-clockwise from 3 o'clock.
void arc(int x, int y, int start_angle, int end_angle, int radius);
void ellipse(int x, int y, int start_angle, int end_angle, int xradius, int yradius);
void getarccoords(ArcCoords& ac);
// What getarccoords gives after the same arc, without drawing it.
void arc_ends(int x, int y, int start_angle, int end_angle, int radius);

void settextstyle(int font, int direction, int size);
void settextjustify(int horizontal, int vertical);
void outtextxy(int x, int y, std::string_view cp437_text);
void outtext(std::string_view cp437_text);  // at the current position, which advances
int textwidth(std::string_view cp437_text);
int textheight(std::string_view cp437_text);

// Image blocks: two 16-bit words (width - 1, height - 1), then for each row
// the four planes one after the other, (width + 7) / 8 bytes each, leftmost
// pixel in the highest bit.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

}  // namespace gr
