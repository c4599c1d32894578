// The input screen of the moment and site, typed from the keyboard: which
// entries each box refuses and what the screen leaves in ZUSTAND.
#include <gtest/gtest.h>

#include "input/eingabe_zeitpunkt.h"
#include "input_tasten.h"
#include "platform/display.h"
#include "shell/zustand.h"

namespace {

class Eingabe : public ::testing::Test {
protected:
    void SetUp() override {
        pc::set_text_mode();
        ZUSTAND = Zustand{};
        ZUSTAND.JAHR = 2000;
        ZUSTAND.MONAT = 1;
        ZUSTAND.KALENDER_TAG = 1;
        ZUSTAND.ZEIT = 12.0L;
    }
};

TEST_F(Eingabe, EachBoxAsksUntilItsValueIsValid) {
    struct Fall {
        const char* tasten;  // year, month, day, time, N, latitude, longitude, zone
        int jahr, monat, tag;
        real zeit, breite, laenge, zone;
    } faelle[] = {
        {"\r\r\r\rN\r\r\r", 2000, 1, 1, 12.0L, 52.0L, -7.0L, 1},  // RETURN keeps everything
        {"-4713\r\r\r\rN\r\r\r", -4713, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"30000\r\r\r\rN\r\r\r", 30000, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"-4714\r30001\r0\r1999\r\r\r\rN\r\r\r", 1999, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"\r13\r0\r12\r31\r\rN\r\r\r", 2000, 12, 31, 12.0L, 52.0L, -7.0L, 1},
        {"2000\r2\r30\r29\r\rN\r\r\r", 2000, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"1900\r2\r29\r28\r\rN\r\r\r", 1900, 2, 28, 12.0L, 52.0L, -7.0L, 1},
        {"1500\r2\r29\r\rN\r\r\r", 1500, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"-1\r2\r29\r\rN\r\r\r", -1, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"2001\r4\r31\r0\r30\r\rN\r\r\r", 2001, 4, 30, 12.0L, 52.0L, -7.0L, 1},
        {"1582\r10\r5\r14\r4\r\rN\r\r\r", 1582, 10, 4, 12.0L, 52.0L, -7.0L, 1},
        {"1582\r10\r10\r15\r\rN\r\r\r", 1582, 10, 15, 12.0L, 52.0L, -7.0L, 1},
        {"\r\r\r12.60\r24.00\r-1\r23.59\rN\r\r\r", 2000, 1, 1, 23.59L, 52.0L, -7.0L, 1},
        {"\r\r\r15,30\rN\r\r\r", 2000, 1, 1, 15.30L, 52.0L, -7.0L, 1},
        {"\r\r\r0\rN\r\r\r", 2000, 1, 1, 0.000001L, 52.0L, -7.0L, 1},
        {"\r\r\r\rxN52.60\r90.01\r52.59\r180\r-180\r\r", 2000, 1, 1, 12.0L, 52.59L, -180.0L, 1},
        {"\r\r\r\rn-90\r179.59\r13\r-13\r12\r", 2000, 1, 1, 12.0L, -90.0L, 179.59L, 12},
        {"\r\r\r\rN-33.52\r-151.12\r10\r", 2000, 1, 1, 12.0L, -33.52L, -151.12L, 10},
    };
    for (const Fall& f : faelle) {
        SetUp();
        inputtest::tasten(f.tasten);
        EINGABE_ZEITPUNKT();
        const Zustand& z = ZUSTAND;
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
        EXPECT_EQ(z.JAHR, f.jahr) << f.tasten;
        EXPECT_EQ(z.JAHR_ANZEIGE, f.jahr) << f.tasten;
        EXPECT_EQ(z.MONAT, f.monat) << f.tasten;
        EXPECT_EQ(z.TAG, f.tag) << f.tasten;
        EXPECT_EQ(z.TAG_EINGABE, f.tag) << f.tasten;
        EXPECT_EQ(z.ZEIT, f.zeit) << f.tasten;
        EXPECT_EQ(z.BREITE, f.breite) << f.tasten;
        EXPECT_EQ(z.LAENGE, f.laenge) << f.tasten;
        EXPECT_EQ(z.ZONEN_DIFFERENZ, f.zone) << f.tasten;
        EXPECT_EQ(z.ORT_NAME, " ") << f.tasten;
        EXPECT_EQ(z.UEBERGABE_ZAHL_STRING, "") << f.tasten;
    }
}

TEST_F(Eingabe, TimeQuantitiesAreDerived) {
    // 1 January 2000, 13.00 zone time one hour east of Greenwich: 12 h UT.
    inputtest::tasten("2000\r1\r1\r13\rN\r\r1\r");
    EINGABE_ZEITPUNKT();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    EXPECT_NEAR(static_cast<double>(ZUSTAND.JUL_DATUM), 2451545.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(ZUSTAND.WELTZEIT), 12.0, 1e-9);
}

TEST_F(Eingabe, SiteFromTheList) {
    ZUSTAND.MONITOR_ART = "Mono ";
    inputtest::tasten("\r\r\r\r\r9\r");  // RETURN at "aus Liste wählen?" means J
    EINGABE_ZEITPUNKT();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    EXPECT_EQ(ZUSTAND.ORT_NAME, "Berlin     ");
    EXPECT_EQ(ZUSTAND.BREITE, 52.32L);
    EXPECT_EQ(ZUSTAND.LAENGE, -13.25L);
}

TEST(Kalenderluecke, TenDaysOf1582) {
    EXPECT_FALSE(KALENDERLUECKE(1582, 10, 4));
    EXPECT_TRUE(KALENDERLUECKE(1582, 10, 5));
    EXPECT_TRUE(KALENDERLUECKE(1582, 10, 14));
    EXPECT_FALSE(KALENDERLUECKE(1582, 10, 15));
    EXPECT_FALSE(KALENDERLUECKE(1582, 11, 5));
    EXPECT_FALSE(KALENDERLUECKE(1583, 10, 5));
}

}  // namespace
