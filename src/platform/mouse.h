// The mouse driver services of software interrupt 33h that the program
// uses, with the driver's semantics. Positions are pixels; on the text
// screen 8 per cell, always the corner of the cell the pointer is in
// (cell (c, r) is x = 8 (c - 1), y = 8 (r - 1)).
#pragma once
#include <cstdint>

namespace mouse {

// Function 0: reset. present is true when the driver answers (-1 in AX);
// the cursor is hidden (show count -1) and centred, ranges reset.
struct Status {
    bool present;
    int buttons;
};
Status reset();

void show();  // function 1: show count + 1, visible at 0
void hide();  // function 2: show count - 1

void set_position(int x, int y);  // function 4

// Function 6: release data of a button (0 = left). count is the number of
// releases since the last call for that button (then reset to 0); x, y are
// where the last of them happened.
struct Release {
    int status;  // buttons held now, bit 0 left
    int count;
    int x, y;
};
Release release_data(int button);

// Functions 7 and 8: the cursor is confined to min..max.
void x_range(int min, int max);
void y_range(int min, int max);

// Function 9: graphics cursor; masks[0..15] screen (AND) mask,
// masks[16..31] cursor (XOR) mask, bit 15 the leftmost pixel.
void graphics_cursor(int hot_x, int hot_y, const std::uint16_t masks[32]);

}  // namespace mouse
