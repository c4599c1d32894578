// Sun and planets: the positions of J2000.0, the long-period correction of
// Jupiter and Saturn, the three entry points, the apparent data over a wide
// range of dates and the limits of the degenerate arctangent quotients.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/planeten.h"
#include "astro/winkel.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "state/zustand.h"

namespace {

void moment(std::int16_t jahr, std::int16_t monat, real tag, real zeit) {
    astro_test::moment(jahr, monat, tag, zeit, 0);
}

// 2000-01-01 12:00 UT. Where the example gives fewer digits than the theory
// delivers, the theory's own value stands: Jupiter's declination is +8.669
// (example "about +8.6"), Saturn's right ascension 2.564 h ("about 2.57").
TEST(Planeten, J2000) {
    struct Fall {
        int k;
        real rektaszension, deklination;
    };
    const Fall faelle[] = {
        {1, 18.75L, -23.03L},
        {5, 1.604L, 8.669L},
        {6, 2.564L, 12.513L},
        {9, 16.79L, -11.66L},
    };
    moment(2000, 1, 1, 12.00L);
    POSITIONEN_BERECHNEN();
    real schlimmster = 0;
    std::string fall;
    for (const auto& f : faelle) {
        const real d_ra = std::fabs(ZUSTAND.REKTASZENSION[f.k] - f.rektaszension) / 0.005L;
        const real d_de = std::fabs(ZUSTAND.DEKLINATION[f.k] - f.deklination) / 0.01L;
        for (real d : {d_ra, d_de})
            if (d > schlimmster) {
                schlimmster = d;
                fall = "body " + std::to_string(f.k);
            }
    }
    // Errors in units of the tolerance (0.005 h, 0.01 degree).
    EXPECT_LE(schlimmster, 1) << "worst: " << fall;
    EXPECT_NEAR(ZUSTAND.ENTFERNUNG[1], 0.983L, 0.0005L);
    EXPECT_EQ(ZUSTAND.SONNEN_ABSTAND, ZUSTAND.ENTFERNUNG[1]);
    EXPECT_NEAR(ZUSTAND.HALBMESSER[1] * 60, 16.29L, 0.01L);  // arc minutes
    EXPECT_TRUE(ZUSTAND.POSITIONEN_GUELTIG);
}

TEST(Planeten, LangperiodischeKorrektur) {
    struct Fall {
        int k;
        std::int32_t jahr;
        real grad;
    };
    const Fall faelle[] = {
        {5, -2000, 0.0L},  {6, -2000, -0.7L}, {5, 3000, -0.1L},  {6, 3000, 0.2L},   {5, -2001, 0},   {6, 3001, 0},
        {5, -1550, -0.5L}, {6, -1550, 1.2L},  {5, 850, 0.4L},    {6, 850, -0.9L},   {5, 2000, 0.1L}, {6, 2000, -0.1L},
        {6, 2025, 0.05L},  {5, 2075, -0.15L}, {6, 1975, -0.25L}, {5, -1975, 0.05L}, {2, 2000, 0},    {7, 1500, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.k) + " in " + std::to_string(f.jahr));
        EXPECT_NEAR(langperiodische_korrektur(f.k, f.jahr), f.grad, 1e-12L);
    }
    // It goes into the mean longitude, nowhere else.
    const Bahnelemente mit = bahnelemente(6, 1, 1, 1, 3000);
    const Bahnelemente ohne = bahnelemente(6, 1, 1, 1, 3001);
    EXPECT_NEAR(mit.mittl_laenge - ohne.mittl_laenge, 0.01745329L * 0.2L, 1e-15L);
    EXPECT_EQ(mit.mittl_anomalie, ohne.mittl_anomalie);
}

// The year that selects the correction is the astronomical one (1 BC = 0):
// the same time argument with JAHR -2001 (astronomical -2000) moves Saturn by
// the -0.7 degrees of the table, seen from the Earth; -2002 and -2003 lie
// outside and agree.
TEST(Planeten, KorrekturNachAstronomischemJahr) {
    moment(-2001, 6, 1, 0);
    auto saturn = [](std::int16_t jahr) {
        ZUSTAND.JAHR = jahr;
        POSITIONEN_BERECHNEN();
        return ZUSTAND.EKL_LAENGE[6] * 57.2957795L;
    };
    const real ohne = saturn(-2002);
    EXPECT_EQ(saturn(-2003), ohne);
    const real verschiebung = saturn(-2001) - ohne;
    EXPECT_GT(verschiebung, -0.85L);
    EXPECT_LT(verschiebung, -0.55L);
}

TEST(Planeten, EinstiegspunkteUndUmfang) {
    moment(1987, 4, 10, 19.21L);
    ZUSTAND.OBJEKT_NR = 14;
    POSITIONEN_BERECHNEN();
    Zustand voll = ZUSTAND;
    EXPECT_EQ(ZUSTAND.OBJEKT_NR, 14);
    EXPECT_EQ(ZUSTAND.ZEIT_T2, ZUSTAND.ZEIT_T * ZUSTAND.ZEIT_T);
    EXPECT_EQ(ZUSTAND.ZEIT_T3, ZUSTAND.ZEIT_T2 * ZUSTAND.ZEIT_T);

    // Without the magnitudes: everything else the same.
    for (int k = 1; k <= 9; ++k) ZUSTAND.HELLIGKEIT[k] = 99;
    ZUSTAND.POSITIONEN_GUELTIG = false;
    POSITIONEN_KARTE();
    EXPECT_TRUE(ZUSTAND.POSITIONEN_GUELTIG);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ZUSTAND.REKTASZENSION[k], voll.REKTASZENSION[k]);
        EXPECT_EQ(ZUSTAND.DEKLINATION[k], voll.DEKLINATION[k]);
        if (k == 10) continue;
        EXPECT_EQ(ZUSTAND.HELLIGKEIT[k], 99);
        EXPECT_EQ(ZUSTAND.ENTFERNUNG[k], voll.ENTFERNUNG[k]);
        EXPECT_EQ(ZUSTAND.HALBMESSER[k], voll.HALBMESSER[k]);
        EXPECT_EQ(ZUSTAND.PHASENWINKEL[k], voll.PHASENWINKEL[k]);
    }

    // Coordinates only, with the time argument taken from JUL_DATUM.
    ZUSTAND = Zustand{};
    ZUSTAND.JAHR = 1987;
    ZUSTAND.JUL_DATUM = voll.JUL_DATUM;
    ZUSTAND.ZEIT_T = 5;
    POSITIONEN_RADEK();
    EXPECT_EQ(ZUSTAND.ZEIT_T, voll.ZEIT_T);
    EXPECT_EQ(ZUSTAND.ENTFERNUNG[1], voll.ENTFERNUNG[1]);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ZUSTAND.REKTASZENSION[k], voll.REKTASZENSION[k]);
        EXPECT_EQ(ZUSTAND.DEKLINATION[k], voll.DEKLINATION[k]);
        if (k == 10) continue;
        EXPECT_EQ(ZUSTAND.EKL_LAENGE[k], voll.EKL_LAENGE[k]);
        if (k == 1) continue;
        EXPECT_EQ(ZUSTAND.ENTFERNUNG[k], 0);
        EXPECT_EQ(ZUSTAND.HELLIGKEIT[k], 0);
    }
}

// The Sun and one body alone: the same bits as the full computation, over
// years with and without the long-period terms; the other bodies untouched.
TEST(Planeten, SonneUndEinKoerperWieImGanzen) {
    for (std::int16_t jahr : {-4000, -1999, 1987, 2999, 8000, 30000}) {
        moment(jahr, 4, 10, 19.21L);
        POSITIONEN_BERECHNEN();
        const Zustand voll = ZUSTAND;
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(std::to_string(jahr) + ", body " + std::to_string(k));
            Zustand& z = ZUSTAND;
            for (int n = 1; n <= 10; ++n) z.REKTASZENSION[n] = z.DEKLINATION[n] = 99;
            z.OBJ_DEKLINATION = z.ZEIT_T2 = z.ZEIT_T3 = z.SONNEN_LAENGE = z.SONNEN_ABSTAND = 99;
            positionen_sonne_und(k);
            for (int n = 1; n <= 10; ++n) {
                const bool berechnet = n == 1 || n == k;
                EXPECT_EQ(z.REKTASZENSION[n], berechnet ? voll.REKTASZENSION[n] : 99) << n;
                EXPECT_EQ(z.DEKLINATION[n], berechnet ? voll.DEKLINATION[n] : 99) << n;
            }
            EXPECT_EQ(z.OBJ_DEKLINATION, k == 10 ? voll.OBJ_DEKLINATION : 99);
            EXPECT_EQ(z.ZEIT_T3, voll.ZEIT_T3);
            EXPECT_EQ(z.SONNEN_LAENGE, voll.SONNEN_LAENGE);
        }
    }
}

// From 4000 BC to AD 8000 every result stays finite and within its range.
TEST(Planeten, BereicheUeberJahrtausende) {
    for (int jahr = -4000; jahr <= 8000; jahr += 37) {
        moment(static_cast<std::int16_t>(jahr == 0 ? 1 : jahr), static_cast<std::int16_t>(1 + (jahr & 7)), 13, 6.00L);
        POSITIONEN_BERECHNEN();
        const Zustand& z = ZUSTAND;
        SCOPED_TRACE(jahr);
        for (int k = 1; k <= 10; ++k) {
            ASSERT_GE(z.REKTASZENSION[k], 0) << k;
            ASSERT_LT(z.REKTASZENSION[k], 24) << k;
            ASSERT_LE(std::fabs(z.DEKLINATION[k]), 90) << k;
        }
        for (int k = 1; k <= 9; ++k) {
            ASSERT_TRUE(std::isfinite(z.EKL_LAENGE[k]) && std::isfinite(z.HELLIGKEIT[k])) << k;
            ASSERT_GT(z.ENTFERNUNG[k], 0) << k;
            ASSERT_GE(z.PHASENWINKEL[k], 0) << k;
            ASSERT_LE(z.PHASENWINKEL[k], KREISZAHL) << k;
            ASSERT_GE(z.ELONGATION[k], 0) << k;
            ASSERT_LE(z.ELONGATION[k], KREISZAHL) << k;
            ASSERT_LE(std::fabs(z.EKL_BREITE[k]), 0.35L) << k;  // Pluto: 17 degrees, more near the Earth
        }
        EXPECT_EQ(z.PHASENWINKEL[1], 0);
        EXPECT_EQ(z.ELONGATION[1], 0);
        EXPECT_EQ(z.HELLIGKEIT[1], -26.78L);
        // Mercury and Venus never stray far from the Sun.
        EXPECT_LT(z.ELONGATION[2] * 57.2957795L, 28.5L);
        EXPECT_LT(z.ELONGATION[3] * 57.2957795L, 47.8L);
        EXPECT_GT(z.ENTFERNUNG[1], 0.98L);
        EXPECT_LT(z.ENTFERNUNG[1], 1.02L);
    }
}

// Saturn is brightest with the rings wide open (2003) and faintest with the
// rings edge-on (2009), both near opposition.
TEST(Planeten, SaturnRinge) {
    moment(2003, 12, 31, 0);
    POSITIONEN_BERECHNEN();
    const real offen = ZUSTAND.HELLIGKEIT[6];
    moment(2009, 3, 8, 0);
    POSITIONEN_BERECHNEN();
    const real kante = ZUSTAND.HELLIGKEIT[6];
    EXPECT_NEAR(offen, -0.5L, 0.3L);
    EXPECT_NEAR(kante, 0.5L, 0.3L);
    EXPECT_LT(offen, kante - 0.6L);
}

// The quotients resolve to their limits when the denominator is exactly 0.
TEST(Winkel, GrenzfaelleDerArkustangensQuotienten) {
    const real pi = KREISZAHL;
    struct Fall {
        real y, x, vollkreis;
    };
    const Fall faelle[] = {
        {1, 0, pi / 2}, {-1, 0, 3 * pi / 2},  {0, 0, 0},           {0, -1, pi},
        {0, 1, 0},      {-1, -1, 5 * pi / 4}, {-1, 1, 7 * pi / 4}, {1, -1, 3 * pi / 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.y)) + "/" + std::to_string(static_cast<double>(f.x)));
        EXPECT_NEAR(arktan_vollkreis(f.y, f.x), f.vollkreis, 1e-18L);
    }
    EXPECT_NEAR(arkus_kosinus(1), 0, 1e-8L);
    EXPECT_NEAR(arkus_kosinus(-1), pi, 1e-8L);
    EXPECT_NEAR(arkus_kosinus(1 + 1e-18L), 0, 1e-8L);
    EXPECT_NEAR(arkus_kosinus(0.5L), pi / 3, 1e-8L);

    // Ecliptic to equator on the four cardinal points and at the pole.
    const real eps = 0.4L;
    struct Punkt {
        real lambda, beta, alpha, delta;
    };
    const Punkt punkte[] = {
        {0, 0, 0, 0},
        {pi / 2, 0, pi / 2, eps},
        {pi, 0, pi, 0},
        {3 * pi / 2, 0, 3 * pi / 2, -eps},
        {0, pi / 2, 3 * pi / 2, pi / 2 - eps},
    };
    for (const auto& p : punkte) {
        const Aequatorial q = EKLIPTIK_ZU_AEQUATOR(p.lambda, p.beta, eps);
        EXPECT_NEAR(q.alpha, p.alpha, 1e-15L) << static_cast<double>(p.lambda);
        EXPECT_NEAR(q.delta, p.delta, 1e-15L) << static_cast<double>(p.lambda);
    }
}

}  // namespace
