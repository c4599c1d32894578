// Horizon positions of catalogue records and bodies, the pixels of both
// projections, the view-angle rule and the zoom steps.
#include "views/planetarium/planetarium_projektion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/koordinaten.h"
#include "catalog/sterne.h"
#include "platform/console.h"
#include "platform/display.h"
#include "state/zustand.h"

namespace {

// Nine significant digits are enough here: at 90 degrees the factor is off by about 1e-7 degrees,
// far below the 1e-4 the altitudes are allowed.
constexpr real kGradZuRad = 0.0174532925L;

TEST(Horizont, KnownPointsOfTheSky) {
    const Breite b = breite_aus_grad(52);
    struct Fall {
        const char* name;
        real alpha, delta_grad, sternzeit;
        real azimut, hoehe;
    };
    // Right ascension and sidereal time are in hours, the rest in degrees. On the meridian the
    // altitude follows by hand: due south 90 - 52 + 0 = 38, at the lower culmination 60 + 52 - 90
    // = 22. For declination -60 that sum is -98, which lies past the nadir and so reads -82 on the
    // south side.
    const Fall faelle[] = {
        {"zenith", 6, 52, 6, -1, 90},  // azimuth undefined there
        {"due south on the meridian", 6, 0, 6, 180, 38},
        {"rising due east", 12, 0, 6, 90, 0},
        {"setting due west", 0, 0, 6, 270, 0},
        {"lower culmination in the north", 18, 60, 6, 0, 22},
        {"nadir side, below the horizon", 18, -60, 6, 180, -82},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Horizont h = aequ_horizont(f.alpha, f.delta_grad * kGradZuRad, f.sternzeit, b);
        EXPECT_NEAR(static_cast<double>(h.hoehe), static_cast<double>(f.hoehe), 1e-4);
        // A negative expected azimuth marks a case where only the altitude is compared.
        if (f.azimut >= 0) {
            // The result lies in [0, 360); 0 and 360 are the same direction
            // (2 pi times 57.2957777 is a little short of 360).
            EXPECT_GE(h.azimut, 0);
            EXPECT_LT(h.azimut, 360);
            // The remainder folds the difference into -180..180, so a result of 359.99999 counts
            // as close to the expected 0.
            const double d = std::remainder(static_cast<double>(h.azimut - f.azimut), 360.0);
            EXPECT_NEAR(d, 0.0, 1e-3);
        }
    }
}

TEST(Horizont, FastCatalogueFieldsAgreeWithTheExactConversion) {
    const Breite b = breite_aus_grad(48.2L);
    // Vega: 18h 36.9m = 4.8735 rad, +38 47'.
    STERN vega;
    // Hundredths: 4.87 rad, sin 38 47' = 0.626 and cos = 0.780.
    vega.REKT_CRAD = 487;
    vega.SIN_DEKL = 63;
    vega.COS_DEKL = 78;
    for (real sternzeit : {0.0L, 5.5L, 12.0L, 18.6L, 23.9L}) {
        SCOPED_TRACE(static_cast<double>(sternzeit));
        const Horizont schnell = STERN_HORIZONT_SCHNELL(vega, sternzeit, b);
        // The reference starts from the same rounded fields, 4.87 rad = 18.60 h and atan2(0.63,
        // 0.78) = 38.9 degrees, so only the two conversions are compared and not the rounding of
        // the record.
        const Horizont genau = aequ_horizont(4.87L * 3.81971862L, std::atan2(0.63L, 0.78L), sternzeit, b);
        // Two-digit sine and cosine: within half a degree.
        EXPECT_NEAR(static_cast<double>(schnell.hoehe), static_cast<double>(genau.hoehe), 0.5);
        // A plain difference works only away from due north, where 359.9 and 0.1 would seem far
        // apart. The nearest case is 5.5 h, 1.1 h before the lower culmination at 6.6 h.
        EXPECT_NEAR(static_cast<double>(schnell.azimut), static_cast<double>(genau.azimut), 0.8);
    }
}

// A little catalogue: the anchor and records whose fast fields and packed
// fields name different places, so the path taken shows in the result.
class Katalog : public ::testing::Test {
   protected:
    std::vector<STERN> saetze;
    void SetUp() override {
        saetze.resize(4);
        for (std::size_t i = 1; i < saetze.size(); ++i) {
            STERN& s = saetze[i];
            s.REKT_HHMM = 1200;  // 12 h
            s.DEKL_GGMM = 0;
            s.REKT_CRAD = 0;  // 0 h
            s.SIN_DEKL = 0;
            s.COS_DEKL = 100;
        }
        // The links point into the vector, so they may be set only after it has its final size.
        for (std::size_t i = 0; i + 1 < saetze.size(); ++i) saetze[i].NAECHSTER = &saetze[i + 1];
        STERN_KATALOG = saetze.data();
        Zustand& z = ZUSTAND;
        z = Zustand{};
        // One less than the three records behind the anchor, so that a loop running too far shows
        // in the last one.
        z.STERN_ANZAHL = 2;
        z.BREITE = 0;
        z.STERNZEIT = 0;
        // J2000.0. The year test leaves this date alone and changes only JAHR, which shows that
        // the year by itself selects the path.
        z.JUL_DATUM = 2451545;
        z.GRAFIK_AKTIV = true;
    }
    // The pointer leads into this fixture's vector and would dangle once the fixture is destroyed.
    void TearDown() override { STERN_KATALOG = nullptr; }
    static void moment(std::int16_t jahr, real breite, real sternzeit) {
        ZUSTAND.JAHR = jahr;
        ZUSTAND.BREITE = breite;
        ZUSTAND.STERNZEIT = sternzeit;
    }
};

TEST_F(Katalog, FastFieldsFrom1900To2100AndPrecessionOutside) {
    struct Fall {
        std::int16_t jahr;
        bool schnell;
    };
    for (const Fall f : {Fall{1899, false}, Fall{1900, true}, Fall{2000, true}, Fall{2100, true}, Fall{2101, false},
                         Fall{-500, false}}) {
        SCOPED_TRACE(f.jahr);
        ZUSTAND.JAHR = f.jahr;
        // Cleared in each round, so that the flag found set below comes from this call.
        ZUSTAND.STERNE_GUELTIG = false;
        ALLE_STERNE_BERECHNEN();
        // At the equator with sidereal time 0: 0 h stands in the zenith,
        // 12 h in the nadir.
        EXPECT_EQ(saetze[1].HOEHE10, f.schnell ? 900 : -900);
        EXPECT_EQ(saetze[2].HOEHE10, saetze[1].HOEHE10);
        // The resize zeroed this field, and a visit would have made it 900 or -900.
        EXPECT_EQ(saetze[3].HOEHE10, 0) << "only STERN_ANZAHL records are visited";
        EXPECT_TRUE(ZUSTAND.STERNE_GUELTIG);
        EXPECT_EQ(ohne_praezession(f.jahr), f.schnell);
    }
}

TEST_F(Katalog, TenthsOfADegreeRoundedToEven) {
    moment(2000, 52, 3);
    saetze[1].REKT_CRAD = 100;
    saetze[1].SIN_DEKL = 50;
    saetze[1].COS_DEKL = 87;
    ALLE_STERNE_BERECHNEN();
    const Horizont h = STERN_HORIZONT_SCHNELL(saetze[1], 3, breite_aus_grad(52));
    EXPECT_EQ(saetze[1].AZIMUT10, std::lrint(10 * h.azimut));
    EXPECT_EQ(saetze[1].HOEHE10, std::lrint(10 * h.hoehe));
}

TEST_F(Katalog, PrecessionLeavesTheLastRecordsPosition) {
    moment(1850, 52, 7);
    ZUSTAND.JUL_DATUM = 2396759;
    saetze[1].REKT_HHMM = 1836;
    saetze[1].DEKL_GGMM = 3847;
    saetze[2].REKT_HHMM = 514;
    saetze[2].DEKL_GGMM = -812;
    ALLE_STERNE_BERECHNEN();
    // The loop passes each position through these two fields, and PRAEZESSION_ANWENDEN replaces
    // them in place. After the loop they must hold record 2, 5.14 and -8.12 precessed, exactly as
    // a single call gives it.
    const real rekt = ZUSTAND.OBJ_REKTASZENSION, dekl = ZUSTAND.OBJ_DEKLINATION;
    ZUSTAND.OBJ_REKTASZENSION = 5.14L;
    ZUSTAND.OBJ_DEKLINATION = -8.12L;
    PRAEZESSION_ANWENDEN();
    EXPECT_EQ(rekt, ZUSTAND.OBJ_REKTASZENSION);
    EXPECT_EQ(dekl, ZUSTAND.OBJ_DEKLINATION);
}

TEST_F(Katalog, PercentageInTextModeAfterEvery318Records) {
    saetze.resize(700);
    // Growing the vector may move the records, so both the links and STERN_KATALOG have to be set
    // anew.
    for (std::size_t i = 0; i + 1 < saetze.size(); ++i) saetze[i].NAECHSTER = &saetze[i + 1];
    STERN_KATALOG = saetze.data();
    ZUSTAND.STERN_ANZAHL = 699;
    ZUSTAND.JAHR = 2000;
    auto zeile19 = [] {
        std::string s;
        // Screen positions count from 1, the text array from 0: row 19 is text[18].
        for (int c = 57; c <= 59; ++c) s += static_cast<char>(pc::display().text[18][c - 1].ch);
        return s;
    };
    con::gotoxy(57, 19);
    con::write("xxx");
    ZUSTAND.GRAFIK_AKTIV = true;
    ALLE_STERNE_BERECHNEN();
    EXPECT_EQ(zeile19(), "xxx") << "nothing is written in graphics mode";
    ZUSTAND.GRAFIK_AKTIV = false;
    ALLE_STERNE_BERECHNEN();
    // Updates come at 318 and 636 records; 636 / 699 = 0.9099 gives 91, and the last 63 records
    // bring no further one.
    EXPECT_EQ(zeile19(), " 91") << "636 of 699 records";
}

TEST(Kartesisch, StripPixelsAndOffset) {
    const real f = 639.0L / 720;
    // View direction 180 at scale 6: the south point in the middle.
    const int x0 = x_versatz(f, 6, 180, 639);
    EXPECT_EQ(x0, std::lrint(f * (1080 - 320)));
    // The horizontal scale stays unrounded at 6 * f = 5.325 pixels per degree, while the vertical
    // one is the whole number 5, so 10 degrees of altitude are 50 pixels.
    const Kartesisch p{f, 6, 5, x0, 160};
    EXPECT_EQ(kartesisch(p, 180, 0).x, std::lrint(6 * f * 180 - x0));
    EXPECT_EQ(kartesisch(p, 180, 0).y, 160);
    EXPECT_EQ(kartesisch(p, 180, 10).y, 110);
    EXPECT_EQ(kartesisch(p, 180, -10).y, 210);
}

TEST(Polar, CentreRimAndDirections) {
    const real f = 639.0L / 720;
    const Polar p{f, 2.5L, 1.8L, 320, 175};
    // In the zenith the radius is 0, so the azimuth must not matter.
    EXPECT_EQ(polar(p, 123, 90).x, 320);
    EXPECT_EQ(polar(p, 123, 90).y, 175);
    // North right, east up, south left, west down.
    EXPECT_EQ(polar(p, 0, 0).x, 320 + std::lrint(f * 2.5L * 90));
    EXPECT_EQ(polar(p, 0, 0).y, 175);
    EXPECT_EQ(polar(p, 90, 0).y, 175 - std::lrint(1.8L * 90));
    EXPECT_LT(polar(p, 180, 0).x, 320);
    EXPECT_GT(polar(p, 270, 0).y, 175);
    // The limit does not grow in proportion to the scale, so each of the three scales used for the
    // polar regions is checked.
    EXPECT_EQ(polar_grenze(2.5L), -30);
    EXPECT_EQ(polar_grenze(5.0L), 10);
    EXPECT_EQ(polar_grenze(10.0L), 40);
}

TEST(Blickwinkel, ScaleAndAcceptedAngles) {
    struct Fall {
        int winkel, massstab;
        bool gueltig;
    };
    // The scales fit 500 / angle + 2 as a whole number: 500 / 5 + 2 = 102, and 500 / 120 + 2 =
    // 6.17 gives 6. Angle 0 still yields a number, and 339 and 340 share scale 3, so validity has
    // to be judged by the angle and not by the scale.
    const Fall faelle[] = {{4, 127, false}, {5, 102, true},  {120, 6, true},  {200, 4, true},
                           {339, 3, true},  {340, 3, false}, {0, 502, false}, {-5, -98, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winkel);
        EXPECT_EQ(massstab_aus_winkel(f.winkel), f.massstab);
        EXPECT_EQ(winkel_gueltig(f.winkel), f.gueltig);
    }
}

TEST(Zoom, StepsInAndOut) {
    std::vector<int> ein;
    for (int k = 3, i = 0; i < 5; ++i) ein.push_back(k = zoom_ein(k));
    EXPECT_EQ(ein, (std::vector<int>{4, 5, 6, 7, 8}));
    // Zooming out does not undo zooming in: 5 goes in to 6, but 6 goes out to 4. Scale 3 is the
    // floor.
    EXPECT_EQ(zoom_aus(6), 4);
    EXPECT_EQ(zoom_aus(5), 3);
    EXPECT_EQ(zoom_aus(4), 3);
    EXPECT_EQ(zoom_aus(3), 3);
    EXPECT_EQ(zoom_aus(20), 18);
}

// Zooming in stops at the scale of the narrowest view angle, so MASSSTAB
// stays a small 16-bit number and the strip's pixel products meaningful.
TEST(Zoom, ZoomingInStopsAtTheNarrowestViewAngle) {
    EXPECT_EQ(zoom_ein(93), 102);
    EXPECT_EQ(zoom_ein(95), kMassstabGrenze);
    EXPECT_EQ(zoom_ein(kMassstabGrenze), kMassstabGrenze);
    int k = 3;
    // Far more steps than 16 bits could count, as with a key held down; the scale must settle at
    // the limit.
    for (int i = 0; i < 100000; ++i) k = zoom_ein(k);
    EXPECT_EQ(k, kMassstabGrenze);
    EXPECT_EQ(massstab_aus_winkel(5), kMassstabGrenze);
    // The widest x a star copy can reach at that scale fits 16 bits with room.
    const real f = 639.0L / 720;
    const int x0 = x_versatz(f, kMassstabGrenze, 1, 639);
    // Direction 1 makes the offset negative, about 0.8875 * (102 - 320) = -193, which adds to x:
    // 0.8875 * 102 * 440 + 193 is about 40024, below 65536.
    EXPECT_LT(kartesisch({f, kMassstabGrenze, std::rint(f * kMassstabGrenze), x0, 160}, 440, -90).x, 1 << 16);
}

}  // namespace
