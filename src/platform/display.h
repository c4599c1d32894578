// The emulated display adapter: two EGA graphics pages of colour indices,
// the 16-entry palette, and the 80 x 25 text screen. Graphics and console
// draw into it; the backends show it.
#pragma once
#include <array>
#include <cstdint>

namespace pc {

constexpr int kWidth = 640;   // graphics pixels across
constexpr int kHeight = 350;  // graphics pixels down
constexpr int kColumns = 80;  // text cells across
constexpr int kRows = 25;     // text cells down

// One text cell: a code page 437 character and a PC attribute
// (foreground bits 0-3, background bits 4-6, blink bit 7).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

// The cursor of a colour text mode, lines 6 and 7 of an 8-line cell:
// every BIOS mode set puts it back.
constexpr std::uint16_t kModeSetCursorShape = 0x0607;

// The EGA default palette: colour value (rgbRGB, 6 bits) for each index.
constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

struct Display {
    std::uint8_t pages[2][kHeight][kWidth] = {};  // colour indices 0..15
    int active_page = 0;                          // page that drawing goes to
    int visual_page = 0;                          // page that is shown
    std::array<std::uint8_t, 16> palette = kDefaultPalette;
    bool graphics = false;  // graphics mode is on
    Cell text[kRows][kColumns] = {};
    int cursor_column = 1;  // text cursor, from 1
    int cursor_row = 1;
    std::uint16_t cursor_shape = kModeSetCursorShape;  // BIOS start/end scan lines; bit 13 hides it
    std::uint8_t bios_video_mode = 3;                  // the BIOS data byte 0040:0049
};

Display& display();

// Draw calls tell the machine that the picture may have changed: the
// backend presents it soon, and the program is not idle while it draws.
void mark_drawn();
// True when anything was drawn since the last call (the idle rule).
bool take_drawn();

// Mode sets, as the BIOS does them: the cursor shape is reset (a hidden
// cursor shows again); into text mode the text screen is cleared (blanks
// in attribute 7) and the cursor goes to (1, 1).
void set_text_mode();
void set_graphics_mode();

// 24-bit RGB of an EGA colour value (two bits per primary: 00, 55, AA, FF).
std::uint32_t ega_rgb(std::uint8_t value);

}  // namespace pc
