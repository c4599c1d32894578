#include <gtest/gtest.h>

#include "runtime/real.h"

namespace {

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

}  // namespace
