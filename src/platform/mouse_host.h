// The host side of the emulated mouse driver: the backends report where the
// pointer is and which buttons change; the renderer asks what to draw.
#pragma once
#include <cstdint>

namespace mouse::host {

// Without a driver (--no-mouse) the program finds no mouse and nothing moves.
void set_driver_present(bool present);
bool driver_present();
bool reset_called();  // the program has looked for the driver

// A mode set: the driver sizes its ranges to the new screen, as it does
// when it sees the BIOS switch modes.
void mode_changed();

// Pointer at (x, y) in driver coordinates, confined to the ranges.
void move_to(int x, int y);
void button(int button, bool down);

struct Pointer {
    bool visible;
    int x, y;                    // driver coordinates
    int hot_x, hot_y;            // graphics cursor hot spot
    const std::uint16_t* masks;  // 16 AND words, then 16 XOR words
};
Pointer pointer();

}  // namespace mouse::host
