// Keyboard input for the tests of the input screens: the keys go into the
// keyboard buffer, followed by a reserve of RETURNs that accept whatever a
// box still asks, so a screen that asks more than expected ends instead of
// waiting forever, and the test sees how many RETURNs it used.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

namespace inputtest {

constexpr int kReserve = 40;

inline void tasten(std::string_view folge) {
    kbd::flush();
    for (char c : folge) kbd::push(static_cast<std::uint8_t>(c));
    for (int i = 0; i < kReserve; ++i) kbd::push('\r');
}

// The RETURNs of the reserve that the screen did not use up.
inline int uebrig() {
    int n = 0;
    while (!kbd::empty()) {
        kbd::pop();
        ++n;
    }
    return n;
}

}  // namespace inputtest
