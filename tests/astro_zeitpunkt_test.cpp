// The moment guard of the views that step through time, and the step.
#include <gtest/gtest.h>

#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "astro_moment.h"
#include "state/zustand.h"

namespace {

using astro_test::moment_bytes;

class Zeitpunkt : public ::testing::Test {
   protected:
    void SetUp() override {
        astro_test::moment(2024, 3, 1, 21.30L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
        POSITIONEN_BERECHNEN();
        DATUM_AUS_TAGESNUMMER();
    }
};

TEST_F(Zeitpunkt, TheGuardPutsTheMomentAndThePositionsBack) {
    const std::vector<unsigned char> vorher = moment_bytes(ZUSTAND);
    {
        ZeitpunktSicherung sicherung;
        for (int i = 0; i < 40; ++i) {
            zeitpunkt_verschieben(-37.25L);
            POSITIONEN_KARTE();
            DATUM_AUS_TAGESNUMMER();
        }
        ZUSTAND.WELTZEIT = 3.5L;
        STERNZEIT_BERECHNEN();
        ASSERT_NE(moment_bytes(ZUSTAND), vorher);
    }
    EXPECT_EQ(moment_bytes(ZUSTAND), vorher);
}

TEST_F(Zeitpunkt, GuardsNest) {
    const real jd = ZUSTAND.JUL_DATUM;
    {
        ZeitpunktSicherung aussen;
        zeitpunkt_verschieben(10);
        {
            ZeitpunktSicherung innen;
            zeitpunkt_verschieben(5);
            EXPECT_EQ(ZUSTAND.JUL_DATUM, jd + 15);
        }
        EXPECT_EQ(ZUSTAND.JUL_DATUM, jd + 10);
    }
    EXPECT_EQ(ZUSTAND.JUL_DATUM, jd);
}

// A step moves the Julian date and the day number together, derives the
// time argument from the new date, and the date shown is the stepped one.
TEST_F(Zeitpunkt, AStepMovesBothDatesAndTheTimeArgument) {
    const real jd = ZUSTAND.JUL_DATUM, tn = ZUSTAND.TAGESNUMMER;
    zeitpunkt_verschieben(-366);
    EXPECT_EQ(ZUSTAND.JUL_DATUM, jd - 366);
    EXPECT_EQ(ZUSTAND.TAGESNUMMER, tn - 366);
    EXPECT_TRUE(ZUSTAND.TAGESNUMMER_GESETZT);
    const real zeit_t = ZUSTAND.ZEIT_T, schiefe = ZUSTAND.SCHIEFE;
    ZEITARGUMENT_AUS_JD();
    EXPECT_EQ(ZUSTAND.ZEIT_T, zeit_t);
    EXPECT_EQ(ZUSTAND.SCHIEFE, schiefe);
    DATUM_AUS_TAGESNUMMER();
    EXPECT_EQ(ZUSTAND.KALENDER_JAHR, 2023);
    EXPECT_EQ(ZUSTAND.KALENDER_MONAT, 3);
    EXPECT_EQ(ZUSTAND.KALENDER_TAG, 1);
    EXPECT_FALSE(ZUSTAND.TAGESNUMMER_GESETZT);
}

}  // namespace
