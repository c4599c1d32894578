// The picture the monitor shows: the text screen drawn with the 8 x 14 font
// or the visible graphics page through the palette, 640 x 350 pixels of
// 0xRRGGBB.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

struct Frame {
    std::vector<std::uint32_t> rgb = std::vector<std::uint32_t>(640 * 350);
    bool operator==(const Frame&) const = default;
};

struct RenderOptions {
    bool blink_on = true;    // phase of blinking cells: on shows the character
    bool cursor_on = false;  // draw the text cursor
    bool pointer = false;    // draw the mouse pointer when the driver shows it
};

void render(const RenderOptions& options, Frame& frame);

// Whether the picture changes with the blink phase (blinking cells or a
// visible text cursor): the window then needs to wake up to blink.
bool blinks();
// The text cursor is shown (text mode, shape not hidden): it blinks twice as
// fast as the cells.
bool text_cursor_shown();

// Half periods of the PC's blinking, in milliseconds.
constexpr int kCellBlinkMs = 266;  // twice the cursor's, so both change together
constexpr int kCursorBlinkMs = 133;

}  // namespace pc
