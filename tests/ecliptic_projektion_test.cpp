// The geometry of the ecliptic chart: region scales, the projection to
// pixels, the horizon points, the horizon legend's line and the date box.
#include <gtest/gtest.h>

#include "views/ecliptic/ekliptik_projektion.h"

namespace {

constexpr real k640 = 639.0L / 720;

TEST(EkliptikBereich, RegionTableAndTheNarrowScreen) {
    struct Fall {
        unsigned char taste;
        real x_faktor;
        real faktor;
        int massstab;
        real pixel;
    } faelle[] = {
        {'1', k640, 2.9L, 3, 1.7L},         {'1', 647.0L / 720, 2.9L, 3, 1.7L}, {'1', 648.0L / 720, 3.0L, 3, 1.7L},
        {'1', 719.0L / 720, 3.0L, 3, 1.7L}, {'2', k640, 2.5L, 3, 1.7L},         {'3', k640, 2.0L, 3, 1.7L},
        {'4', k640, 1.5L, 3, 1.7L},         {'5', k640, 1.0L, 3, 1.7L},         {'0', k640, 1.0L, 1, 1.0L},
    };
    for (const Fall& f : faelle) {
        const EkliptikBereich b = ekliptik_bereich(f.taste, f.x_faktor);
        EXPECT_EQ(b.faktor, f.faktor) << f.taste << " " << static_cast<double>(f.x_faktor);
        EXPECT_EQ(b.massstab, f.massstab) << f.taste;
        EXPECT_EQ(b.pixel_massstab, f.pixel) << f.taste;
        EXPECT_EQ(b.hoehen_massstab, b.pixel_massstab) << f.taste;
    }
}

// Pixels worked out by hand from x = nearest(k (X0 - 24 Z (alpha + 2))),
// y = nearest(Y0 - 2 S delta) on the 640 x 350 screen (k = 0.8875,
// KARTEN_UNTEN 321, Y0 = nearest(160.5) = 160).
TEST(EkliptikProjektion, PixelsOfKnownPositions) {
    const EkliptikProjektion ganz = ekliptik_projektion(1.0L, 1, 1.0L, 639, 349);
    EXPECT_EQ(ganz.x_versatz, 720);
    EXPECT_EQ(ganz.karten_unten, 321);
    EXPECT_EQ(ganz.y_mitte, 160);
    const EkliptikProjektion eins = ekliptik_projektion(2.9L, 3, 1.7L, 639, 349);
    EXPECT_EQ(eins.x_versatz, 2088);
    struct Fall {
        const EkliptikProjektion& p;
        real alpha, delta;
        int x, y;
    } faelle[] = {
        {ganz, -2, 0, 639, 160},       // right edge, equator
        {ganz, 0, 23.5L, 596, 113},    // 596.4; the northern tropic
        {ganz, 6, -10, 469, 180},      // 468.6
        {ganz, 12, 60, 341, 40},       // 340.8
        {ganz, 24, -50, 85, 260},      // 85.2
        {eins, 17, 10, 639, 126},      // region 1 starts at 17 h; label " 10"
        {eins, 26.5L, -30, 32, 262},   // 31.95 near the frame; label "-30"
        {eins, 20, -12.5L, 447, 202},  // 447.3; 202.5 rounds to even
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.p.x(f.alpha), f.x) << static_cast<double>(f.alpha);
        EXPECT_EQ(f.p.y(f.delta), f.y) << static_cast<double>(f.delta);
    }
    // At 720 pixels region 1 uses R = 3.0: 18 h at the right edge.
    const EkliptikProjektion breit = ekliptik_projektion(3.0L, 3, 1.7L, 719, 349);
    EXPECT_EQ(breit.x(18), 719);
}

// At latitude 77.3 deg the horizon crosses the meridian at declination
// 12.7 deg north (azimuth 0) and south (azimuth 180); the 0.0001 rad of
// altitude lift both by 0.0056 deg. The southern one keeps whole degrees.
TEST(HorizontPunkte, SouthernPointsKeepWholeDegrees) {
    const auto punkte = horizont_punkte(77.3L, 3.0L);
    EXPECT_NEAR(static_cast<double>(punkte[0].deklination), 12.7056, 0.001);
    EXPECT_EQ(punkte[18].deklination, -12);
    for (const HorizontPunkt& p : punkte) {
        EXPECT_GE(p.rektaszension, 0);
        EXPECT_LE(p.rektaszension, 24);
        if (p.deklination < 0) {
            EXPECT_EQ(p.deklination, int_r(p.deklination));
        }
    }
    // North: the meridian below the pole, 12 h from the sidereal time;
    // south: the meridian above the horizon, at the sidereal time.
    EXPECT_NEAR(static_cast<double>(punkte[0].rektaszension), 15.0, 1e-3);
    EXPECT_NEAR(static_cast<double>(punkte[18].rektaszension), 3.0, 1e-4);
    // Entries 36 and 37 repeat azimuths 0 and 10.
    EXPECT_NEAR(static_cast<double>(punkte[36].deklination), static_cast<double>(punkte[0].deklination), 1e-6);
    EXPECT_NEAR(static_cast<double>(punkte[37].deklination), static_cast<double>(punkte[1].deklination), 1e-6);
}

TEST(HorizontPunkte, EquatorHorizonRunsThroughThePoles) {
    const auto punkte = horizont_punkte(0, 0);
    EXPECT_NEAR(static_cast<double>(punkte[0].deklination), 90, 0.01);
    EXPECT_EQ(punkte[18].deklination, -89);                            // -89.99 keeps whole degrees
    EXPECT_NEAR(static_cast<double>(punkte[9].deklination), 0, 0.01);  // east
}

TEST(HorizontLegende, LineOfTheLatitudeLimit) {
    struct Fall {
        real phi, massstab;
        int y;
    } faelle[] = {
        {52.5L, 1.0L, 236},  // 2 nearest(37.5) + 160
        {-40, 1.0L, 60},     // 130 above 90 becomes -50
        {0, 1.0L, 340},      // 90 is not above 90: off the chart
        {52.5L, 1.7L, 288},  // nearest(63.75) = 64
        {-40, 1.7L, -10},    // 221 above 153 becomes nearest(221 - 306) = -85
    };
    for (const Fall& f : faelle) EXPECT_EQ(horizont_legende_y(f.phi, f.massstab), f.y) << static_cast<double>(f.phi);
}

TEST(DatumsKastenLage, BoxByRegion) {
    struct Fall {
        real faktor;
        int massstab, max_x;
        DatumsKasten lage;
    } faelle[] = {
        {1.0L, 1, 639, {441, 565, 281, 293}},  // region 0
        {1.0L, 3, 639, {499, 624, 31, 44}},    // region 5
        {1.5L, 3, 639, {106, 231, 31, 44}},    // nearest(106.5) = 106
        {2.0L, 3, 639, {390, 515, 31, 44}},    // nearest(390.5) = 390
        {2.5L, 3, 639, {80, 205, 61, 74}},    {2.9L, 3, 639, {80, 205, 41, 54}},
        {3.0L, 3, 719, {80, 205, 41, 54}},    {1.2L, 3, 639, {201, 325, 201, 213}},  // no rule: the default
    };
    for (const Fall& f : faelle) {
        const DatumsKasten l = datums_kasten_lage(f.faktor, f.massstab, f.max_x / 720.0L, f.max_x);
        EXPECT_EQ(l.links, f.lage.links) << static_cast<double>(f.faktor);
        EXPECT_EQ(l.rechts, f.lage.rechts) << static_cast<double>(f.faktor);
        EXPECT_EQ(l.oben, f.lage.oben) << static_cast<double>(f.faktor);
        EXPECT_EQ(l.unten, f.lage.unten) << static_cast<double>(f.faktor);
    }
}

}  // namespace
