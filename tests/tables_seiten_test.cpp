// The pages of the ephemeris charts drawn on the emulated screen: the plotted
// pixels against the positions computed for each row, the dated lines, the
// rise and set bars, and ESC during a page.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "astro/mond.h"
#include "astro/planeten.h"
#include "astro/winkel.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "state/zustand.h"
#include "support/view_test.h"
#include "tables_zeilen.h"
#include "views/tables/tabellen_aufgang.h"
#include "views/tables/tabellen_seiten.h"
#include "views/tables/tabellen_zeile.h"
#include "views/tables/tabellen_zustand.h"

namespace {

// The site defaults to Berlin, so most tests give only year, month and day. The test at 80 degrees
// north fills in latitude and longitude as well.
struct Start {
    std::int16_t jahr, monat;
    real tag;
    real breite = astro_test::kBerlinBreite, laenge = astro_test::kBerlinLaenge;
};

class Seite : public zvtest::ViewTest {
   protected:
    // The base class sets up first. Graphics must be started before any test clears or draws a
    // page.
    void SetUp() override {
        ViewTest::SetUp();
        zvtest::start_graphics();
    }

    // The moment at 12 h UT of the start day with its positions, as the view
    // leaves it before the first page.
    void beginnen(const Start& s, real schritt, const std::string& darstellung, int koerper = 1) {
        // 13 h in zone +1 is 12 h UT, where a Julian date is a whole number. Rounding the two day
        // counts below therefore only strips computing residue, and the exact comparisons such as
        // jd + 332 rely on that.
        astro_test::moment(s.jahr, s.monat, s.tag, 13.00L, 1, s.breite, s.laenge);
        Zustand& z = ZUSTAND;
        z.JUL_DATUM = round_even_r(z.JUL_DATUM);
        z.TAGESNUMMER = round_even_r(z.TAGESNUMMER);
        z.TAGESNUMMER_GESETZT = true;
        z.TABELLEN_KOERPER = static_cast<std::int16_t>(koerper);
        // The order matters: the time argument comes from the rounded date, and the positions are
        // computed after it.
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_BERECHNEN();
        // Taken before drawing, because the page moves JUL_DATUM on. The tests work out the date
        // of each row from this copy.
        lauf_ = {z.JUL_DATUM, z.TAGESNUMMER, schritt};
        SCHRITTWEITE = schritt;
        DARSTELLUNG = darstellung;
        // No month has a 35th day, so this start value cannot equal the day of the page's first
        // row.
        LETZTER_TAG = 35;
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    }

    // Calls f for the rows from von on, with ZUSTAND holding that row's positions. It overwrites
    // the state the page left, so a test checks the final JUL_DATUM before its first call.
    void je_zeile(int von, const std::function<void(int)>& f) const { tables_test::je_zeile(lauf_, von, f); }

    // Outside the screen width the result is -1, which equals none of the colours looked for, so a
    // mark computed off the screen counts as a miss. y is not checked and must be a valid row.
    static int px(int x, int y) {
        if (x < 0 || x >= pc::kWidth) return -1;
        return pc::display().pages[gr::getactivepage()][y][x];
    }

    // The share of the page's rows on which x_von(y) has the colour.
    double treffer(int von, int farbe, const std::function<int(int)>& x_von) const {
        return tables_test::anteil(lauf_, von, [&](int y) { return px(x_von(y), y) == farbe; });
    }

    // Start date, start day number and step of the page. A test may shift jd to compare the
    // drawing with the wrong dates.
    tables_test::Seitenlauf lauf_;
};

// n is the index into the position arrays of ZUSTAND, farbe the colour in which the page draws
// that body.
struct Koerper {
    int n, farbe;
};

TEST_F(Seite, RightAscensionPageShowsEveryBodyNodesAndMidnightRowByRow) {
    beginnen({2000, 1, 1}, 1.0L, "Rekt");
    // Rows 16 to 347 are 332 rows of one day each, so the date ends 332 days after the start.
    ZEICHNE_REKT();
    EXPECT_EQ(ZUSTAND.JUL_DATUM, lauf_.jd + 332);
    const Koerper planeten[] = {{2, 3}, {3, 13}, {4, 7}, {5, 11}, {6, 11}, {7, 13}, {8, 9}, {9, 11}};
    for (const Koerper& k : planeten) {
        SCOPED_TRACE(k.n);
        // The share stays below 1 because tracks cross and a later one can cover a pixel of an
        // earlier one.
        EXPECT_GT(treffer(16, k.farbe, [&](int) { return rekt_x(ZUSTAND.REKTASZENSION[k.n]); }), 0.85);
    }
    // The Sun's and the Moon's circles pass through their x +- radius.
    EXPECT_GT(treffer(16, 15, [](int) { return rekt_x(ZUSTAND.REKTASZENSION[1]) + 2; }), 0.85);
    EXPECT_GT(treffer(16, 15, [](int) { return rekt_x(ZUSTAND.REKTASZENSION[10]) - 1; }), 0.85);
    // Brings the node into one full circle, negative values too: -1 has the floor -1 and becomes
    // VOLLKREIS - 1, where fmod would keep the sign.
    auto knoten = [] {
        const real k = MOND_ARGUMENTE(ZUSTAND.ZEIT_T).knoten;
        return k - VOLLKREIS * std::floor(k / VOLLKREIS);
    };
    EXPECT_GT(treffer(16, 15, [&](int) { return knoten_x(knoten()); }), 0.9);
    EXPECT_GT(treffer(16, 15, [&](int) { return knoten_x(std::fmod(knoten() + KREISZAHL, VOLLKREIS)); }), 0.9);
    EXPECT_GT(treffer(16, 15,
                      [](int) {
                          // The right ascension opposite the Sun, which culminates at midnight. A
                          // Sun at 20 h gives 32, folded to 8 h.
                          real r = ZUSTAND.REKTASZENSION[1] + 12;
                          if (r > 24) r -= 24;
                          return rekt_x(r);
                      }),
              0.9);
    // Ten days off, Mercury's track is not found.
    lauf_.jd += 10;
    // The counter-check: a low share here shows that the high shares above do not come about by
    // chance.
    EXPECT_LT(treffer(16, 3, [](int) { return rekt_x(ZUSTAND.REKTASZENSION[2]); }), 0.3);
}

TEST_F(Seite, MagnitudeDistanceAndDiameterPagesPlotTheirQuantity) {
    struct Fall {
        const char* darstellung;
        void (*zeichnen)();
        std::function<int(int)> x;  // by body
        std::vector<Koerper> koerper;
    };
    const std::vector<Fall> faelle = {
        {"Hell",
         ZEICHNE_HELL,
         [](int k) { return hell_x(ZUSTAND.HELLIGKEIT[k]); },
         {{2, 3}, {3, 13}, {4, 7}, {5, 11}, {6, 11}}},
        {"Entf",
         ZEICHNE_ENTF,
         [](int k) { return entf_x(ZUSTAND.ENTFERNUNG[k]); },
         {{2, 3}, {3, 13}, {4, 7}, {5, 11}, {6, 11}}},
        // Mars's few pixels of diameter lie among the outer planets' tracks.
        {"Durc", ZEICHNE_DURC, [](int k) { return durc_x(ZUSTAND.HALBMESSER[k]); }, {{3, 13}, {5, 11}, {6, 11}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.darstellung);
        // The three pages share one screen, so marks of the previous case would otherwise count as
        // hits.
        gr::cleardevice();
        beginnen({2000, 1, 1}, 0.25L, f.darstellung);
        f.zeichnen();
        // 332 rows of a quarter day make 83 days. The step 0.25 is exact in binary, so the sum can
        // be compared for equality.
        EXPECT_EQ(ZUSTAND.JUL_DATUM, lauf_.jd + 83);
        for (const Koerper& k : f.koerper) {
            SCOPED_TRACE(k.n);
            EXPECT_GT(treffer(16, k.farbe, [&](int) { return f.x(k.n); }), 0.85);
        }
    }
}

TEST_F(Seite, ScalesOfTheListCharts) {
    // The chart field runs from x = 50 to 530, so 24 hours take 480 pixels, 20 to the hour, with
    // right ascension growing to the left.
    EXPECT_EQ(rekt_x(0), 530);
    EXPECT_EQ(rekt_x(24), 50);
    EXPECT_EQ(hell_x(-4.4L), 480);
    EXPECT_EQ(entf_x(1), 487);
    // The argument is the semidiameter in degrees: 0.12 arc minutes are 0.12 / 60 degrees, and
    // half of that is 0.12 / 120 = 0.001.
    EXPECT_EQ(durc_x(0.12L / 120), 530 - 57);  // 0.12 arc minutes of diameter
    EXPECT_EQ(hoeh_x(-30), 511);
    EXPECT_EQ(uhrzeit_x(12), 50);  // noon, midnight, the hour before noon
    EXPECT_EQ(uhrzeit_x(24), 290);
    EXPECT_EQ(uhrzeit_x(0), 290);
    // The time axis begins at noon: 11.95 h lies 23.95 hours after it, and 50 + 23.95 * 20 = 529.
    EXPECT_EQ(uhrzeit_x(11.95L), 529);
    EXPECT_EQ(knoten_x(0), 530);
    EXPECT_EQ(knoten_x(KREISZAHL), 290);
}

TEST_F(Seite, VisibilityPageSunsRiseAndSetPixelsOnItsRows) {
    beginnen({2000, 1, 1}, 1.0L, "Aufg", 4);
    ZUSTAND.FARBE_AN = false;
    ZEICHNE_AUFG();
    // This page begins at row 17, one lower than the list charts, which leaves 331 rows down to
    // 347.
    EXPECT_EQ(ZUSTAND.JUL_DATUM, lauf_.jd + 331);
    // The Sun in grey, Mars in cyan: both pixels on every row; the Sun's bar
    // on even rows, Mars's on odd rows.
    int n = 0, sonne = 0, mars = 0, sonnen_balken = 0;
    je_zeile(17, [&](int y) {
        const AufUntergang s = AUF_UNTERGANG(1), m = AUF_UNTERGANG(4);
        ++n;
        if (y % 2 == 0) {
            sonne += px(uhrzeit_x(s.AUFGANG), y) == 7 && px(uhrzeit_x(s.UNTERGANG), y) == 7;
            mars += px(uhrzeit_x(m.AUFGANG), y) == 11 && px(uhrzeit_x(m.UNTERGANG), y) == 11;
            // The dotted bar across the noon at the right edge.
            int grau = 0;
            // A rise at 8 h lies at x = 450, and the bar runs from there to noon at the right edge
            // before it goes on from the left. One grey pixel is enough, since the bar is dotted.
            for (int x = uhrzeit_x(s.AUFGANG) + 1; x < 530; ++x) grau += px(x, y) == 7;
            sonnen_balken += grau > 0;
        }
    });
    // n counts every row, but each of the three sums grows on only one parity, hence n / 2.
    EXPECT_GT(sonne, 0.9 * n / 2);
    EXPECT_GT(mars, 0.9 * n / 2);
    EXPECT_GT(sonnen_balken, 0.9 * n / 2);
}

TEST_F(Seite, CircumpolarBodyFullWidthBarsNeverRisingBodyOnlyItsTwoPixels) {
    struct Fall {
        std::int16_t monat;
        bool ganz;  // up all day
    };
    for (const Fall& f : {Fall{6, true}, Fall{12, false}}) {
        SCOPED_TRACE(f.monat);
        gr::cleardevice();
        beginnen({2000, f.monat, 1, 80.0L, 0.0L}, 0.25L, "Aufg", 10);
        ZUSTAND.FARBE_AN = false;
        ZEICHNE_AUFG();
        // Rows 60..100 (11 to 21 June or December): the Sun.
        for (int y = 60; y <= 100; y += 2) {
            int grau = 0;
            // 479 columns are scanned. A dotted bar cannot fill them all, so more than 200 grey
            // pixels count as full width, while a body that never rises may leave its rise and set
            // pixels.
            for (int x = 51; x < 530; ++x) grau += px(x, y) == 7;
            if (f.ganz)
                EXPECT_GT(grau, 200) << "row " << y;
            else
                EXPECT_LE(grau, 2) << "row " << y;
        }
    }
}

TEST_F(Seite, HeightPageCulminationPixelAndLineToTheZeroLine) {
    beginnen({2000, 1, 1}, 1.0L, "Hoeh", 10);
    ZUSTAND.FARBE_AN = true;
    ZEICHNE_HOEH();
    int n = 0, punkt = 0, linie = 0;
    je_zeile(17, [&](int y) {
        const int x = hoeh_x(AUF_UNTERGANG(10).KULMINATIONS_HOEHE);
        ++n;
        if (y % 2 != 0) punkt += px(x, y) == 15;
        // x = 400 is the zero line, so (x + 400) / 2 is the middle of the line: a culmination at x
        // = 200 is probed at 300 as well.
        if (y % 2 == 0) linie += px(x, y) == 7 && px((x + 400) / 2, y) == 7;
    });
    EXPECT_GT(punkt, 0.85 * n / 2);
    EXPECT_GT(linie, 0.85 * n / 2);
}

// The pages of one body go on from the positions the last row left: the next
// page is the page drawn afresh from its first date with every position.
TEST_F(Seite, VisibilityAndHeightPagesGoOnAsAFreshPageFromTheirDate) {
    using Bild = std::vector<std::uint8_t>;
    // Copies the whole active page as bytes. The end pointer adds sizeof p to a pixel pointer,
    // which is right only while a pixel is one byte.
    auto bild = [] {
        const auto& p = pc::display().pages[gr::getactivepage()];
        return Bild(&p[0][0], &p[0][0] + sizeof p);
    };
    for (const char* darstellung : {"Aufg", "Hoeh"})
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(std::string(darstellung) + ", body " + std::to_string(k));
            beginnen({1987, 4, 10}, 1.0L, darstellung, k);
            SEITE_ZEICHNEN();
            // The state between the two pages. LETZTER_TAG belongs to it, because drawing the
            // second page changes it.
            const real jd = ZUSTAND.JUL_DATUM, tag = ZUSTAND.TAGESNUMMER;
            const int letzter_tag = LETZTER_TAG;
            gr::cleardevice();
            SEITE_ZEICHNEN();
            const Bild weiter = bild();

            // Goes back to the end of the first page, but computes all positions anew. If the
            // running page left a value stale that the drawing needs, the two pictures would
            // differ.
            ZUSTAND.JUL_DATUM = jd;
            ZUSTAND.TAGESNUMMER = tag;
            ZEITARGUMENT_AUS_JD();
            POSITIONEN_BERECHNEN();
            LETZTER_TAG = letzter_tag;
            gr::cleardevice();
            SEITE_ZEICHNEN();
            EXPECT_TRUE(bild() == weiter);
        }
}

// The rows with a dated line across the chart field (colour 8 on the RA page).
std::vector<int> datierte_zeilen() {
    std::vector<int> zeilen;
    for (int y = 16; y <= 347; ++y) {
        int grau = 0;
        for (int x = 51; x <= 530; ++x) grau += pc::display().pages[gr::getactivepage()][y][x] == 8;
        // The field is 480 pixels wide. Tracks may interrupt a dated line, so more than 400 grey
        // pixels are enough.
        if (grau > 400) zeilen.push_back(y);
    }
    return zeilen;
}

TEST_F(Seite, DatedLinesOnTheFirstOfEveryMonthOrEveryFifthDayOnce) {
    struct Fall {
        real schritt;
        std::vector<int> tage;
    };
    const Fall faelle[] = {{1.0L, {1}}, {0.25L, {1, 6, 11, 16, 21, 26}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.schritt));
        gr::cleardevice();
        beginnen({2000, 1, 3}, f.schritt, "Rekt");
        ZEICHNE_REKT();
        std::vector<int> erwartet;
        int letzter = 0;
        for (int y = 16; y <= 347; ++y) {
            // With quarter-day steps a date covers several rows and only its first gets the line,
            // which letzter ensures. With daily steps that test must not apply: 1 February and 1
            // March both have day 1, and the second would be lost.
            const Kalenderdatum d = datum_aus_tagesnummer(lauf_.tag + (y - 16) * f.schritt);
            const bool datiert = std::find(f.tage.begin(), f.tage.end(), d.tag) != f.tage.end() &&
                                 (f.schritt == 1.0L || d.tag != letzter);
            if (datiert) {
                erwartet.push_back(y);
                letzter = d.tag;
            }
        }
        EXPECT_EQ(datierte_zeilen(), erwartet);
        // Daily rows reach 29 November, giving the firsts of February to November. Quarter-day
        // rows reach 25 March: 5 lines in January, 6 in February, 5 in March.
        EXPECT_EQ(erwartet.size(), f.schritt == 1.0L ? 10u : 16u);  // from 3 January
    }
}

TEST(TabellenDatum, LabelWithDayMonthAndYearInTheirFields) {
    struct Fall {
        int tag, monat;
        std::int32_t jahr;
        const char* text;
    };
    // Day and month take two places and the year five, sign included, so each label is 11
    // characters long.
    const Fall faelle[] = {
        {1, 3, 2000, " 1. 3. 2000"},
        {15, 3, -44, "15. 3.  -44"},
        {26, 12, -4713, "26.12.-4713"},
        {11, 10, 30000, "11.10.30000"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(datums_text(f.tag, f.monat, f.jahr), f.text);
}

TEST_F(Seite, EscDuringAPageEndsItAfterTheRowOtherKeysAreSwallowed) {
    beginnen({2000, 1, 1}, 1.0L, "Hell");
    kbd::push('a');
    kbd::push_extended(key::PGDN);
    // Neither key stops the page: it runs through all 332 rows and leaves the keyboard buffer
    // empty.
    ZEICHNE_HELL();
    EXPECT_EQ(ZUSTAND.JUL_DATUM, lauf_.jd + 332);
    EXPECT_TRUE(kbd::empty());
    EXPECT_NE(ZUSTAND.TASTE, 27);

    // Cleared so that the full page drawn above leaves no marks for the count at the end.
    gr::cleardevice();
    beginnen({2000, 1, 1}, 1.0L, "Hell");
    for (int i = 0; i < 3; ++i) kbd::push(27);
    ZEICHNE_HELL();
    EXPECT_EQ(ZUSTAND.TASTE, 27);
    // One step only: the first row is finished and the date moved on before ESC takes effect.
    // TASTE keeps the 27 after the page has ended.
    EXPECT_EQ(ZUSTAND.JUL_DATUM, lauf_.jd + 1);
    // Nothing below the first row but the grid.
    int marken = 0;
    for (int y = 18; y <= 347; ++y)
        for (int x = 51; x < 530; ++x) marken += px(x, y) != 0 && px(x, y) != 8 && px(x, y) != 15;
    EXPECT_EQ(marken, 0);
}

}  // namespace
