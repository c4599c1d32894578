// Rise, transit and set of the ephemeris charts' visibility and height pages.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/aufgang.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "state/zustand.h"
#include "views/tables/tabellen_aufgang.h"

namespace {

constexpr real kSonnenTag = 0.997269566L;  // sidereal to solar hours

// The moment at 12 h UT of the day (zone +1, 13 h), the site, the positions.
void mittag(std::int16_t jahr, std::int16_t monat, real tag, real breite, real laenge) {
    astro_test::moment(jahr, monat, tag, 13.00L, 1, breite, laenge);
    POSITIONEN_BERECHNEN();
}

// The hour angle of body n at zone time t on the chart's day: the local
// sidereal time from the Greenwich sidereal time at 0 h UT.
real stundenwinkel(int n, real t) {
    const Zustand& z = ZUSTAND;
    real ut = t - z.ZONEN_DIFFERENZ;
    if (ut < 0) ut += 24;
    if (ut >= 24) ut -= 24;
    const real sternzeit = sternzeit_null(z.JUL_DATUM) + ut / kSonnenTag - GRAD_AUS_GRADMINUTEN(z.LAENGE) / 15;
    return sternzeit - z.REKTASZENSION[n];
}

TEST(TabellenSternzeit, BroughtIntoTheDayAlsoBefore1899) {
    struct Fall {
        real jd;
        real erwartet;  // hours
    };
    // 1 January 2000 0 h UT: 6 h 39.9 min; 1 January 1800 and 500 BC, where
    // the series is negative (values of the modern sidereal-time series).
    const Fall faelle[] = {{2451544.5L, 6.6645L}, {2378496.5L, 6.6934L}, {1538431.5L, 6.1859L}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.jd));
        const real theta0 = sternzeit_null(f.jd);
        EXPECT_GE(theta0, 0);
        EXPECT_LT(theta0, 24);
        EXPECT_NEAR(theta0, f.erwartet, 0.002);
    }
}

// At the set time the body stands at the hour angle of its semi-diurnal arc,
// at the rise time at minus that arc; also on the days when the sidereal
// interval since 0 h UT leaves 0..24 (no slip of 24 solar hours).
TEST(TabellenAufUntergang, HourAngleAtRiseAndSetIsTheSemiDiurnalArc) {
    struct Ort {
        real breite, laenge;  // degrees.minutes, west positive
    };
    const Ort orte[] = {{52.32L, -13.25L}, {40.45L, 73.59L}, {-33.52L, -151.13L}};
    int ausserhalb = 0;
    for (const Ort& o : orte) {
        for (int tag = 1; tag <= 360; tag += 7) {
            mittag(2000, 1, tag, o.breite, o.laenge);
            for (int n : {1, 4, 10}) {
                SCOPED_TRACE(::testing::Message()
                             << "site " << static_cast<double>(o.breite) << " day " << tag << " body " << n);
                const AufUntergang a = AUF_UNTERGANG(n);
                if (a.ohne_auf_untergang) continue;
                const real h = STUNDENWINKEL_HORIZONT(GRAD_AUS_GRADMINUTEN(o.breite), ZUSTAND.DEKLINATION[n]).stunden;
                EXPECT_NEAR(astro_test::stunden_abstand(stundenwinkel(n, a.UNTERGANG), h), 0, 1e-6L);
                EXPECT_NEAR(astro_test::stunden_abstand(stundenwinkel(n, a.AUFGANG), -h), 0, 1e-6L);
                for (real t : {a.UNTERGANG, a.AUFGANG, a.DURCHGANG}) {
                    EXPECT_GE(t, 0);
                    EXPECT_LE(t, 24);
                }
                real s = ZUSTAND.REKTASZENSION[n] + h;
                if (s > 24) s -= 24;
                s += GRAD_AUS_GRADMINUTEN(o.laenge) / 15 - sternzeit_null(ZUSTAND.JUL_DATUM);
                ausserhalb += s < 0 || s >= 24;
            }
        }
    }
    EXPECT_GT(ausserhalb, 20);  // the cases that slipped by 3.9 minutes are among them
}

TEST(TabellenAufUntergang, SunAtMidsummerAndMidwinterInBerlin) {
    struct Fall {
        std::int16_t monat;
        real tag;
        real aufgang, untergang;  // zone time +1, hours, geometric horizon
        int stunden;
    };
    // The Sun's centre on the geometric horizon, from the almanac's 3 h 43 /
    // 20 h 33 and 8 h 15 / 15 h 54 less refraction and semidiameter.
    const Fall faelle[] = {{6, 21, 3.85L, 20.42L, 16}, {12, 21, 8.35L, 15.79L, 7}};
    for (const Fall& f : faelle) {
        mittag(2000, f.monat, f.tag, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
        const AufUntergang a = AUF_UNTERGANG(1);
        EXPECT_NEAR(a.AUFGANG, f.aufgang, 0.1);
        EXPECT_NEAR(a.UNTERGANG, f.untergang, 0.1);
        EXPECT_NEAR(a.DURCHGANG, 12.07L, 0.1);
        EXPECT_EQ(a.SICHTBAR_STUNDEN, f.stunden);
        EXPECT_FALSE(a.ohne_auf_untergang);
    }
}

TEST(TabellenAufUntergang, CircumpolarAndNeverRisingCulminationFolded) {
    struct Fall {
        std::int16_t monat;
        real breite;
        real stunden;
    };
    // The Sun at 80 deg north: up all day in June, never up in December;
    // at 80 deg south the other way round. The pole is computed at 89.999.
    const Fall faelle[] = {{6, 80.0L, 24}, {12, 80.0L, 0}, {6, -80.0L, 0}, {12, -80.0L, 24}, {6, 90.0L, 24}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "month " << f.monat << " latitude " << static_cast<double>(f.breite));
        mittag(2000, f.monat, 21, f.breite, 0.0L);
        const AufUntergang a = AUF_UNTERGANG(1);
        EXPECT_TRUE(a.ohne_auf_untergang);
        EXPECT_EQ(a.SICHTBAR_STUNDEN, f.stunden);
        real h = ZUSTAND.DEKLINATION[1] + 90 - ORTS_BREITE_GRAD();
        if (h > 90) h = 180 - h;
        EXPECT_NEAR(a.KULMINATIONS_HOEHE, h, 1e-12L);
    }
}

TEST(TabellenAufUntergang, ShortVisibilityCountsFromTheRoundedTimes) {
    // The Sun just above the horizon at noon near the polar night: the time
    // above the horizon is whole hours from the rounded rise and set, and 58
    // or 59 minutes more count as one hour.
    int geprueft = 0;
    for (real breite : {66.0L, 66.3L, 66.45L}) {
        mittag(2000, 12, 10, breite, 0.0L);
        const AufUntergang a = AUF_UNTERGANG(1);
        if (a.ohne_auf_untergang) continue;
        ++geprueft;
        const int auf = 60 * trunc32(a.AUFGANG) + round_even(60 * frac(a.AUFGANG));
        int unter = 60 * trunc32(a.UNTERGANG) + round_even(60 * frac(a.UNTERGANG));
        if (auf > unter) unter += 1440;
        const int d = unter - auf;
        EXPECT_EQ(a.SICHTBAR_STUNDEN, d / 60 + (d % 60 >= 58));
        EXPECT_LT(a.SICHTBAR_STUNDEN, 5);
    }
    EXPECT_GE(geprueft, 2);
}

}  // namespace
