// Time scales and calendar: day numbers across the calendar switch and year
// 1, their inverse over the whole range, weekdays, UT across midnight, local
// mean and sidereal time, Delta-T.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/zeit.h"
#include "astro_moment.h"
#include "shell/zustand.h"

namespace {

struct DatumFall {
    std::int32_t jahr;
    int monat;
    int tag;
    real tagesnummer;
    int aera;
    int wochentag;
};

// Known day numbers: the calendar switch, the years around the missing year 0,
// the start of the Julian period, J2000.0, the Unix epoch.
const DatumFall kDaten[] = {
    {1582, 10, 4, 2299160, 2, 4},   // Thursday, last Julian day
    {1582, 10, 15, 2299161, 2, 5},  // Friday, first Gregorian day
    {-1, 1, 1, 1721058, 1, 4},      // 1 BC
    {-1, 12, 31, 1721423, 1, 5},
    {1, 1, 1, 1721424, 2, 6},       // AD 1
    {1, 2, 28, 1721482, 2, 1},
    {1, 3, 1, 1721483, 2, 2},
    {-4713, 1, 1, 0, 1, 1},         // start of the Julian period
    {2000, 1, 1, 2451545, 2, 6},    // Saturday
    {1970, 1, 1, 2440588, 2, 4},    // Thursday
    {2000, 2, 29, 2451604, 2, 2},
    {1900, 3, 1, 2415080, 2, 4},    // 1900 has no 29 February
    {3000, 12, 31, 2817152, 2, 3},
};

TEST(Tagesnummer, BekannteDaten) {
    for (const auto& f : kDaten) {
        SCOPED_TRACE(std::to_string(f.jahr) + "-" + std::to_string(f.monat) + "-" + std::to_string(f.tag));
        EXPECT_EQ(tagesnummer_aus_datum(f.jahr, f.monat, f.tag), f.tagesnummer);
        const Kalenderdatum k = datum_aus_tagesnummer(f.tagesnummer);
        EXPECT_EQ(k.jahr, f.jahr);
        EXPECT_EQ(k.monat, f.monat);
        EXPECT_EQ(k.tag, f.tag);
        EXPECT_EQ(k.aera, f.aera);
        EXPECT_EQ(k.wochentag, f.wochentag);
    }
}

// Every day from 1 January 4713 BC to 31 December AD 3000: the date of a day
// number converts back to it, the dates follow each other without gap, and
// the ten days of October 1582 are skipped.
TEST(Tagesnummer, UmkehrungUeberDenGanzenBereich) {
    const real ende = tagesnummer_aus_datum(3000, 12, 31);
    Kalenderdatum vorher = datum_aus_tagesnummer(0);
    int fehler = 0;
    for (real x = 1; x <= ende && fehler < 5; x += 1) {
        const Kalenderdatum k = datum_aus_tagesnummer(x);
        if (tagesnummer_aus_datum(k.jahr, k.monat, k.tag) != x) {
            ADD_FAILURE() << "day number " << static_cast<double>(x) << " gives " << k.jahr << "-" << k.monat
                          << "-" << k.tag;
            ++fehler;
        }
        const bool naechster_tag = k.jahr == vorher.jahr && k.monat == vorher.monat && k.tag == vorher.tag + 1;
        const bool naechster_monat = k.jahr == vorher.jahr && k.monat == vorher.monat + 1 && k.tag == 1;
        const bool neues_jahr =
            k.monat == 1 && k.tag == 1 && vorher.monat == 12 && vorher.tag == 31 &&
            (k.jahr == vorher.jahr + 1 || (vorher.jahr == -1 && k.jahr == 1));
        const bool kalenderwechsel = x == 2299161;
        if (!(naechster_tag || naechster_monat || neues_jahr || kalenderwechsel)) {
            ADD_FAILURE() << "gap before day number " << static_cast<double>(x) << ": " << k.jahr << "-" << k.monat
                          << "-" << k.tag;
            ++fehler;
        }
        EXPECT_EQ(k.aera, k.jahr < 0 ? 1 : 2);
        vorher = k;
    }
    EXPECT_EQ(fehler, 0);
}

class ZeitTest : public ::testing::Test {
protected:
    void SetUp() override { ZUSTAND = Zustand{}; }
    // The moment at the site the test has set.
    static void moment(std::int16_t jahr, std::int16_t monat, real tag, real zeit, real zone) {
        astro_test::moment(jahr, monat, tag, zeit, zone, ZUSTAND.BREITE, ZUSTAND.LAENGE);
    }
};

TEST_F(ZeitTest, J2000) {
    ZUSTAND.LAENGE = 0;
    moment(2000, 1, 1, 12.00L, 0);
    EXPECT_EQ(ZUSTAND.JUL_DATUM, 2451545.0L);
    EXPECT_EQ(ZUSTAND.TAGESNUMMER, 2451545.0L);
    EXPECT_EQ(ZUSTAND.WELTZEIT, 12.0L);
    DATUM_AUS_TAGESNUMMER();
    EXPECT_EQ(ZUSTAND.TAGESNUMMER, 2451545.0L);
    EXPECT_EQ(ZUSTAND.KALENDER_JAHR, 2000);
    EXPECT_EQ(ZUSTAND.KALENDER_MONAT, 1);
    EXPECT_EQ(ZUSTAND.KALENDER_TAG, 1);
    EXPECT_EQ(ZUSTAND.AERA, 2);
    EXPECT_EQ(ZUSTAND.WOCHENTAG, 6);
    EXPECT_EQ(WOCHENTAG_NAMEN[6], "Samstag, der ");
    // T0 = 1 exactly.
    EXPECT_NEAR(ZUSTAND.DELTA_T, 0.0014467L, 1e-15L);
    EXPECT_NEAR(ZUSTAND.ZEIT_T, 1 + 0.0014467L / 36525, 1e-15L);
    // Mean obliquity of J2000.0 is 23.4393 degrees.
    EXPECT_NEAR(ZUSTAND.SCHIEFE * 57.2957795L, 23.4393L, 0.0005L);
}

// UT across midnight, both ways, and across the end of a month.
TEST_F(ZeitTest, WeltzeitUeberMitternacht) {
    struct Fall {
        std::int16_t jahr, monat;
        real tag, zeit, zone;
        real weltzeit, anzeige, jd;
    };
    const Fall faelle[] = {
        {2000, 1, 1, 0.30L, 1, 23.5L, 23.30L, 2451544.5L - 1 + 23.5L / 24},
        {2000, 1, 1, 23.59L, -5, 4 + 59 / 60.0L, 4.59L, 2451545.5L + (4 + 59 / 60.0L) / 24},
        {2000, 3, 1, 0.30L, 1, 23.5L, 23.30L, 2451604.5L - 1 + 23.5L / 24},
        {1999, 12, 31, 23.00L, -2, 1, 1, 2451544.5L + 1 / 24.0L},
        {2000, 6, 15, 14.30L, 1, 13.5L, 13.30L, 2451710.5L + 13.5L / 24},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.zeit)) + " zone " + std::to_string(static_cast<double>(f.zone)));
        moment(f.jahr, f.monat, f.tag, f.zeit, f.zone);
        EXPECT_NEAR(ZUSTAND.WELTZEIT, f.weltzeit, 1e-12L);
        EXPECT_NEAR(ZUSTAND.WELTZEIT_ANZEIGE, f.anzeige, 1e-12L);
        EXPECT_NEAR(ZUSTAND.JUL_DATUM, f.jd, 1e-9L);
        // The civil date keeps its own day number.
        DATUM_AUS_TAGESNUMMER();
        EXPECT_EQ(ZUSTAND.KALENDER_TAG, f.tag);
        EXPECT_EQ(ZUSTAND.KALENDER_MONAT, f.monat);
    }
}

// Julian dates of the moment before and after the calendar switch and in BC.
TEST_F(ZeitTest, JulianischesDatumAmKalenderwechselUndVorChristus) {
    struct Fall {
        std::int16_t jahr, monat;
        real tag;
        real jd;
    };
    const Fall faelle[] = {
        {1582, 10, 4, 2299159.5L},
        {1582, 10, 15, 2299160.5L},
        {-1, 1, 1, 1721057.5L},
        {1, 1, 1, 1721423.5L},
        {-4713, 1, 1, -0.5L},
        {-44, 3, 15, 1705425.5L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.jahr) + "-" + std::to_string(f.monat));
        moment(f.jahr, f.monat, f.tag, 0, 0);
        EXPECT_EQ(ZUSTAND.JUL_DATUM, f.jd);
        DATUM_AUS_TAGESNUMMER();
        EXPECT_EQ(ZUSTAND.TAGESNUMMER, f.jd + 0.5L);
        EXPECT_EQ(ZUSTAND.KALENDER_JAHR, f.jahr);
        EXPECT_EQ(ZUSTAND.JAHR, f.jahr);
    }
}

// Local mean time: rounded to the minute, negative values wrap to the
// previous evening.
TEST_F(ZeitTest, OrtszeitRundetUndSpringtUm) {
    struct Fall {
        real zeit, zone, laenge;
        int stunde, minute;
    };
    const Fall faelle[] = {
        {0.30L, 0, 27.0L, 22, 42},     // 0.5 h UT, 1.8 h west: -1.3 h
        {12.00L, 1, -13.25L, 11, 54},  // 11 h UT + 53.67 min
        {12.00L, 0, 0, 12, 0},
        {23.59L, 0, -0.15L, 0, 0},     // 23:59 + 1 min: 24:00 carries to the next hour
        {6.00L, 0, 90.0L, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<double>(f.laenge)));
        ZUSTAND.LAENGE = f.laenge;
        moment(2000, 1, 1, f.zeit, f.zone);
        EXPECT_EQ(ZUSTAND.ORTSZEIT_STUNDE % 24, f.stunde);
        EXPECT_EQ(ZUSTAND.ORTSZEIT_MINUTE, f.minute);
        EXPECT_NEAR(ZUSTAND.ORTSZEIT, ZUSTAND.ORTSZEIT_STUNDE + ZUSTAND.ORTSZEIT_MINUTE / 60.0L, 1e-15L);
    }
}

// Local sidereal time against the IAU mean sidereal time. At Greenwich the
// simple formula agrees within a few seconds; away from it the program's
// longitude term (0.06648418 h per degree against 1/15) leaves
// -0.000365 h per degree west. The cases keep the local mean time on whole
// minutes, so its rounding adds nothing.
TEST_F(ZeitTest, Sternzeit) {
    struct Fall {
        std::int16_t jahr, monat;
        real tag, zeit, laenge, sternzeit;
    };
    const Fall faelle[] = {
        {2000, 1, 1, 12.00L, 0, 18.697375L},
        {2000, 1, 1, 0.00L, 0, 6.664520L},
        {1987, 4, 10, 19.21L, 0, 8.582524L},
        {2000, 1, 1, 12.00L, -15.0L, 18.697375L + 1},
        {2000, 1, 1, 12.00L, 75.0L, 18.697375L - 5},
        {1850, 7, 1, 3.00L, 45.0L, 21.587632L - 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.jahr) + " " + std::to_string(static_cast<double>(f.laenge)));
        ZUSTAND.LAENGE = f.laenge;
        moment(f.jahr, f.monat, f.tag, f.zeit, 0);
        EXPECT_NEAR(ZUSTAND.STERNZEIT, f.sternzeit - 0.000365L * f.laenge, 0.002L);
        EXPECT_GE(ZUSTAND.STERNZEIT, 0);
        EXPECT_LT(ZUSTAND.STERNZEIT, 24);
        const real s = ZUSTAND.STERNZEIT;
        EXPECT_EQ(ZUSTAND.STERNZEIT_STUNDE, static_cast<int>(std::trunc(s)));
        EXPECT_EQ(ZUSTAND.STERNZEIT_MINUTE, static_cast<int>(std::trunc(60 * (s - std::trunc(s)))));
    }
}

// Sidereal time keeps to 0..24 for dates long before 1900, where the
// sidereal time at 0 h comes out negative before the reduction.
TEST_F(ZeitTest, SternzeitVor1900) {
    ZUSTAND.LAENGE = -13.25L;
    for (std::int16_t jahr : {-4000, -500, 1, 1500, 1850, 2500}) {
        moment(jahr, 6, 1, 22.00L, 1);
        EXPECT_GE(ZUSTAND.STERNZEIT, 0) << jahr;
        EXPECT_LT(ZUSTAND.STERNZEIT, 24) << jahr;
    }
}

TEST_F(ZeitTest, FlaggenHaltenDieTagesnummer) {
    moment(2000, 1, 1, 12.00L, 0);
    for (bool phasen : {false, true}) {
        ZUSTAND.TAGESNUMMER = 2299160;
        (phasen ? ZUSTAND.PHASEN_DATUM_GESETZT : ZUSTAND.TAGESNUMMER_GESETZT) = true;
        DATUM_AUS_TAGESNUMMER();
        EXPECT_EQ(ZUSTAND.KALENDER_JAHR, 1582);
        EXPECT_EQ(ZUSTAND.KALENDER_MONAT, 10);
        EXPECT_EQ(ZUSTAND.KALENDER_TAG, 4);
        EXPECT_EQ(ZUSTAND.WOCHENTAG, 4);
        EXPECT_FALSE(ZUSTAND.TAGESNUMMER_GESETZT);
        EXPECT_FALSE(ZUSTAND.PHASEN_DATUM_GESETZT);
    }
    // Without a flag the day number comes from the entered date again.
    DATUM_AUS_TAGESNUMMER();
    EXPECT_EQ(ZUSTAND.TAGESNUMMER, 2451545);
}

}  // namespace
