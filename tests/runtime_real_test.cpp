/*
 * Checks the rounding, truncation and fraction helpers for real numbers, first against a table of
 * known results and then against the C library. The second test feeds round_even with chosen
 * limits, their direct neighbours and seeded random numbers, so that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "runtime/real.h"

namespace {

// Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Truncation goes
// towards zero and the fraction keeps the sign, so -7.75 splits into -7 and -0.75.
TEST(Real, RoundingTruncationAndFraction) {
    const struct {
        real x;
        int round, trunc;
        real frac;
    } cases[] = {
        {0.5L, 0, 0, 0.5L},       {1.5L, 2, 1, 0.5L},
        {2.5L, 2, 2, 0.5L},       {-2.5L, -2, -2, -0.5L},
        {-0.5L, 0, 0, -0.5L},     {2.4999L, 2, 2, 0.4999L},
        {-7.75L, -8, -7, -0.75L}, {1e9L + 0.5L, 1000000000, 1000000000, 0.5L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(round_even(c.x), c.round);
        EXPECT_EQ(round_even_r(c.x), c.round);
        EXPECT_EQ(trunc32(c.x), c.trunc);
        EXPECT_EQ(int_r(c.x), c.trunc);
        EXPECT_NEAR(static_cast<double>(frac(c.x)), static_cast<double>(c.frac), 1e-12);
    }
}

// round_even rounds as the library's lrint in the default mode, narrowed
// to 32 bits: at and beside every kind of tie, at the limits of 32 and 62
// bits, beyond them, and for random numbers of every size and sign.
TEST(Real, RoundEvenIsTheLibrarysRounding) {
    // The cast keeps the low 32 bits of the 64-bit long, so 2147483648 is expected as -2147483648.
    auto library = [](real x) { return static_cast<std::int32_t>(std::lrint(x)); };
    std::vector<real> xs = {0.0L,           -0.0L,         0.5L,    -0.5L,          1.5L,           2.5L,
                            -3.5L,          0.49999999L,   1e-300L, -1e-4000L,      2147483647.5L,  2147483648.0L,
                            -2147483648.5L, 4294967296.5L, 0x1p62L, -0x1p62L,       0x1p62L - 0.5L, 0x1p63L,
                            -0x1p63L,       1e30L,         -1e300L, 0x1p52L + 0.5L, 0x1p61L + 1.5L};
    // The loop runs over a copy because push_back may move the elements of xs.
    for (real x : std::vector<real>(xs)) {
        xs.push_back(std::nextafter(x, std::numeric_limits<real>::infinity()));
        xs.push_back(std::nextafter(x, -std::numeric_limits<real>::infinity()));
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < 200000; ++i) {
        const real m = static_cast<real>(random()) / 0x1p64L;
        // Exponents from -4 to 65 reach from small fractions to beyond 64 bits.
        const int e = static_cast<int>(random() % 70) - 4;
        const real x = std::ldexp(m, e) * (random() % 2 ? 1 : -1);
        xs.push_back(x);
        // For example 2.7 doubles to 5.4, rounds to 5 and gives 2.5; an even whole number gives no
        // tie but a whole number.
        xs.push_back(std::round(x * 2) / 2);  // a tie
    }
    for (real x : xs) ASSERT_EQ(round_even(x), library(x)) << static_cast<double>(x);
}

}  // namespace
