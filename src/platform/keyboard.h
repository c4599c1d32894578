// The BIOS keyboard buffer: a queue of bytes as readkey delivers them
// (ordinary keys one code page 437 byte, extended keys 0 and the scan code).
// The backends fill it, the console empties it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kbd {

void push(std::uint8_t ch);
void push_extended(std::uint8_t scan);
bool empty();
std::uint8_t pop();  // only when not empty
void flush();

// The bytes of a key named as in scripts ("RETURN", "F1", "CTRL-Z", "a",
// "ä"); empty when the name is unknown.
std::string key_bytes(std::string_view name);

}  // namespace kbd
