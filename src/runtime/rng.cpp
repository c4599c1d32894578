/*
 * Draws pseudo-random numbers from one shared seed that randseed restarts.
 */
#include "runtime/rng.h"

namespace rng {
namespace {
std::uint32_t g_seed = 0;
}

void randseed(std::uint32_t s) { g_seed = s; }
std::uint32_t seed() { return g_seed; }

std::uint16_t random(std::uint16_t n) {
    g_seed = g_seed * 134775813u + 1u;
    // The seed has already advanced, even for n = 0.
    if (n == 0) return 0;
    return static_cast<std::uint16_t>((g_seed >> 16) % n);
}

}  // namespace rng
