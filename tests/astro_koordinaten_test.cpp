// Coordinate services: packed degrees.minutes both ways, the site in decimal
// degrees, precession, azimuth and altitude, rise, culmination and set.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "astro/aufgang.h"
#include "astro/koordinaten.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "state/zustand.h"

namespace {

TEST(Gradminuten, BeideRichtungen) {
    struct Fall {
        real gepackt, dezimal;
    };
    const Fall faelle[] = {
        {52.32L, 52.5L + 2 / 60.0L},
        {-7.36L, -7.6L},
        {-13.25L, -13.25L - 1 / 6.0L},
        {0.30L, 0.5L},
        {-0.30L, -0.5L},
        {6.43L, 6 + 43 / 60.0L},
        {89.59L, 89 + 59 / 60.0L},
        {0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.gepackt)));
        EXPECT_NEAR(GRAD_AUS_GRADMINUTEN(f.gepackt), f.dezimal, 1e-15L);
        EXPECT_NEAR(GRADMINUTEN_AUS_GRAD(f.dezimal), f.gepackt, 1e-15L);
    }
}

TEST(Gradminuten, OrtInDezimalgrad) {
    struct Fall {
        real breite, laenge, phi, lambda;
    };
    const Fall faelle[] = {
        {52.32L, -13.25L, 52.5L + 2 / 60.0L, -13.25L - 1 / 6.0L},
        {90.0L, 0, 89.999L, 0},  // the pole itself is never used
        {-90.0L, 0, -90.0L, 0},
        {-33.52L, -151.13L, -33 - 52 / 60.0L, -151 - 13 / 60.0L},
    };
    for (const auto& f : faelle) {
        ZUSTAND.BREITE = f.breite;
        ZUSTAND.LAENGE = f.laenge;
        EXPECT_NEAR(ORTS_BREITE_GRAD(), f.phi, 1e-15L) << static_cast<double>(f.breite);
        EXPECT_NEAR(ORTS_LAENGE_GRAD(), f.lambda, 1e-15L) << static_cast<double>(f.laenge);
    }
}

// J2000.0 positions (packed) precessed to 1900.0 against the rigorous
// precession (within 0.2 minutes): the example star, Polaris near the pole,
// a star crossing 0 h, one in the far south.
TEST(Praezession, Nach1900) {
    struct Fall {
        real ra, de, ra_1900, de_1900;
    };
    const Fall faelle[] = {
        {6.43L, -16.39L, 6.385L, -16.331L},
        {2.31L, 89.15L, 1.2302L, 88.4557L},
        {0.01L, 10.00L, 23.5588L, 9.2659L},
        {12.00L, -60.00L, 11.5492L, -59.2659L},
    };
    real schlimmster = 0;
    std::string fall;
    for (const auto& f : faelle) {
        ZUSTAND = Zustand{};
        ZUSTAND.JUL_DATUM = 2415020;
        ZUSTAND.OBJ_REKTASZENSION = f.ra;
        ZUSTAND.OBJ_DEKLINATION = f.de;
        ZUSTAND.OBJEKT_NR = 14;
        PRAEZESSION_ANWENDEN();
        for (real d :
             {std::fabs(ZUSTAND.OBJ_REKTASZENSION - f.ra_1900), std::fabs(ZUSTAND.OBJ_DEKLINATION - f.de_1900)})
            if (d > schlimmster) {
                schlimmster = d;
                fall = std::to_string(static_cast<double>(f.ra));
            }
        // Object 14 (the planetarium) writes no array element.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(ZUSTAND.REKTASZENSION[k], 0);
    }
    EXPECT_LT(schlimmster, 0.002L) << "worst: star at " << fall;
}

// At J2000.0 the position stays exactly as given, also on whole hours and
// degrees, where a result a hair below would show as 60 minutes.
TEST(Praezession, J2000UnveraendertUndSternblatt) {
    for (real ra : {0.0L, 6.43L, 12.00L, 23.59L}) {
        for (real dec : {-16.39L, -16.00L, 0.0L, 45.00L}) {
            ZUSTAND = Zustand{};
            ZUSTAND.JUL_DATUM = 2451545;
            ZUSTAND.OBJ_REKTASZENSION = ra;
            ZUSTAND.OBJ_DEKLINATION = dec;
            ZUSTAND.OBJEKT_NR = 11;
            PRAEZESSION_ANWENDEN();
            EXPECT_EQ(ZUSTAND.OBJ_REKTASZENSION, ra);
            EXPECT_EQ(ZUSTAND.OBJ_DEKLINATION, dec);
            EXPECT_EQ(ZUSTAND.REKTASZENSION[11], ra);
        }
    }
}

// Azimuth and altitude of a star with its hour angle set through the
// sidereal time, at latitude 50 degrees north. On the meridian the zero
// guard puts 1e-05 in place of the east component, 0.002 degrees at most.
TEST(AzimutHoehe, StundenwinkelFaelle) {
    struct Fall {
        real stundenwinkel, deklination, azimut, hoehe, kulmination;
    };
    const Fall faelle[] = {
        {0, 20, 180, 60, 60},  // on the meridian, south of the zenith
        {0, 70, 0, 70, 70},    // on the meridian, north of the zenith: hc folded
        {6, 0, 270, 0, 40},    // setting in the west
        {18, 0, 90, 0, 40},    // rising in the east
        {12, 60, 0, 20, 80},   // lower culmination in the north
        {0, -40, 180, 0, 0},   // culminating on the horizon
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.stundenwinkel)) + " h, " +
                     std::to_string(static_cast<double>(f.deklination)));
        ZUSTAND = Zustand{};
        ZUSTAND.BREITE = 50;
        ZUSTAND.OBJEKT_NR = 11;
        ZUSTAND.REKTASZENSION[11] = 3;
        ZUSTAND.DEKLINATION[11] = f.deklination;
        ZUSTAND.STERNZEIT = 3 + f.stundenwinkel;
        const AzimutHoehe e = AZIMUT_HOEHE();
        EXPECT_NEAR(std::fmod(e.azimut, 360), f.azimut, 0.002L);
        EXPECT_NEAR(e.hoehe, f.hoehe, 0.001L);
        EXPECT_NEAR(e.kulminations_hoehe, f.kulmination, 1e-12L);
        EXPECT_GE(e.azimut, 0);
        EXPECT_LE(e.azimut, 360);
    }
}

// The Sun at Berlin, 1 January 2000, 12.00 CET: 14.4 degrees high, nearly
// due south. The local mean time is rounded from 11:53:40 to 11:54, so the
// sheet shows the sky of 20 s later: geometric altitude 14.40 and azimuth
// 177.80 degrees then.
TEST(AzimutHoehe, SonneUeberBerlin) {
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_BERECHNEN();
    ZUSTAND.OBJEKT_NR = 1;
    const AzimutHoehe e = AZIMUT_HOEHE();
    EXPECT_NEAR(e.hoehe, 14.40L, 0.02L);
    EXPECT_NEAR(e.azimut, 177.80L, 0.03L);
}

class AufgangTest : public ::testing::Test {
   protected:
    // Berlin (52 32 N, 13 25 E), zone +1, 12.00 clock time.
    static void berlin(std::int16_t jahr, std::int16_t monat, real tag) {
        astro_test::moment(jahr, monat, tag, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
        POSITIONEN_BERECHNEN();
    }
};

// The example gives the semi-diurnal arc as 3.754 h; the theory gives 3.7535.
TEST_F(AufgangTest, SonneInBerlin) {
    berlin(2000, 1, 1);
    ZUSTAND.OBJEKT_NR = 1;
    const AufgangDaten a = AUFGANG_UNTERGANG();
    EXPECT_NEAR(a.halbbogen, 3.7535L, 0.00005L);
    EXPECT_FALSE(a.ZIRKUMPOLAR_ODER_NIE);
    EXPECT_EQ(a.aufgang_stunde, 8);
    EXPECT_EQ(a.aufgang_minute, 25);
    EXPECT_EQ(a.kulmination_stunde, 12);
    EXPECT_EQ(a.kulmination_minute, 9);
    EXPECT_EQ(a.untergang_stunde, 15);
    EXPECT_EQ(a.untergang_minute, 54);
    EXPECT_EQ(a.ueber_horizont_stunden, 7);
    EXPECT_EQ(a.ueber_horizont_minuten, 29);
    EXPECT_NEAR(a.aufgang_azimut, 130.0L, 0.1L);
    EXPECT_NEAR(a.untergang_azimut, 360 - a.aufgang_azimut, 1e-15L);
}

// Before 1899 the sidereal time at 0 h is brought into 0..24 first, so the
// Sun rises, culminates and sets on 1 January at the same clock times as in
// 2000, within the minute the Sun's own position allows.
TEST_F(AufgangTest, SonneVor1899WieHeute) {
    berlin(2000, 1, 1);
    ZUSTAND.OBJEKT_NR = 1;
    const AufgangDaten heute = AUFGANG_UNTERGANG();
    auto minuten = [](int h, int m) { return 60 * h + m; };
    for (std::int16_t jahr : {1850, 1700, 1600}) {
        berlin(jahr, 1, 1);
        ZUSTAND.OBJEKT_NR = 1;
        const AufgangDaten a = AUFGANG_UNTERGANG();
        SCOPED_TRACE(jahr);
        EXPECT_LE(
            std::abs(minuten(a.aufgang_stunde, a.aufgang_minute) - minuten(heute.aufgang_stunde, heute.aufgang_minute)),
            1);
        EXPECT_LE(std::abs(minuten(a.kulmination_stunde, a.kulmination_minute) -
                           minuten(heute.kulmination_stunde, heute.kulmination_minute)),
                  1);
        EXPECT_LE(std::abs(minuten(a.untergang_stunde, a.untergang_minute) -
                           minuten(heute.untergang_stunde, heute.untergang_minute)),
                  2);
    }
}

TEST(Aufgang, HalbbogenUndAzimut) {
    struct Fall {
        real phi, delta, halbbogen, azimut;
        bool nie_oder_immer;
    };
    const Fall faelle[] = {
        {50, 0, 6, 90, false},  // equator star: 6 sidereal hours, east and west
        {0, 0, 6, 90, false},
        {52, 60, 12, 0, true},                    // circumpolar: the arc is the whole half day
        {52, -60, 0, 0, true},                    // never rises
        {52.5L, 20, 7.88774L, 55.81758L, false},  // acos(-tan phi tan delta), acos(sin delta / cos phi)
        {-33.9L, -20, 6.94379L, 114.33471L, false},
        {89.999L, 10, 12, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.phi)) + ", " + std::to_string(static_cast<double>(f.delta)));
        const Halbbogen h = STUNDENWINKEL_HORIZONT(f.phi, f.delta);
        EXPECT_EQ(h.zirkumpolar_oder_nie, f.nie_oder_immer);
        EXPECT_NEAR(h.stunden, f.halbbogen, f.nie_oder_immer ? 0.02L : 0.0001L);
        EXPECT_NEAR(AUFGANG_AZIMUT(f.phi, f.delta), f.azimut, 0.0001L);
    }
}

// Circumpolar and never-rising bodies: rise and set 0 h 0 min, above the
// horizon 24 h or 0 h; the culmination keeps its time, that of a star of the
// same right ascension on the equator (within the 2 minutes by which the
// arc of 12 sidereal hours differs from 12 solar hours). At a southern site
// the northern sky never rises and the southern one is circumpolar.
TEST_F(AufgangTest, ZirkumpolarUndNieSichtbar) {
    struct Fall {
        real breite;
        real deklination;
        int stunden;
    };
    berlin(2000, 1, 1);
    ZUSTAND.BREITE = 52.0L;
    ZUSTAND.OBJEKT_NR = 11;
    // All four events of this right ascension fall well inside the UT date, so
    // the culminations compared are those of the same day.
    ZUSTAND.REKTASZENSION[11] = 12.75L;
    ZUSTAND.DEKLINATION[11] = 0;
    const AufgangDaten aequator = AUFGANG_UNTERGANG();
    const int transit = 60 * aequator.kulmination_stunde + aequator.kulmination_minute;
    for (const Fall f : {Fall{52, 60, 24}, Fall{52, -60, 0}, Fall{52, 89, 24}, Fall{52, -45, 0}, Fall{-52, 60, 0},
                         Fall{-52, -60, 24}, Fall{-52, 45, 0}}) {
        SCOPED_TRACE(static_cast<double>(f.breite));
        SCOPED_TRACE(static_cast<double>(f.deklination));
        ZUSTAND.BREITE = f.breite;
        ZUSTAND.DEKLINATION[11] = f.deklination;
        const AufgangDaten a = AUFGANG_UNTERGANG();
        EXPECT_TRUE(a.ZIRKUMPOLAR_ODER_NIE);
        EXPECT_EQ(a.aufgang_stunde, 0);
        EXPECT_EQ(a.aufgang_minute, 0);
        EXPECT_EQ(a.untergang_stunde, 0);
        EXPECT_EQ(a.untergang_minute, 0);
        EXPECT_EQ(a.ueber_horizont_stunden, f.stunden);
        EXPECT_EQ(a.ueber_horizont_minuten, 0);
        EXPECT_NEAR(60 * a.kulmination_stunde + a.kulmination_minute, transit, 2);
    }
}

// Zone time in minutes (0..1440) at which the local mean sidereal time is s
// hours on the UT date that begins at jd0, from the IAU 1982 sidereal time:
// the first such moment after 0 h UT.
real zonenzeit_iau(real jd0, real s, real laenge, real zone) {
    real intervall = std::fmod(s + laenge / 15 - astro_test::iau1982_sternzeit_0h(jd0), 24);  // sidereal hours
    if (intervall < 0) intervall += 24;
    const real t = intervall / 1.00273790935L + zone;
    return 60 * (t - 24 * std::floor(t / 24));
}

// Minutes a - b brought into -720..720.
real minuten_abstand(real a, real b) { return a - b - 1440 * std::floor((a - b) / 1440 + 0.5L); }

// Rise and set against an independent solution for random bodies, dates and
// sites, including sites near the date line with zones of 12 hours, where
// the sidereal interval from 0 h UT falls below -24 or beyond 24 hours:
// every time is a clock time, and rise and set come within the rounding to
// the minute (the culmination, formed as set less the arc taken as solar
// hours, within 2.5 minutes).
TEST_F(AufgangTest, ZeitenWieIauSternzeitUeberallAufDerErde) {
    std::mt19937 zufall(2024);
    int unter_minus_24 = 0, negativ = 0, ueber_24 = 0;
    for (int i = 0; i < 20000; ++i) {
        const int jahr = std::uniform_int_distribution<int>(1600, 2399)(zufall);
        const int monat = std::uniform_int_distribution<int>(1, 12)(zufall);
        const int tag = std::uniform_int_distribution<int>(1, 28)(zufall);
        const int zone = std::uniform_int_distribution<int>(-12, 12)(zufall);
        // Half the sites within a degree of the date line.
        const real grad = i % 2 ? std::uniform_real_distribution<real>(179, 180)(zufall)
                                : std::uniform_real_distribution<real>(0, 180)(zufall);
        const real laenge = (std::bernoulli_distribution(0.5)(zufall) ? 1 : -1) * grad;  // decimal, west positive
        const real breite = std::uniform_real_distribution<real>(-60, 60)(zufall);
        astro_test::moment(static_cast<std::int16_t>(jahr), static_cast<std::int16_t>(monat), tag, 12.00L, zone,
                           GRADMINUTEN_AUS_GRAD(breite), GRADMINUTEN_AUS_GRAD(laenge));
        ZUSTAND.OBJEKT_NR = 11;
        const real alpha = std::uniform_real_distribution<real>(0, 24)(zufall);
        ZUSTAND.REKTASZENSION[11] = alpha;
        ZUSTAND.DEKLINATION[11] = std::uniform_real_distribution<real>(-30, 30)(zufall);
        const AufgangDaten a = AUFGANG_UNTERGANG();
        if (a.ZIRKUMPOLAR_ODER_NIE) continue;
        const std::string fall = std::to_string(jahr) + "-" + std::to_string(monat) + "-" + std::to_string(tag) +
                                 " zone " + std::to_string(zone) + " laenge " +
                                 std::to_string(static_cast<double>(ORTS_LAENGE_GRAD()));
        const int stunden[3] = {a.aufgang_stunde, a.kulmination_stunde, a.untergang_stunde};
        const int minuten[3] = {a.aufgang_minute, a.kulmination_minute, a.untergang_minute};
        for (int j = 0; j < 3; ++j) {
            ASSERT_GE(stunden[j], 0) << fall;
            ASSERT_LE(stunden[j], 23) << fall;
            ASSERT_GE(minuten[j], 0) << fall;
            ASSERT_LE(minuten[j], 59) << fall;
        }

        const real jd0 = ZUSTAND.JUL_DATUM - ZUSTAND.WELTZEIT / 24;
        const real lambda = ORTS_LAENGE_GRAD(), h = a.halbbogen;
        const real s_unter = std::fmod(alpha + h, 24), s_auf = std::fmod(alpha + 24 - h, 24);
        const real unter = zonenzeit_iau(jd0, s_unter, lambda, zone);
        const real auf = zonenzeit_iau(jd0, s_auf, lambda, zone);
        const real kulmination = unter - 60 * h;
        ASSERT_LE(std::fabs(minuten_abstand(60 * a.aufgang_stunde + a.aufgang_minute, auf)), 0.6L) << fall;
        ASSERT_LE(std::fabs(minuten_abstand(60 * a.untergang_stunde + a.untergang_minute, unter)), 0.6L) << fall;
        ASSERT_LE(std::fabs(minuten_abstand(60 * a.kulmination_stunde + a.kulmination_minute, kulmination)), 2.5L)
            << fall;

        // How far the sidereal intervals strayed from one day.
        real theta0 = std::fmod(astro_test::iau1982_sternzeit_0h(jd0), 24);
        if (theta0 < 0) theta0 += 24;
        for (real s : {s_unter, s_auf}) {
            const real intervall = lambda / 15 + s - theta0;
            unter_minus_24 += intervall < -24;
            negativ += intervall < 0;
            ueber_24 += intervall >= 24;
        }
    }
    EXPECT_GT(unter_minus_24, 100);
    EXPECT_GT(negativ, 5000);
    EXPECT_GT(ueber_24, 100);
}

// Sites half a degree from the date line with zones of 12 hours, a body at
// declination -23 degrees seen from the equator (6 sidereal hours from rise
// to culmination). The sidereal intervals from 0 h UT run from -29.8 to
// +25.3 hours; before they were reduced to one day first, these printed
// "-5.-49", "-6.-05" and "-17.-45" or came 4 minutes early or late. The
// times are those of the IAU sidereal time, the culmination 6 solar hours
// before the set as the program forms it.
TEST_F(AufgangTest, ZeitenAnDerDatumsgrenze) {
    struct Fall {
        std::int16_t monat;
        real laenge, zone, alpha;
        int auf_h, auf_m, kulm_h, kulm_m, unter_h, unter_m;
    };
    const Fall faelle[] = {
        {1, -179.30L, -12, 18.76L, 6, 5, 12, 7, 18, 7},   // set interval -17.9 h
        {1, -179.30L, -12, 6.5L, 17, 51, 23, 49, 5, 49},  // rise interval -18.1 h
        {1, 179.30L, -12, 14.0L, 1, 16, 7, 18, 13, 18},   // set interval 25.3 h
        {1, -179.30L, 12, 14.0L, 1, 20, 7, 22, 13, 22},   // rise interval -10.6 h
        {7, -179.30L, -12, 18.76L, 18, 9, 0, 7, 6, 7},    // set interval -29.8 h
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.monat) + " " + std::to_string(static_cast<double>(f.laenge)) + " zone " +
                     std::to_string(static_cast<double>(f.zone)) + " ra " +
                     std::to_string(static_cast<double>(f.alpha)));
        astro_test::moment(2000, f.monat, 1, 12.00L, f.zone, 0, f.laenge);
        ZUSTAND.OBJEKT_NR = 11;
        ZUSTAND.REKTASZENSION[11] = f.alpha;
        ZUSTAND.DEKLINATION[11] = -23.0L;
        const AufgangDaten a = AUFGANG_UNTERGANG();
        EXPECT_EQ(a.aufgang_stunde, f.auf_h);
        EXPECT_EQ(a.aufgang_minute, f.auf_m);
        EXPECT_EQ(a.kulmination_stunde, f.kulm_h);
        EXPECT_EQ(a.kulmination_minute, f.kulm_m);
        EXPECT_EQ(a.untergang_stunde, f.unter_h);
        EXPECT_EQ(a.untergang_minute, f.unter_m);
    }
}

// Stepping the right ascension by 3.6 seconds through the day, every time is
// a valid clock time (a rounded 60 carries into the hour) and moves on by at
// most one minute from the step before, except where the sidereal day of
// 23 h 56 min wraps within the civil day (a step of 4 minutes).
TEST_F(AufgangTest, MinutenuebertragUeberDenTag) {
    berlin(2000, 1, 1);
    ZUSTAND.OBJEKT_NR = 11;
    ZUSTAND.DEKLINATION[11] = 10;
    int vorher[3] = {-1, -1, -1};
    int spruenge = 0;
    for (int i = 0; i < 24000; ++i) {
        ZUSTAND.REKTASZENSION[11] = i * 0.001L;
        const AufgangDaten a = AUFGANG_UNTERGANG();
        const int stunden[3] = {a.aufgang_stunde, a.kulmination_stunde, a.untergang_stunde};
        const int minuten[3] = {a.aufgang_minute, a.kulmination_minute, a.untergang_minute};
        for (int j = 0; j < 3; ++j) {
            ASSERT_GE(stunden[j], 0);
            ASSERT_LE(stunden[j], 23);
            ASSERT_GE(minuten[j], 0);
            ASSERT_LE(minuten[j], 59);
            const int jetzt = 60 * stunden[j] + minuten[j];
            if (vorher[j] >= 0) {
                const int sprung = (jetzt - vorher[j] + 1440) % 1440;
                ASSERT_TRUE(sprung <= 1 || sprung == 4) << sprung << " minutes at step " << i;
                if (sprung == 4) ++spruenge;
            }
            vorher[j] = jetzt;
        }
    }
    EXPECT_LE(spruenge, 3);  // once for each of the three times
}

}  // namespace
