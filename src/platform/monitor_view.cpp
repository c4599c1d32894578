/*
 * Works out where the picture sits on a surface and what of it has to be redrawn. Looks gathers
 * the blink phases, text cursor and pointer at one moment, so two samples can be compared;
 * render_options turns a sample into renderer settings, and changed_boxes narrows two frames to
 * the spots that differ. No state is kept here: display and mouse are read at each call.
 */
#include "platform/monitor_view.h"

#include <algorithm>

#include "platform/display.h"

namespace pc {

Area picture_area(int w, int h) {
    Area r{0, 0, w, h};
    // The height limits a surface wider than 4:3: 1920 x 1080 gives 1440 x 1080 at x = 240.
    if (w * 3 > h * 4)
        r.w = h * 4 / 3;
    else
        r.h = w * 3 / 4;
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

DriverPoint driver_point(int sx, int sy, const Area& area, bool graphics) {
    // An area of zero size must not divide by zero.
    const int w = std::max(area.w, 1), h = std::max(area.h, 1);
    int px = std::clamp(static_cast<int>(static_cast<long long>(sx - area.x) * kWidth / w), 0, kWidth - 1);
    int py = std::clamp(static_cast<int>(static_cast<long long>(sy - area.y) * kHeight / h), 0, kHeight - 1);
    if (!graphics) py = py * 8 / 14;
    return {px, py};
}

bool Looks::operator==(const Looks& o) const {
    return blink_on == o.blink_on && cursor_on == o.cursor_on && cursor_column == o.cursor_column &&
           cursor_row == o.cursor_row && cursor_shape == o.cursor_shape && pointer.visible == o.pointer.visible &&
           pointer.x == o.pointer.x && pointer.y == o.pointer.y;
}

Looks looks_at(long long now) {
    const Display& d = display();
    const bool blinking = blinks();
    return {blinking && (now / kCellBlinkMs) % 2 == 0,
            blinking && (now / kCursorBlinkMs) % 2 == 0,
            d.cursor_column,
            d.cursor_row,
            d.cursor_shape,
            mouse::host::pointer()};
}

RenderOptions render_options(const Looks& looks) {
    RenderOptions options;
    // looks_at reports the phase as off when nothing blinks, so the cells must be forced on here.
    options.blink_on = looks.blink_on || !blinks();
    options.cursor_on = looks.cursor_on;
    options.pointer = true;
    return options;
}

long long ms_to_next_blink(long long now) {
    if (!blinks()) return -1;
    const long long half_period = text_cursor_shown() ? kCursorBlinkMs : kCellBlinkMs;
    return half_period - now % half_period;
}

std::vector<Box> changed_boxes(const Frame& frame, const Frame& shown) {
    std::vector<Box> boxes;
    constexpr int kBand = 14;
    for (int y0 = 0; y0 < kHeight; y0 += kBand) {
        int x0 = kWidth, x1 = 0;
        for (int y = y0; y < y0 + kBand; ++y) {
            const std::uint32_t* a = &frame.rgb[static_cast<std::size_t>(y * kWidth)];
            const std::uint32_t* b = &shown.rgb[static_cast<std::size_t>(y * kWidth)];
            // The first and the last pixel that differ: from the left up to
            // the box so far, and from the right down to it.
            int first = 0;
            while (first < x0 && a[first] == b[first]) ++first;
            // Without this, an equal row would set x1 to kWidth and stretch the box of a later row
            // to the right edge.
            if (first == kWidth) continue;
            int last = kWidth;
            while (last > std::max(x1, first + 1) && a[last - 1] == b[last - 1]) --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
        }
        if (x0 < x1) boxes.push_back({x0, y0, x1, y0 + kBand});
    }
    return boxes;
}

}  // namespace pc
