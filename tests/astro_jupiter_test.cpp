// Jupiter's moons: the low-precision theory against PyEphem, and the Julian
// date at the start of a month that fixes the first step of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/jupitermonde.h"

namespace {

const char* const kNamen[4] = {"Io", "Europa", "Ganymed", "Callisto"};

// tests/data/jupiter_moons_ref.txt comes from tools/jupiter_moons_ref.py:
// d and the four offsets from PyEphem's Galilean moon theory.
TEST(MondePosition, FollowsPyEphemWithinTheLowPrecisionBound) {
    std::ifstream in(ZV_SOURCE_DIR "/tests/data/jupiter_moons_ref.txt");
    ASSERT_TRUE(in) << "reference table missing";
    real schlimmste[4] = {};
    real schlimmstes_d[4] = {};
    int zeilen = 0;
    for (std::string zeile; std::getline(in, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream felder(zeile);
        long double d, ref[4];
        felder >> d >> ref[0] >> ref[1] >> ref[2] >> ref[3];
        ASSERT_TRUE(felder) << zeile;
        const auto x = MONDE_POSITION(d);
        for (int i = 0; i < 4; ++i) {
            const real abw = std::fabs(x[i] - ref[i]);
            if (abw > schlimmste[i]) {
                schlimmste[i] = abw;
                schlimmstes_d[i] = d;
            }
        }
        ++zeilen;
    }
    EXPECT_GE(zeilen, 50);
    for (int i = 0; i < 4; ++i) {
        // A fifth of the orbit radius (about 12 degrees of the orbit): above
        // the theory's error over 1900-2100 (up to a tenth), below what a
        // wrong sign, radius, epoch or light time produces.
        const real grenze = JUPITER_MONDE[i].radius / 5;
        RecordProperty(kNamen[i], std::to_string(static_cast<double>(schlimmste[i])));
        std::printf("%-8s worst deviation %.3Lf Jupiter radii at d = %.2Lf\n", kNamen[i], schlimmste[i],
                    schlimmstes_d[i]);
        EXPECT_LT(schlimmste[i], grenze) << kNamen[i] << " at d = " << static_cast<double>(schlimmstes_d[i]);
    }
}

TEST(MondePosition, OffsetsStayWithinTheOrbits) {
    for (real d = -36525 * 20; d < 36525 * 20; d += 977.123L) {
        const auto x = MONDE_POSITION(d);
        for (int i = 0; i < 4; ++i) EXPECT_LE(std::fabs(x[i]), JUPITER_MONDE[i].radius) << d;
    }
}

TEST(MonatsanfangJd, GivesMidnightOfDayOne) {
    struct Fall {
        std::int32_t jahr;
        int monat;
        real jd;
    };
    const Fall faelle[] = {
        {2000, 1, 2451544.5L},                          // January counts as month 13 of the year before
        {2000, 2, 2451575.5L},  {2000, 3, 2451604.5L},  // after a leap February
        {1900, 3, 2415079.5L},                          // 1900 is no leap year in the Gregorian calendar
        {1582, 10, 2299156.5L},                         // still Julian on 1 October 1582
        {1582, 11, 2299177.5L},                         // Gregorian from 15 October
        {0, 1, 1721057.5L},                             // 1 BC in astronomical numbering
        {-4712, 1, -0.5L},                              // the origin of the Julian date
    };
    for (const Fall& f : faelle) EXPECT_EQ(MONATSANFANG_JD(f.jahr, f.monat), f.jd) << f.jahr << "-" << f.monat;
}

}  // namespace
