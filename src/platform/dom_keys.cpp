/*
 * Translates a browser key name and its modifiers into keyboard buffer bytes. Named keys are
 * looked up in a table first; other names are then tried as Ctrl letters and finally as single
 * code page 437 characters.
 */
#include "platform/dom_keys.h"

#include "platform/keys.h"
#include "runtime/cp437.h"

namespace pc {
namespace {

// For an extended key, code is the scan code that follows a 0 byte; otherwise it is the one byte
// sent.
struct DomKey {
    std::string_view name;
    unsigned char code;
    bool extended;
};

constexpr DomKey kKeys[] = {
    {"F1", key::F1, true},
    {"F2", key::F2, true},
    {"F3", key::F3, true},
    {"F4", key::F4, true},
    {"F5", key::F5, true},
    {"F6", key::F6, true},
    {"F7", key::F7, true},
    {"F8", key::F8, true},
    {"F9", key::F9, true},
    {"F10", key::F10, true},
    {"Home", key::HOME, true},
    {"End", key::END, true},
    {"PageUp", key::PGUP, true},
    {"PageDown", key::PGDN, true},
    {"ArrowUp", key::UP, true},
    {"ArrowDown", key::DOWN, true},
    {"ArrowLeft", key::LEFT, true},
    {"ArrowRight", key::RIGHT, true},
    {"Insert", key::INS, true},
    {"Delete", key::DEL, true},
    {"Enter", key::RETURN, false},
    {"Escape", key::ESC, false},
    {"Backspace", key::BACKSPACE, false},
    {"Tab", key::TAB, false},
};

// The braces build a two-byte string; a C string would end at the leading 0.
std::string extended(unsigned char scan) { return std::string{'\0', static_cast<char>(scan)}; }

}  // namespace

std::string dom_key_bytes(std::string_view name, Modifiers mods) {
    const bool altgr = mods.ctrl && mods.alt;
    for (const DomKey& k : kKeys) {
        if (k.name != name) continue;
        // A nonzero scan code for the Shift or Ctrl combination takes precedence and is sent in
        // extended form, even for a key like Tab that is otherwise one byte.
        if (const unsigned char scan = key::modified(k.code, k.extended, mods.shift, mods.ctrl)) return extended(scan);
        return k.extended ? extended(k.code) : std::string(1, static_cast<char>(k.code));
    }
    if (name.size() == 1 && mods.ctrl && !altgr) {
        const char c = name[0];
        // Ctrl+C gives 3 in either letter case.
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 1));
        if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 1));
        return {};
    }
    if (mods.alt && !altgr) return {};
    // One printable character (named keys such as "Shift" are longer).
    std::string bytes = cp437::from_utf8(name);
    // Multi-character names that matched no table entry end here, as do control characters.
    if (bytes.size() != 1 || static_cast<unsigned char>(name[0]) < 32) return {};
    if (bytes == "?" && name != "?") return {};  // not in code page 437
    return bytes;
}

}  // namespace pc
