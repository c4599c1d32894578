// Time scales and calendar: day numbers across the calendar switch and year
// 1, their inverse over the whole range, weekdays, UT across midnight, local
// mean and sidereal time, Delta-T.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "astro/zeit.h"
#include "astro_moment.h"
#include "state/zustand.h"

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
    {1582, 10, 4, 2299160, 2, 4},                                                        // Thursday, last Julian day
    {1582, 10, 15, 2299161, 2, 5},                                                       // Friday, first Gregorian day
    {-1, 1, 1, 1721058, 1, 4},                                                           // 1 BC
    {-1, 12, 31, 1721423, 1, 5},   {1, 1, 1, 1721424, 2, 6},                             // AD 1
    {1, 2, 28, 1721482, 2, 1},     {1, 3, 1, 1721483, 2, 2},    {-4713, 1, 1, 0, 1, 1},  // start of the Julian period
    {2000, 1, 1, 2451545, 2, 6},                                                         // Saturday
    {1970, 1, 1, 2440588, 2, 4},                                                         // Thursday
    {2000, 2, 29, 2451604, 2, 2},  {1900, 3, 1, 2415080, 2, 4},                          // 1900 has no 29 February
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
            ADD_FAILURE() << "day number " << static_cast<double>(x) << " gives " << k.jahr << "-" << k.monat << "-"
                          << k.tag;
            ++fehler;
        }
        const bool naechster_tag = k.jahr == vorher.jahr && k.monat == vorher.monat && k.tag == vorher.tag + 1;
        const bool naechster_monat = k.jahr == vorher.jahr && k.monat == vorher.monat + 1 && k.tag == 1;
        const bool neues_jahr = k.monat == 1 && k.tag == 1 && vorher.monat == 12 && vorher.tag == 31 &&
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
        SCOPED_TRACE(std::to_string(static_cast<double>(f.zeit)) + " zone " +
                     std::to_string(static_cast<double>(f.zone)));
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
        {1582, 10, 4, 2299159.5L}, {1582, 10, 15, 2299160.5L}, {-1, 1, 1, 1721057.5L},
        {1, 1, 1, 1721423.5L},     {-4713, 1, 1, -0.5L},       {-44, 3, 15, 1705425.5L},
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
        {0.30L, 0, 27.0L, 22, 42},                                // 0.5 h UT, 1.8 h west: -1.3 h
        {12.00L, 1, -13.25L, 11, 54},                             // 11 h UT + 53.67 min
        {12.00L, 0, 0, 12, 0},        {23.59L, 0, -0.15L, 0, 0},  // 23:59 + 1 min: 24:00 carries to the next hour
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

// Independent reference: Julian date of 0 h UT of a Gregorian date
// (Fliegel and Van Flandern) and the IAU 1982 local mean sidereal time.
real jd_0h_gregorianisch(int jahr, int monat, int tag) {
    const int a = (14 - monat) / 12;
    const long y = jahr + 4800 - a;
    const long m = monat + 12 * a - 3;
    return tag + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045 - 0.5L;
}

// Local mean sidereal time in hours, 0..24, at the Julian date jd (UT) for
// the longitude laenge in degrees, west positive.
real iau1982_ortssternzeit(real jd, real laenge) {
    const real jd0 = std::floor(jd - 0.5L) + 0.5L;
    const real s = astro_test::iau1982_sternzeit_0h(jd0) + 1.00273790935L * 24 * (jd - jd0) - laenge / 15;
    return s - 24 * std::floor(s / 24);
}

// Local sidereal time against the IAU 1982 mean sidereal time for random
// moments from 1600 to 2399 at random sites: east and west, north and south,
// zones -12..12, and local mean times that lie on the previous or the next
// UT date. The local mean time is rounded to the minute before the sidereal
// time is formed, which leaves up to 30 mean seconds; the model's own rate
// and the rounded constants add less than 2 s in these centuries. With the
// rounding taken out, the remainder stays below 2 s.
TEST_F(ZeitTest, SternzeitWieIau1982) {
    std::mt19937 zufall(1982);
    int vortag = 0, folgetag = 0, osten = 0, westen = 0;
    for (int i = 0; i < 20000; ++i) {
        const int jahr = std::uniform_int_distribution<int>(1600, 2399)(zufall);
        const int monat = std::uniform_int_distribution<int>(1, 12)(zufall);
        const int tag = std::uniform_int_distribution<int>(1, 28)(zufall);
        const int uhr_minuten = std::uniform_int_distribution<int>(0, 1439)(zufall);
        const int zone = std::uniform_int_distribution<int>(-12, 12)(zufall);
        const int laenge_minuten = std::uniform_int_distribution<int>(-10799, 10799)(zufall);
        const int betrag = std::abs(laenge_minuten), vorzeichen = laenge_minuten < 0 ? -1 : 1;
        const real laenge = vorzeichen * (betrag / 60 + betrag % 60 / 60.0L);  // degrees
        ZUSTAND.LAENGE = vorzeichen * (betrag / 60 + betrag % 60 / 100.0L);
        ZUSTAND.BREITE = std::uniform_int_distribution<int>(-89, 89)(zufall);
        const real uhr = uhr_minuten / 60 + uhr_minuten % 60 / 100.0L;
        moment(static_cast<std::int16_t>(jahr), static_cast<std::int16_t>(monat), tag, uhr, zone);

        const real ut = uhr_minuten / 60.0L - zone;  // hours from 0 h UT of the civil date
        const real jd = jd_0h_gregorianisch(jahr, monat, tag) + ut / 24;
        const real ortszeit = ut - 24 * std::floor(ut / 24) - laenge / 15;
        vortag += ortszeit < 0;
        folgetag += ortszeit >= 24;
        (laenge < 0 ? osten : westen) += 1;
        const std::string fall = std::to_string(jahr) + "-" + std::to_string(monat) + "-" + std::to_string(tag) + " " +
                                 std::to_string(static_cast<double>(uhr)) + " zone " + std::to_string(zone) +
                                 " laenge " + std::to_string(static_cast<double>(laenge));

        const real fehler = 3600 * astro_test::stunden_abstand(ZUSTAND.STERNZEIT, iau1982_ortssternzeit(jd, laenge));
        ASSERT_LE(std::fabs(fehler), 30 * 1.0027379L + 2) << fall;
        // The same without the rounding of the local mean time to the minute.
        const real gerundet = std::nearbyint(60 * ortszeit) / 60 - ortszeit;  // hours
        const real rest = fehler - 3600 * 1.0027379L * gerundet;
        ASSERT_LE(std::fabs(rest), 1) << fall;
        ASSERT_GE(ZUSTAND.STERNZEIT, 0) << fall;
        ASSERT_LT(ZUSTAND.STERNZEIT, 24) << fall;
    }
    EXPECT_GT(vortag, 1000);
    EXPECT_GT(folgetag, 1000);
    EXPECT_GT(osten, 5000);
    EXPECT_GT(westen, 5000);
}

// A local mean time a few seconds before 0 h rounds to 0.00 of the UT date
// itself and is not counted from the day before; 40 s before it rounds to
// 23.59 of the previous day. Both against the IAU sidereal time.
TEST_F(ZeitTest, SternzeitKurzVorMitternachtOrtszeit) {
    struct Fall {
        real laenge;  // packed, west positive
        int stunde, minute;
    };
    for (const Fall f : {Fall{0.03L, 0, 0}, Fall{0.10L, 23, 59}}) {
        SCOPED_TRACE(static_cast<double>(f.laenge));
        ZUSTAND.LAENGE = f.laenge;
        moment(2000, 1, 1, 0.00L, 0);
        EXPECT_EQ(ZUSTAND.ORTSZEIT_STUNDE, f.stunde);
        EXPECT_EQ(ZUSTAND.ORTSZEIT_MINUTE, f.minute);
        const real laenge = f.laenge / 0.6L;  // degrees: 0.05 and 0.1667
        const real fehler =
            3600 * astro_test::stunden_abstand(ZUSTAND.STERNZEIT, iau1982_ortssternzeit(2451544.5L, laenge));
        EXPECT_LE(std::fabs(fehler), 30 * 1.0027379L + 2);
    }
}

// Sidereal hours and minutes are the time rounded to the second, then cut to
// the minute: 10:20:59.4 shows as 10:20, 10:20:59.6 as 10:21.
TEST_F(ZeitTest, SternzeitStundenUndMinutenAbgeschnitten) {
    std::mt19937 zufall(7);
    for (int i = 0; i < 5000; ++i) {
        ZUSTAND.LAENGE = std::uniform_int_distribution<int>(-179, 179)(zufall) + 0.30L;
        moment(2000, 1, 1, std::uniform_int_distribution<int>(0, 23)(zufall) + 0.17L, 0);
        const long sekunden = std::lround(3600 * ZUSTAND.STERNZEIT);
        ASSERT_EQ(60 * ZUSTAND.STERNZEIT_STUNDE + ZUSTAND.STERNZEIT_MINUTE, sekunden / 60)
            << static_cast<double>(ZUSTAND.STERNZEIT);
    }
}

// The longitude term is lambda / (15 * 0.997269566) hours exactly: far from
// Greenwich a constant rounded in its fifth digit moves the sidereal time by
// a tenth of a second, enough to flip the shown minute. Expected values from
// an independent 40-digit evaluation of the same formulas; the seconds lie
// 0.06 s and 0.08 s from the rounding edge of 59.5 s.
TEST_F(ZeitTest, SternzeitLaengenTermFernVonGreenwich) {
    struct Fall {
        real laenge;  // packed, west positive
        std::int16_t tag;
        real zeit;  // clock, hours.minutes
        real zone;
        real sternzeit;  // hours
        int stunde, minute;
    };
    const Fall faelle[] = {
        {172.00L, 1, 23.28L, -12, 10.7165111366885L, 10, 42},  // 10:42:59.44
        {-172.00L, 5, 6.16L, 12, 16.5998819025045L, 16, 36},   // 16:35:59.57
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.laenge));
        ZUSTAND.LAENGE = f.laenge;
        moment(2024, 3, f.tag, f.zeit, f.zone);
        EXPECT_NEAR(static_cast<double>(ZUSTAND.STERNZEIT), static_cast<double>(f.sternzeit), 1e-9);
        EXPECT_EQ(ZUSTAND.STERNZEIT_STUNDE, f.stunde);
        EXPECT_EQ(ZUSTAND.STERNZEIT_MINUTE, f.minute);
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
