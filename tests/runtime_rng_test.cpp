/*
 * Fixes the exact draws and seeds of the random generator.
 */
#include <gtest/gtest.h>

#include "runtime/rng.h"

namespace {

TEST(Random, FollowsTheLinearCongruentialSequence) {
    rng::randseed(1991);
    const int expected[] = {570, 195, 173, 392, 271};
    for (int e : expected) EXPECT_EQ(rng::random(640), e);
}

TEST(Random, UpdatesTheSeedBeforeDrawing) {
    rng::randseed(0);
    EXPECT_EQ(rng::random(100), 0);
    EXPECT_EQ(rng::seed(), 1u);
    // The seed is now 134775814; its upper 16 bits are 2056, and 2056 modulo 100 is 56.
    EXPECT_EQ(rng::random(100), 56);
    EXPECT_EQ(rng::seed(), 134775814u);
}

}  // namespace
