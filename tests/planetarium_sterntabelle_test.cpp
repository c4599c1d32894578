// The quick path of the star loop: the arctangent series, and that the
// tenths it returns are always those of the step-by-step conversion, which
// it leaves the doubtful records to.
#include "views/planetarium/planetarium_sterntabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "astro/koordinaten.h"
#include "astro/winkel.h"
#include "catalog/sterne.h"
#include "state/zustand.h"

namespace {

TEST(ArktanReihe, WithinTwoHundredMillionthsOfARadian) {
    double groesster = 0;
    for (int i = 0; i <= 1000000; ++i) {
        const double t = i / 1e6;
        groesster = std::fmax(groesster, std::fabs(arktan_reihe(t) - std::atan(t)));
    }
    EXPECT_LT(groesster, 2e-8);
}

Horizont10 zehntel(const Horizont& h) {
    return {static_cast<std::int16_t>(round_even(10 * h.azimut)), static_cast<std::int16_t>(round_even(10 * h.hoehe))};
}

// Random records and moments: wherever the quick path answers, it answers
// as the step-by-step conversion; and it answers for nearly all.
TEST(Horizont10Schaetzen, AgreesWithTheStepByStepConversionOrDeclines) {
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> gleich(0, 1);
    int beantwortet = 0, gesamt = 0;
    for (int n = 0; n < 40000; ++n) {
        STERN s;
        s.REKT_CRAD = static_cast<std::int16_t>(gleich(zufall) * 628);
        const double delta = (gleich(zufall) - 0.5) * KREISZAHL;
        s.SIN_DEKL = static_cast<std::int8_t>(std::lrint(100 * std::sin(delta)));
        s.COS_DEKL = static_cast<std::int8_t>(std::lrint(100 * std::cos(delta)));
        s.REKT_HHMM = static_cast<std::int16_t>(static_cast<int>(gleich(zufall) * 24) * 100 + gleich(zufall) * 60);
        const int grad = static_cast<int>(gleich(zufall) * 90), minuten = static_cast<int>(gleich(zufall) * 60);
        s.DEKL_GGMM = static_cast<std::int16_t>((gleich(zufall) < 0.5 ? -1 : 1) * (grad * 100 + minuten));
        const real sternzeit = gleich(zufall) * 24;
        const Breite b = breite_aus_grad((gleich(zufall) - 0.5) * 180);
        const SternRichtungen& r = stern_richtungen(1, s);
        Horizont10 e;

        // The fast catalogue fields.
        ++gesamt;
        if (horizont10_schaetzen(horizont_drehung(sternzeit, b), r.schnell, static_cast<double>(10 / GRAD_ZU_RAD), e)) {
            ++beantwortet;
            const Horizont10 soll = zehntel(STERN_HORIZONT_SCHNELL(s, sternzeit, b));
            ASSERT_EQ(e.azimut, soll.azimut) << n;
            ASSERT_EQ(e.hoehe, soll.hoehe) << n;
        }

        // Precessed to a date between 4000 BC and AD 4000.
        Zustand& z = ZUSTAND;
        z = Zustand{};
        z.JUL_DATUM = 260000 + gleich(zufall) * 2900000;
        z.OBJ_REKTASZENSION = s.REKT_HHMM / 100.0L;
        z.OBJ_DEKLINATION = s.DEKL_GGMM / 100.0L;
        PRAEZESSION_ANWENDEN();
        const Horizont h = aequ_horizont(GRAD_AUS_GRADMINUTEN(z.OBJ_REKTASZENSION),
                                         GRAD_AUS_GRADMINUTEN(z.OBJ_DEKLINATION) * GRAD_ZU_RAD, sternzeit, b);
        const Drehmatrix m = horizont_drehung(sternzeit, b) * praezessions_drehung(z.JUL_DATUM);
        ++gesamt;
        if (horizont10_schaetzen(m, r.genau, static_cast<double>(10 * RAD_ZU_GRAD), e)) {
            ++beantwortet;
            const Horizont10 soll = zehntel(h);
            ASSERT_EQ(e.azimut, soll.azimut) << n;
            ASSERT_EQ(e.hoehe, soll.hoehe) << n;
        }
    }
    EXPECT_GT(beantwortet, gesamt * 99 / 100);
}

TEST(Horizont10Schaetzen, DeclinesAtTheZenithTheNorthSeamAndNearATie) {
    // Equator, sidereal time 0: the direction x = 1 stands in the zenith.
    const Drehmatrix m = horizont_drehung(0, breite_aus_grad(0));
    const double faktor = static_cast<double>(10 / GRAD_ZU_RAD);
    Horizont10 e;
    EXPECT_FALSE(horizont10_schaetzen(m, {1, 0, 0}, faktor, e)) << "zenith";
    EXPECT_FALSE(horizont10_schaetzen(m, {0, 0, 1}, faktor, e)) << "the pole due north";
    EXPECT_TRUE(horizont10_schaetzen(m, {0, 0, -1}, faktor, e)) << "the pole due south";
    EXPECT_EQ(e.azimut, std::lrint(static_cast<double>(10 * KREISZAHL / GRAD_ZU_RAD)));
    EXPECT_EQ(e.hoehe, 0);
    // Altitude 0.05 degrees (half a tenth) above the southern horizon.
    const double h = 0.05 * static_cast<double>(GRAD_ZU_RAD);
    EXPECT_FALSE(horizont10_schaetzen(m, {std::sin(h), 0, -std::cos(h)}, faktor, e)) << "tie";
}

}  // namespace
