// The screen of Jupiter's moons in scripted sessions: tracks, day lines,
// the panel's month and year, and the keys and clicks that print or leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/jupitermonde.h"
#include "astro/zeit.h"
#include "hardcopy_sitzung.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "support/golden.h"
#include "support/session.h"
#include "support/view_test.h"

namespace {

using hardcopy_test::jupiter_sitzung;

constexpr std::uint32_t kGrau = 0xAAAAAA;  // colour 7: day lines and labels

int zeile(int r) { return round_even(0.9L * r); }

// Share of the 384 x 4 track points whose pixel has the moon's colour
// (the rest are covered by later tracks or lines).
double spur_treffer(const zvtest::Snapshot& s, std::int32_t jahr, int monat) {
    const real start = MONATSANFANG_JD(jahr, monat) - 2415020;
    int treffer = 0;
    for (int k = 1; k <= 384; ++k) {
        const auto x = MONDE_POSITION(start + 2.0L * (k - 1) / 24);
        for (std::size_t i = 0; i < 4; ++i) {
            const int px = trunc32(5 * x[i]) + 190;
            treffer += s.pixel(px, zeile(k + 2)) == pc::ega_rgb(pc::kDefaultPalette[JUPITER_MONDE[i].farbe]);
        }
    }
    return treffer / (4.0 * 384);
}

double grau_anteil(const zvtest::Snapshot& s, int y) {
    int n = 0;
    for (int x = 3; x <= 339; ++x) n += s.pixel(x, y) == kGrau;
    return n / 337.0;
}

// The white pixels of "im <month> <year>" as the panel should show them,
// drawn here on a cleared page, against the snapshot's panel line.
int titel_abweichungen(const zvtest::Snapshot& s, int monat, std::int32_t jahr) {
    gr::setactivepage(0);
    gr::cleardevice();
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 2);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setcolor(15);
    gr::outtextxy(490, 75, "im " + std::string(MONATS_NAMEN[static_cast<std::size_t>(monat)]) + fmt_int(jahr, 6));
    int falsch = 0;
    for (int y = 62; y <= 88; ++y)
        for (int x = 346; x <= 634; ++x) falsch += (pc::display().pages[0][y][x] == 15) != (s.pixel(x, y) == 0xFFFFFF);
    return falsch;
}

using JupiterBild = zvtest::ViewTest;

TEST_F(JupiterBild, TracksDayLinesAndPanelForTheMonth) {
    struct Fall {
        const char* name;
        int jahr, monat, tag;      // typed in; 0: today, 5 January 2000
        std::int32_t rechen_jahr;  // the year of the computation and the panel
        int rechen_monat;
    };
    const Fall faelle[] = {
        {"early in January", 0, 0, 0, 2000, 1},
        {"late in January", 2000, 1, 28, 2000, 1},
        {"February", 2000, 2, 10, 2000, 2},
        {"late in March 500 BC", -500, 3, 28, -499, 3},
    };
    std::vector<std::uint32_t> januar;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = zvtest::run(jupiter_sitzung({"snap bild"}, "Nadel24", "Color", f.jahr, f.monat, f.tag));
        const zvtest::Snapshot& s = r.snap("bild");
        EXPECT_GT(spur_treffer(s, f.rechen_jahr, f.rechen_monat), 0.9);
        // A month earlier or later the tracks do not fit.
        EXPECT_LT(spur_treffer(s, f.rechen_jahr, f.rechen_monat == 12 ? 1 : f.rechen_monat + 1), 0.3);
        for (int tag = 1; tag <= 31; ++tag) EXPECT_GT(grau_anteil(s, zeile(12 * tag + 2)), 0.7) << "day " << tag;
        EXPECT_LT(grau_anteil(s, zeile(12 * 32 + 2)), 0.1) << "no line for day 32";
        // Jupiter's disk between its two lines.
        for (int x : {187, 193}) EXPECT_NE(s.pixel(x, 200), pc::ega_rgb(1)) << x;
        EXPECT_EQ(titel_abweichungen(s, f.rechen_monat, f.rechen_jahr), 0);
        // The screen depends on the month only, not on the day.
        if (f.rechen_jahr == 2000 && f.rechen_monat == 1) {
            if (januar.empty())
                januar = s.rgb;
            else
                EXPECT_EQ(s.rgb, januar);
        }
    }
}

// Pixels of one colour in the 8-pixel text row centred on y, across the panel.
int farb_pixel(const zvtest::Snapshot& s, int y, std::uint32_t farbe, int x1 = 346, int x2 = 634) {
    int n = 0;
    for (int yy = y - 4; yy <= y + 3; ++yy)
        for (int x = x1; x <= x2; ++x) n += s.pixel(x, yy) == farbe;
    return n;
}

TEST_F(JupiterBild, PanelTextsInTheTrackColours) {
    const auto r = zvtest::run(jupiter_sitzung({"snap bild"}));
    const zvtest::Snapshot& s = r.snap("bild");
    const int zeilen[4][3] = {{106, 126, 141}, {165, 185, 200}, {224, 244, 259}, {283, 303, 318}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t eigene = pc::ega_rgb(pc::kDefaultPalette[JUPITER_MONDE[i].farbe]);
        for (int y : zeilen[i]) {
            SCOPED_TRACE("moon " + std::to_string(i + 1) + ", y " + std::to_string(y));
            EXPECT_GT(farb_pixel(s, y, eigene), 60);
            for (std::size_t j = 0; j < 4; ++j) {
                if (j == i) continue;
                EXPECT_EQ(farb_pixel(s, y, pc::ega_rgb(pc::kDefaultPalette[JUPITER_MONDE[j].farbe])), 0) << j;
            }
        }
    }
    // The legend: key names white, brackets and the rest cyan. Its text
    // starts at 490 - 144; character c covers 8 columns from 346 + 8c.
    const std::uint32_t weiss = 0xFFFFFF, cyan = pc::ega_rgb(pc::kDefaultPalette[11]);
    auto zeichen = [&](int c, std::uint32_t farbe) { return farb_pixel(s, 340, farbe, 346 + 8 * c, 353 + 8 * c); };
    for (int c : {3, 20, 21, 22, 23, 24}) {  // "P", "Taste"
        EXPECT_GT(zeichen(c, weiss), 4) << c;
        EXPECT_EQ(zeichen(c, cyan), 0) << c;
    }
    for (int c : {2, 4, 6, 8, 19, 25, 27, 29}) {  // "<", ">", "=", "D", "<", ">", "=", "E"
        EXPECT_GT(zeichen(c, cyan), 4) << c;
        EXPECT_EQ(zeichen(c, weiss), 0) << c;
    }
}

TEST_F(JupiterBild, KeysAndClicks) {
    struct Fall {
        const char* name;
        bool maus;
        std::vector<std::string> eingabe;
        bool dialog;  // the print dialog is open afterwards
        bool verlassen;
    };
    const Fall faelle[] = {
        {"any key leaves", false, {"key x"}, false, true},
        {"an extended key leaves", false, {"key F1"}, false, true},
        {"P prints", false, {"key p"}, true, false},
        {"with a mouse, any key leaves", true, {"key x"}, false, true},
        {"with a mouse, an extended key leaves", true, {"key F1"}, false, true},
        {"with a mouse, P prints", true, {"key p"}, true, false},
        {"with a mouse, ESC leaves", true, {"key ESC"}, false, true},
        {"a click on Druck prints", true, {"clickxy 400 340"}, true, false},
        {"a click on Ende leaves", true, {"clickxy 560 340"}, false, true},
        {"a click beside the buttons does nothing", true, {"clickxy 400 300"}, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> skript = {"snap bild"};
        skript.insert(skript.end(), f.eingabe.begin(), f.eingabe.end());
        skript.insert(skript.end(), {"wait 500", "snap danach"});
        auto sitzung = jupiter_sitzung(skript);
        if (f.maus) sitzung.args.erase(sitzung.args.begin());
        const auto r = zvtest::run(sitzung);
        const zvtest::Snapshot& danach = r.snap("danach");
        EXPECT_EQ(!hardcopy_test::gleiche_ansicht(danach, r.snap("bild")), f.verlassen);
        if (f.verlassen) {
            EXPECT_NE(danach.text().find("Ihre Auswahl"), std::string::npos) << "the main menu";
        }
        if (!f.verlassen) {
            // The dialog's title line is white where the tracks were.
            int weiss = 0;
            for (int x = 170; x <= 470; ++x) weiss += danach.pixel(x, 167) == 0xFFFFFF;
            EXPECT_EQ(weiss > 50, f.dialog);
        }
    }
}

// The whole screen pixel for pixel against its golden picture (tracks, day
// lines, scale, panel), in the colour and the monochrome look.
TEST_F(JupiterBild, BothLooksAsTheirGoldenPictures) {
    for (const zvtest::Look& look : zvtest::kLooks) {
        const auto r = zvtest::run(jupiter_sitzung({"snap bild"}, "Nadel24", look.monitor));
        EXPECT_TRUE(zvtest::matches_golden_png(r.snap("bild"), std::string("jupiter/monde_") + look.name));
    }
}

}  // namespace
