// The site list: numbers and clicks to rows, the rows to the site, and the
// box for own coordinates.
#include <gtest/gtest.h>

#include <string>

#include "input/orts_auswahl.h"
#include "input_tasten.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "shell/bildschirm.h"
#include "shell/zustand.h"

namespace {

TEST(OrtslisteNummer, CellsOfBothPages) {
    struct Fall {
        const char* kontext;
        int spalte, zeile, nummer;  // -1: no row
    } faelle[] = {
        {"Stdt1", 4, 8, 1},   {"Stdt1", 37, 22, 15}, {"Stdt1", 3, 8, -1},  {"Stdt1", 38, 8, -1},
        {"Stdt1", 20, 7, -1}, {"Stdt1", 20, 23, -1}, {"Stdt1", 43, 8, 16}, {"Stdt1", 76, 17, 25},
        {"Stdt1", 77, 17, -1}, {"Stdt1", 43, 18, -1}, {"Stdt1", 50, 19, 0}, {"Stdt1", 50, 20, 99},
        {"Stdt1", 50, 21, -1}, {"Stdt1", 42, 19, -1},
        {"Stdt2", 4, 8, 26},  {"Stdt2", 37, 22, 40}, {"Stdt2", 43, 8, 41}, {"Stdt2", 43, 15, 48},
        {"Stdt2", 43, 16, 49}, {"Stdt2", 76, 17, 50}, {"Stdt2", 60, 19, 0}, {"Stdt2", 60, 20, -1},
        {"Haupt", 4, 8, -1},  {" ", 4, 8, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ORTSLISTE_NUMMER(f.kontext, f.spalte, f.zeile), f.nummer)
            << f.kontext << " " << f.spalte << ", " << f.zeile;
}

class Ortsliste : public ::testing::Test {
protected:
    void SetUp() override {
        pc::set_text_mode();
        ZUSTAND = Zustand{};
        ZUSTAND.MONITOR_ART = "Color";
        ZUSTAND.ORTS_NAME[1] = "Münster    "_cp;
        ZUSTAND.ORTS_LAENGE[1] = "  -7.36";
        ZUSTAND.ORTS_BREITE[1] = " 52.00";
        ZUSTAND.ORTS_ZONE[1] = "  1";
        ZUSTAND.ORTS_NAME[2] = "St. Lucia  ";
        ZUSTAND.ORTS_LAENGE[2] = "  61.00";
        ZUSTAND.ORTS_BREITE[2] = " 14.00";
        ZUSTAND.ORTS_ZONE[2] = " -4";
        RAHMEN_ZEILEN();
    }
};

TEST_F(Ortsliste, NumbersTakeTheirRow) {
    struct Fall {
        const char* tasten;
        const char* name;
        real breite, laenge, zone;
    } faelle[] = {
        {"\r", "M\x81nster    ", 52.0L, -7.36L, 1},       // RETURN on page 1: row 1
        {"2\r", "St. Lucia  ", 14.0L, 61.0L, -4},
        {"9\r", "Berlin     ", 52.32L, -13.25L, 1},
        {"25\r", "Jerusalem  ", 31.40L, -35.13L, 2},
        {"99\r\r", "London     ", 51.30L, 0.05L, 0},     // RETURN on page 2: row 10
        {"26\r99\r26\r", "Lhasa      ", 30.0L, -92.0L, 6},  // 26 only on page 2
        {"100\r-1\r99\r31\r", "Honolulu   ", 21.19L, 157.56L, -10},
        {"99\r49\r42\r", "Fidschi    ", -16.50L, -179.10L, 12},
        {"99\r9\r", "Berlin     ", 52.32L, -13.25L, 1},  // page 2 also takes rows of page 1
        {"99\r48\r", "Feuerland  ", -54.0L, 67.0L, -3},
    };
    for (const Fall& f : faelle) {
        SetUp();
        inputtest::tasten(f.tasten);
        ORTS_AUSWAHL();
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
        EXPECT_EQ(ZUSTAND.ORT_NAME, f.name) << f.tasten;
        EXPECT_EQ(ZUSTAND.BREITE, f.breite) << f.tasten;
        EXPECT_EQ(ZUSTAND.LAENGE, f.laenge) << f.tasten;
        EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, f.zone) << f.tasten;
        EXPECT_FALSE(ZUSTAND.LISTEN_MODUS);
    }
}

TEST_F(Ortsliste, OwnCoordinatesAreCheckedBoxByBox) {
    // 52.60 has 60 minutes, 91 is beyond the pole; 180 is refused, -180
    // taken; 13 hours is beyond the zones.
    inputtest::tasten("0\r52.60\r91\r52.59\r180\r-180\r13\r-12\r");
    ORTS_AUSWAHL();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    EXPECT_EQ(ZUSTAND.ORT_NAME, "");
    EXPECT_EQ(ZUSTAND.BREITE, 52.59L);
    EXPECT_EQ(ZUSTAND.LAENGE, -180.0L);
    EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, -12);
}

TEST_F(Ortsliste, OwnCoordinatesOfferTheCurrentSite) {
    ZUSTAND.BREITE = 48.12L;
    ZUSTAND.LAENGE = -16.25L;
    ZUSTAND.ZONEN_DIFFERENZ = 2;
    inputtest::tasten("99\r0\r\r\r\r");
    ORTS_AUSWAHL();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    EXPECT_EQ(ZUSTAND.BREITE, 48.1L);  // the box offers one decimal
    EXPECT_EQ(ZUSTAND.LAENGE, -16.3L);
    EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, 2);
}

}  // namespace
