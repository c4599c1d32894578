// The run-time library's pseudo-random generator:
// seed := seed * 134775813 + 1 (mod 2^32); random(n) := (seed div 65536) mod n.
#pragma once
#include <cstdint>

namespace rng {

void randseed(std::uint32_t seed);
std::uint32_t seed();
// A number from 0 to n - 1 (0 when n is 0).
std::uint16_t random(std::uint16_t n);

}  // namespace rng
