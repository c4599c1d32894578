// Keys as the browser names them, to the bytes the PC's keyboard buffer
// receives: extended keys as 0 and a scan code, control characters, code
// page 437 characters, and nothing for keys the PC does not have.
#include <gtest/gtest.h>

#include <string>

#include "platform/dom_keys.h"

namespace {

std::string ext(unsigned char scan) { return std::string{'\0', static_cast<char>(scan)}; }

TEST(DomKeys, NamedKeysModifiersAndCharacters) {
    struct Fall {
        const char* key;
        pc::Modifiers mods;
        std::string bytes;
    } faelle[] = {
        {"F1", {}, ext(59)},
        {"F10", {}, ext(68)},
        {"F1", {.shift = true}, ext(84)},
        {"F2", {.shift = true}, ext(60)},  // only Shift+F1 has a code of its own
        {"ArrowLeft", {.ctrl = true}, ext(115)},
        {"ArrowRight", {.ctrl = true}, ext(116)},
        {"ArrowUp", {.ctrl = true}, ext(72)},
        {"Tab", {.shift = true}, ext(15)},
        {"Tab", {}, "\t"},
        {"Delete", {}, ext(83)},
        {"Enter", {.shift = true}, "\r"},
        {"Escape", {}, "\x1b"},
        {"Backspace", {}, "\b"},
        {"a", {.ctrl = true}, "\x01"},
        {"Z", {.shift = true, .ctrl = true}, "\x1a"},
        {"1", {.ctrl = true}, ""},
        {"q", {.alt = true}, ""},
        {"@", {.ctrl = true, .alt = true}, "@"},  // AltGr
        {"ü", {}, "\x81"},
        {"ß", {}, "\xe1"},
        {"°", {}, "\xf8"},
        {"?", {}, "?"},
        {"€", {}, ""},  // not in code page 437
        {"Shift", {.shift = true}, ""},
        {"Dead", {}, ""},
        {"F12", {}, ""},
        {"\t", {}, ""},
        {"", {}, ""},
    };
    for (const Fall& f : faelle) {
        const pc::Modifiers m = f.mods;
        EXPECT_EQ(pc::dom_key_bytes(f.key, m), f.bytes)
            << f.key << " shift " << m.shift << " ctrl " << m.ctrl << " alt " << m.alt;
    }
}

}  // namespace
