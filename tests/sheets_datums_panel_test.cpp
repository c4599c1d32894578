// The date and time panel of the data sheets and the date caption of the
// graphic charts.
#include <gtest/gtest.h>

#include "sheets/datums_panel.h"
#include "shell/zustand.h"

namespace {

TEST(MinutenText, OneDigitBelowTenElseThreePlaces) {
    struct Fall {
        real minuten;
        const char* text;
    } faelle[] = {
        {0, " : 00"},   {5.0000000001L, " : 05"}, {9.4, " : 09"},
        {9.5, " : 10"}, {10, " : 10"},            {30, " : 30"}, {59, " : 59"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MINUTEN_TEXT(f.minuten), f.text) << static_cast<double>(f.minuten);
}

TEST(DatumsZeileText, DayMonthYearAndClockTime) {
    struct Fall {
        real tag, monat, jahr, zeit;
        const char* text;
    } faelle[] = {
        {1, 1, 2000, 12.0, " 1.  1. 2000  12.00 h"},
        {31, 12, -44, 9.05, "31. 12.  -44   9.05 h"},
        {15, 10, 1582, 23.59, "15. 10. 1582  23.59 h"},
    };
    for (const Fall& f : faelle) {
        ZUSTAND.KALENDER_TAG = f.tag;
        ZUSTAND.KALENDER_MONAT = f.monat;
        ZUSTAND.KALENDER_JAHR = f.jahr;
        ZUSTAND.ZEIT = f.zeit;
        EXPECT_EQ(DATUMS_ZEILE_TEXT(), f.text);
    }
}

}  // namespace
