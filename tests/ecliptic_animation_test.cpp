// The animation of the ecliptic chart: its step rule, and in scripted
// sessions the steps read from the dates shown, the tracks, the ways out
// and printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecliptic/ekliptik_animation.h"

namespace {

// Steps grow by quarter days up to one day and by whole days beyond;
// they never become 0.
TEST(AnimationsSchritt, QuarterDaysThenWholeDays) {
    struct Fall {
        const char* tasten;
        real start;
        std::vector<real> schritte;
    } faelle[] = {
        {"+++++", 0.5L, {0.75L, 1.0L, 1.25L, 2.25L, 3.25L}},
        {"-", 0.25L, {-0.25L}},
        {"+", -0.25L, {0.25L}},
        {"------", 0.5L, {0.25L, -0.25L, -0.5L, -0.75L, -1.0L, -1.25L}},
        {"--+", -1.25L, {-2.25L, -3.25L, -2.25L}},
        {"-+", 1.25L, {0.25L, 0.5L}},  // from 1.25 down by whole days: 0.25
    };
    for (const Fall& f : faelle) {
        real s = f.start;
        for (std::size_t i = 0; f.tasten[i]; ++i) {
            s = animations_schritt(s, static_cast<unsigned char>(f.tasten[i]));
            EXPECT_EQ(s, f.schritte[i]) << f.tasten << " from " << static_cast<double>(f.start) << " key " << i;
        }
    }
}

}  // namespace
