// Keys pressed in the browser page, as the DOM names them (the key field of
// a keydown event), to the bytes the PC's keyboard buffer receives.
#pragma once
#include <string>
#include <string_view>

namespace pc {

struct Modifiers {
    bool shift = false, ctrl = false, alt = false;
};

// The bytes of the key: a code page 437 character, a control character, or
// 0 and the scan code of an extended key. Empty when the PC has no such key
// (the browser may keep it). Ctrl together with Alt is AltGr: the character.
std::string dom_key_bytes(std::string_view key, Modifiers mods);

}  // namespace pc
