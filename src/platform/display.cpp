/*
 * Owns the one display state that drawing code and backends share, and switches it between text
 * and graphics. mark_drawn sets a flag and notifies the backend at once, while take_drawn reads
 * and clears that flag later.
 */
#include "platform/display.h"

#include "platform/backend.h"
#include "platform/mouse_host.h"

namespace pc {
namespace {
Display g_display;
bool g_drawn = false;
}  // namespace

Display& display() { return g_display; }

void mark_drawn() {
    g_drawn = true;
    backend().drawn();
}

bool take_drawn() {
    bool drawn = g_drawn;
    g_drawn = false;
    return drawn;
}

void set_text_mode() {
    g_display.graphics = false;
    g_display.cursor_shape = kModeSetCursorShape;
    for (auto& row : g_display.text)
        for (auto& cell : row) cell = Cell{};
    g_display.cursor_column = 1;
    g_display.cursor_row = 1;
    g_display.bios_video_mode = 3;
    mouse::host::mode_changed();
    mark_drawn();
}

void set_graphics_mode() {
    // Text cells, cursor position, pages and palette are left as they were.
    g_display.graphics = true;
    g_display.cursor_shape = kModeSetCursorShape;
    g_display.bios_video_mode = 0x10;
    mouse::host::mode_changed();
    mark_drawn();
}

std::uint32_t ega_rgb(std::uint8_t value) {
    // rgbRGB: bits 2, 1, 0 give two thirds of red, green, blue; bits 5, 4, 3 one third.
    auto level = [value](int high, int low) -> std::uint32_t {
        // Value 20 has bits 4 and 2 set: red AA, green 55, blue 00, which is brown.
        return static_cast<std::uint32_t>(((value >> high) & 1) * 0xAA + ((value >> low) & 1) * 0x55);
    };
    return (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
}

}  // namespace pc
