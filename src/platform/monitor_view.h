// What the window and the browser backends share in showing the monitor:
// the 4:3 area of the picture, pointer positions in it, the state the
// picture depends on besides display memory, and the parts of a new frame
// that differ from the one shown.
#pragma once
#include <vector>

#include "platform/display.h"
#include "platform/mouse_host.h"
#include "platform/render.h"
#include "platform/scaler.h"

namespace pc {

// The 4:3 rectangle centred in a w x h surface (pixels).
struct Area {
    int x, y, w, h;
};
Area picture_area(int w, int h);

// A position in the surface to driver coordinates: pixels of the 640 x 350
// picture, on the text screen 8 units a cell both ways; clamped to it.
struct DriverPoint {
    int x, y;
};
DriverPoint driver_point(int sx, int sy, const Area& area, bool graphics);

// The picture as a surface shows it in area: each picture pixel read at the
// surface pixel in its middle. pixel_at(sx, sy) gives that pixel, 0xRRGGBB.
template <class PixelAt>
Frame read_back(const Area& area, PixelAt pixel_at) {
    Frame frame;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.rgb[static_cast<std::size_t>(y * kWidth + x)] =
                pixel_at(area.x + (2 * x + 1) * area.w / (2 * kWidth), area.y + (2 * y + 1) * area.h / (2 * kHeight));
    return frame;
}

// The blink phases, the text cursor and the mouse pointer at now_ms.
struct Looks {
    bool blink_on, cursor_on;
    int cursor_column, cursor_row, cursor_shape;
    mouse::host::Pointer pointer;
    bool operator==(const Looks& o) const;
};
Looks looks_at(long long now_ms);
// The render options for these looks (the pointer drawn).
RenderOptions render_options(const Looks& looks);

// How long until the next change of a blink phase (-1: nothing blinks).
long long ms_to_next_blink(long long now_ms);

// The parts of frame that differ from shown, one box per band of text rows
// (blinking touches only a few cells).
std::vector<Box> changed_boxes(const Frame& frame, const Frame& shown);

}  // namespace pc
