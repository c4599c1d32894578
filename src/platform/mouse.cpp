/*
 * Emulates a mouse driver around one shared state, g_driver. The host side feeds in movement and
 * buttons through move_to and button; the program side sets ranges, visibility and shape and
 * collects releases with release_data, which lets the backend deliver input before it reads the
 * state. Changes of position or range end in confine, and pointer hands the result to whoever
 * draws it.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse_host.h"

namespace {

// The driver's default graphics cursor: the usual arrow with a black outline.
constexpr std::array<std::uint16_t, 32> kArrow = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
    0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
    0x7E00, 0x7F00, 0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180,
};
constexpr int kButtons = 2;

struct ButtonState {
    bool down = false;
    int releases = 0;
    int x = 0, y = 0;  // of the last release
};

struct Driver {
    bool present = true;
    bool reset_called = false;
    int show_count = -1;  // visible at 0
    int x = 0, y = 0;
    int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
    ButtonState buttons[kButtons];
    std::array<std::uint16_t, 32> masks = kArrow;
    int hot_x = -1, hot_y = -1;
};
Driver g_driver;

// Needs min <= max on both axes, as std::clamp is undefined otherwise; x_range and y_range swap
// their arguments for that reason.
void confine() {
    g_driver.x = std::clamp(g_driver.x, g_driver.min_x, g_driver.max_x);
    g_driver.y = std::clamp(g_driver.y, g_driver.min_y, g_driver.max_y);
}

}  // namespace

namespace mouse {

Status reset() {
    g_driver.reset_called = true;
    if (!g_driver.present) return {false, 0};
    g_driver.show_count = -1;
    // Restores the full ranges first, since the centre is computed from them: 320, 100 on the text
    // screen.
    mouse::host::mode_changed();
    g_driver.x = (g_driver.max_x + 1) / 2;
    g_driver.y = (g_driver.max_y + 1) / 2;
    // Forgets counted releases but keeps the held state, so letting go of a button held across the
    // reset still counts.
    for (auto& b : g_driver.buttons) b = ButtonState{.down = b.down};
    g_driver.masks = kArrow;
    g_driver.hot_x = g_driver.hot_y = -1;
    return {true, kButtons};
}

void show() {
    // Stops at 0, so surplus calls are not saved up, while hide has no limit: after two hides it
    // takes two shows to see the pointer again.
    if (g_driver.show_count < 0) ++g_driver.show_count;
}

void hide() { --g_driver.show_count; }

void set_position(int x, int y) {
    g_driver.x = x;
    g_driver.y = y;
    confine();
}

Release release_data(int button) {
    bool known = button >= 0 && button < kButtons;
    // Asks as a waiting program only if there is no release to report. The state is read after
    // this call because input arriving in it may change position and counts.
    pc::request_input(!known || g_driver.buttons[button].releases == 0, !kbd::empty());
    Release r{0, 0, g_driver.x, g_driver.y};
    if (!g_driver.present) return {0, 0, 0, 0};
    for (int b = 0; b < kButtons; ++b)
        if (g_driver.buttons[b].down) r.status |= 1 << b;
    if (known) {
        ButtonState& state = g_driver.buttons[button];
        // Reading clears the count, but the place of the last release stays and is reported even
        // with a count of 0.
        r.count = std::exchange(state.releases, 0);
        r.x = state.x;
        r.y = state.y;
    }
    // On the text screen the driver reports the cell the pointer is drawn
    // in: the position rounded down to multiples of 8.
    if (!pc::display().graphics) {
        r.x &= ~7;
        r.y &= ~7;
    }
    return r;
}

void x_range(int min, int max) {
    if (min > max) std::swap(min, max);
    g_driver.min_x = min;
    g_driver.max_x = max;
    confine();
}

void y_range(int min, int max) {
    if (min > max) std::swap(min, max);
    g_driver.min_y = min;
    g_driver.max_y = max;
    confine();
}

void graphics_cursor(int hot_x, int hot_y, const std::uint16_t masks[32]) {
    // Copies the 32 words, so the caller's array may go away afterwards.
    std::copy(masks, masks + 32, g_driver.masks.begin());
    g_driver.hot_x = hot_x;
    g_driver.hot_y = hot_y;
}

}  // namespace mouse

namespace mouse::host {

void set_driver_present(bool present) { g_driver.present = present; }

void mode_changed() {
    // 8 units per cell on the 80 x 25 text screen, pixels in graphics.
    g_driver.min_x = 0;
    g_driver.max_x = pc::kWidth - 1;
    g_driver.min_y = 0;
    // Depends on the display's graphics flag, which must already be that of the new mode. A
    // pointer at y = 300 is pulled up to 199 on the text screen.
    g_driver.max_y = pc::display().graphics ? pc::kHeight - 1 : pc::kRows * 8 - 1;
    confine();
}
bool driver_present() { return g_driver.present; }
bool reset_called() { return g_driver.reset_called; }

void move_to(int x, int y) {
    if (!g_driver.present) return;
    set_position(x, y);
}

void button(int button, bool down) {
    if (!g_driver.present || button < 0 || button >= kButtons) return;
    ButtonState& state = g_driver.buttons[button];
    // Only a change from down to up counts, so repeated up reports add nothing. The place is the
    // current position, so a move belonging to the release has to be passed on first.
    if (state.down && !down) {
        ++state.releases;
        state.x = g_driver.x;
        state.y = g_driver.y;
    }
    state.down = down;
}

Pointer pointer() {
    return {g_driver.present && g_driver.reset_called && g_driver.show_count == 0,
            g_driver.x,
            g_driver.y,
            g_driver.hot_x,
            g_driver.hot_y,
            g_driver.masks.data()};
}

}  // namespace mouse::host
