// The header lines of the moment and the site on rows 22 and 23.
#include <gtest/gtest.h>

#include <string>

#include "input/zeitpunkt_zeile.h"
#include "platform/console.h"
#include "platform/display.h"
#include "runtime/cp437.h"
#include "state/zustand.h"
#include "support/machine.h"

namespace {

using ZeitpunktZeile = zvtest::MachineTest;

// The year fills six columns, so 2000, -4713 and 30000 leave the clock times in the same place.
// The UTC is set separately from the local time, which lets the cases cross midnight both ways.
TEST_F(ZeitpunktZeile, MomentWithDayMonthYearClockAndUtc) {
    struct Fall {
        int tag, monat, jahr;
        real zeit, weltzeit;
        const char* text;
    } faelle[] = {
        {1, 1, 2000, 12.0, 11.0, "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)"},
        {31, 12, -4713, 23.59, 0.59, "Berechnungs-Zeitpunkt :    31. 12. -4713     23.59 Uhr     0.59 h (UTC)"},
        {15, 10, 30000, 0.05, 23.05, "Berechnungs-Zeitpunkt :    15. 10. 30000      0.05 Uhr    23.05 h (UTC)"},
    };
    for (const Fall& f : faelle) {
        ZUSTAND.TAG = static_cast<std::int16_t>(f.tag);
        ZUSTAND.MONAT = static_cast<std::int16_t>(f.monat);
        ZUSTAND.JAHR_ANZEIGE = static_cast<std::int16_t>(f.jahr);
        ZUSTAND.ZEIT = f.zeit;
        ZUSTAND.WELTZEIT_ANZEIGE = f.weltzeit;
        EXPECT_EQ(ZEITPUNKT_TEXT(), f.text);
    }
}

// The sign selects the hemisphere and is not printed: negative is Süd for the latitude but Ost for
// the longitude, so 151.1 gives West whatever the name says. The name follows five blanks
// unaltered; a name of one blank therefore ends the line with six.
TEST_F(ZeitpunktZeile, SiteWithHemispheresAndName) {
    struct Fall {
        real breite, laenge;
        const char* name;
        const char* text;  // UTF-8
    } faelle[] = {
        {52.0, -7.0, "", "Beobachtungs - Ort    :    52.00°  Nord      7.00°  Ost     "},
        {-33.55, 151.1, "Sydney", "Beobachtungs - Ort    :     33.55°  Süd   151.10°  West     Sydney"},
        {90.0, -179.59, " ", "Beobachtungs - Ort    :    90.00°  Nord    179.59°  Ost      "},
        {0.000001, 0.000001, "", "Beobachtungs - Ort    :     0.00°  Nord     0.00°  West     "},
    };
    for (const Fall& f : faelle) {
        ZUSTAND.BREITE = f.breite;
        ZUSTAND.LAENGE = f.laenge;
        ZUSTAND.ORT_NAME = f.name;
        // ORT_TEXT returns CP437, where ° and ü are single bytes, so it is converted before the
        // comparison.
        EXPECT_EQ(cp437::to_utf8(ORT_TEXT()), f.text);
    }
}

TEST_F(ZeitpunktZeile, WritesRows22And23InWhiteAndLeavesYellow) {
    con::clrscr();
    // A colour other than 14 beforehand, so that the 14 checked below must come from the call.
    ZUSTAND.TEXTFARBE = 7;
    ZEITPUNKT_ZEILE();
    const auto& text = pc::display().text;
    std::string zeile22, zeile23;
    // The buffer counts from 0: text[21][4] is row 22, column 5. The comparison stops before the
    // values, which this test does not set.
    for (int c = 4; c < 4 + 26; ++c) zeile22 += static_cast<char>(text[21][c].ch);
    for (int c = 4; c < 4 + 24; ++c) zeile23 += static_cast<char>(text[22][c].ch);
    EXPECT_EQ(zeile22, "Berechnungs-Zeitpunkt :   ");
    EXPECT_EQ(zeile23, "Beobachtungs - Ort    : ");
    EXPECT_EQ(text[21][4].attr & 0x0F, 15);
    EXPECT_EQ(text[22][4].attr & 0x0F, 15);
    EXPECT_EQ(text[21][3].ch, ' ');
    EXPECT_EQ(ZUSTAND.TEXTFARBE, 14);
    EXPECT_EQ(con::textattr() & 0x0F, 14);
}

}  // namespace
