// The date and time panel of the data sheets and the date caption of the
// graphic charts, drawn in-process on the emulated display.
#include <gtest/gtest.h>

#include <string>

#include "astro/zeit.h"
#include "output/datums_zeile.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "support/screen_text.h"
#include "support/view_test.h"
#include "views/sheets/datums_panel.h"

namespace {

using zvtest::zeile_text;

std::uint8_t attribut(int spalte, int zeile) { return pc::display().text[zeile - 1][spalte - 1].attr; }

struct Moment {
    int jahr, monat, tag;
    real zeit, zone, laenge;
};

// The moment as the input screen leaves it, then the panel on a blue screen.
void panel(const Moment& m, const char* monitor = "Color") {
    Zustand& z = ZUSTAND;
    z = Zustand{};
    z.MONITOR_ART = monitor;
    z.HINTERGRUND = z.MONITOR_ART == "Color" ? 1 : 0;
    z.JAHR = z.JAHR_ANZEIGE = static_cast<std::int16_t>(m.jahr);
    z.MONAT = static_cast<std::int16_t>(m.monat);
    z.TAG = static_cast<std::int16_t>(m.tag);
    z.TAG_EINGABE = m.tag;
    z.ZEIT = m.zeit;
    z.ZONEN_DIFFERENZ = m.zone;
    z.LAENGE = m.laenge;
    ZEITEN_BERECHNEN();
    RAHMEN_ZEILEN();
    pc::set_text_mode();
    con::textbackground(z.HINTERGRUND);
    DATUMS_PANEL();
}

using DatumsPanel = zvtest::ViewTest;
using DatumsZeile = zvtest::ViewTest;

TEST_F(DatumsPanel, TheMomentOfJanuaryFirst2000) {
    panel({2000, 1, 1, 12.00, 0, 0.000001});
    EXPECT_EQ(zeile_text(5, 7, 33), "Samstag, der  1. 1. 2000  n. Chr.");
    EXPECT_EQ(zeile_text(44, 7, 33), "Julianisches Datum =   2451545.00");
    EXPECT_EQ(zeile_text(5, 9, 29), "Uhrzeit   =       12 : 00 Uhr");
    EXPECT_EQ(zeile_text(44, 9, 29), "UTC        =      12 : 00 Uhr");
    EXPECT_EQ(zeile_text(5, 10, 29), "Orts-Zeit =       12 : 00 Uhr");
    EXPECT_EQ(zeile_text(44, 10, 29), "Stern-Zeit =      18 : 41 Uhr");
    // Cursor and colour for the sheet's heading.
    EXPECT_EQ(con::wherex(), 4);
    EXPECT_EQ(con::wherey(), 2);
    EXPECT_EQ(con::textattr(), 0x1E);
    EXPECT_EQ(ZUSTAND.TEXTFARBE, 14);
    EXPECT_EQ(attribut(5, 7), 0x1E);
}

TEST_F(DatumsPanel, ClockTimesZonesAndEras) {
    struct Fall {
        Moment moment;
        int spalte, zeile;
        const char* text;
    } faelle[] = {
        // Minutes below ten get a written zero, others three places.
        {{2000, 1, 1, 9.05, 0, 0.000001}, 5, 9, "Uhrzeit   =        9 : 05 Uhr"},
        {{2000, 1, 1, 9.30, 0, 0.000001}, 5, 9, "Uhrzeit   =        9 : 30 Uhr"},
        // UTC across midnight, local mean time of Berlin (13 deg 25 min east).
        {{2000, 1, 1, 0.30, 1, -13.25}, 44, 9, "UTC        =      23 : 30 Uhr"},
        {{2000, 1, 1, 12.00, 0, -13.25}, 5, 10, "Orts-Zeit =       12 : 54 Uhr"},
        // Mean sidereal time 18:41:51 at Greenwich plus 53:40 for the longitude,
        // 20 s more for the local mean time rounded to 12:54: 19:35:51.
        {{2000, 1, 1, 12.00, 0, -13.25}, 44, 10, "Stern-Zeit =      19 : 35 Uhr"},
        // The year without its sign, and the era.
        {{-44, 3, 15, 12.00, 0, 0.000001}, 19, 7, "15. 3.   44  v. Chr."},
        {{1582, 10, 15, 12.00, 0, 0.000001}, 5, 7, "Freitag, der 15.10. 1582  n. Chr."},
    };
    for (const Fall& f : faelle) {
        panel(f.moment);
        const std::string erwartet = f.text;
        EXPECT_EQ(zeile_text(f.spalte, f.zeile, static_cast<int>(cp437::from_utf8(erwartet).size())), erwartet);
    }
}

TEST_F(DatumsPanel, FrameInColourAndMonochrome) {
    panel({2000, 1, 1, 12.00, 0, 0.000001});
    EXPECT_EQ(zeile_text(1, 1, 3), "█▀▀");
    EXPECT_EQ(zeile_text(78, 1, 3), "▀▀█");
    EXPECT_EQ(zeile_text(1, 3, 2), "█▄");
    EXPECT_EQ(zeile_text(1, 11, 2), "█▄");
    for (int zeile = 12; zeile <= 23; ++zeile) {
        EXPECT_EQ(zeile_text(1, zeile, 1), "█") << zeile;
        EXPECT_EQ(zeile_text(36, zeile, 1), "█") << zeile;
        EXPECT_EQ(zeile_text(80, zeile, 1), "█") << zeile;
        EXPECT_EQ(zeile_text(2, zeile, 34), std::string(34, ' ')) << zeile;
    }
    EXPECT_EQ(zeile_text(35, 24, 3), "▄█▄");
    EXPECT_EQ(attribut(1, 1), 0x19);
    EXPECT_EQ(zeile_text(1, 25, 79), cp437::to_utf8(KENNZEILE_TEXT + std::string(79 - KENNZEILE_TEXT.size(), ' ')));

    panel({2000, 1, 1, 12.00, 0, 0.000001}, "Mono ");
    EXPECT_EQ(zeile_text(1, 1, 2), "╔═");
    EXPECT_EQ(zeile_text(80, 1, 1), "╗");
    EXPECT_EQ(zeile_text(1, 3, 2), "╠═");
    EXPECT_EQ(zeile_text(35, 11, 3), "═╦═");
    EXPECT_EQ(zeile_text(36, 12, 1), "║");
    EXPECT_EQ(zeile_text(35, 24, 3), "═╩═");
    EXPECT_EQ(attribut(1, 1), 0x0F);
    EXPECT_EQ(con::textattr(), 0x0F);
    EXPECT_EQ(ZUSTAND.TEXTFARBE, 15);
    EXPECT_EQ(attribut(5, 7), 0x0F);
}

TEST(MinutenText, OneDigitBelowTenElseThreePlaces) {
    struct Fall {
        real minuten;
        const char* text;
    } faelle[] = {
        {0, " : 00"},  {5.0000000001L, " : 05"}, {9.4, " : 09"}, {9.5, " : 10"}, {10, " : 10"}, {30, " : 30"},
        {59, " : 59"},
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

// The caption sits centred on (443 * X_FAKTOR, 342): 21 characters of the
// 8 x 8 font in the cells from x 309 to 476, rows 338 to 345.
TEST_F(DatumsZeile, CentredAtTheFootOfTheGraphicsPage) {
    int treiber = gr::DETECT, modus = 0;
    gr::initgraph(treiber, modus, "");
    ZUSTAND.X_FAKTOR = gr::getmaxx() / 720.0L;
    ZUSTAND.KALENDER_TAG = 1;
    ZUSTAND.KALENDER_MONAT = 1;
    ZUSTAND.KALENDER_JAHR = 2000;
    ZUSTAND.ZEIT = 12.0;
    gr::setcolor(15);
    DATUMS_ZEILE();
    int links = pc::kWidth, rechts = -1, oben = pc::kHeight, unten = -1;
    const auto& seite = pc::display().pages[pc::display().active_page];
    for (int y = 0; y < pc::kHeight; ++y)
        for (int x = 0; x < pc::kWidth; ++x)
            if (seite[y][x] != 0) {
                EXPECT_EQ(seite[y][x], 15);
                links = std::min(links, x), rechts = std::max(rechts, x);
                oben = std::min(oben, y), unten = std::max(unten, y);
            }
    // The first character is a blank, the second a "1"; the last is "h".
    EXPECT_GE(links, 317);
    EXPECT_LE(links, 324);
    EXPECT_GE(rechts, 469);
    EXPECT_LE(rechts, 476);
    EXPECT_GE(oben, 338);
    EXPECT_LE(unten, 345);
}

}  // namespace
