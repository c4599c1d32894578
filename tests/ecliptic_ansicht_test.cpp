// The ecliptic chart view in scripted sessions: key E of the main menu with
// its questions, the six regions, the horizon legend, and the animation
// with its steps, tracks, ways out and printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecliptic_sitzung.h"
#include "state/zustand.h"
#include "support/golden.h"

namespace {

using namespace ekliptik_test;

// Regions 1 to 5 and 0 by key: the current region's button is filled,
// the date box stands where the region puts it ("Cursor aktiv !"), and the
// Sun's arrow stands at the Sun's projected column (region 1 with R = 2.9
// on the 640-pixel screen).
TEST(EkliptikAnsicht, SixRegionsInColourAndMonochrome) {
    struct Fall {
        const char* taste;
        real r;
        int z;
        int knopf_x;             // left end of the region's button
        int kasten_x, kasten_y;  // corner of the date box
    } faelle[] = {
        {"1", 2.9L, 3, 81, 80, 41},   {"2", 2.5L, 3, 105, 80, 61},  {"3", 2.0L, 3, 129, 390, 31},
        {"4", 1.5L, 3, 153, 106, 31}, {"5", 1.0L, 3, 177, 499, 31}, {"0", 1.0L, 1, 201, 441, 281},
    };
    berlin_2000();
    for (const char* monitor : {"Color", "Mono "}) {
        Zeilen script;
        for (const Fall& f : faelle)
            script.insert(script.end(), {std::string("key ") + f.taste, "wait 300", std::string("snap r") + f.taste});
        script.insert(script.end(), {"key ESC", "wait 300", "snap menue"});
        const bool farbe = monitor[0] == 'C';
        const zvtest::Result r = ekliptik(script, kBerlin, "", {}, {"--no-mouse"}, monitor);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(monitor) + " region " + f.taste);
            const zvtest::Snapshot& s = r.snap(std::string("r") + f.taste);
            EXPECT_EQ(text_abweichungen(s, f.kasten_x + 62, f.kasten_y + 8, "Cursor aktiv !"), 0);
            const Punkt sonne =
                projiziert(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1], f.r, f.z, f.z == 1 ? 1 : 1.7L);
            if (sonne.x > 30 && sonne.x < 639) {
                EXPECT_GE(zaehlen(s, sonne.x, 60, sonne.x, 120, kCyan), 50);
                EXPECT_LE(zaehlen(s, sonne.x + 1, 60, sonne.x + 1, 120, kCyan), 2);  // the dotted grid
            }
            // The button: filled with colour 9 (colour look) or framed in
            // colour 11 (monochrome look).
            for (const Fall& g : faelle) {
                const bool aktiv = g.knopf_x == f.knopf_x;
                if (farbe)
                    EXPECT_EQ(s.pixel(g.knopf_x + 1, 338) == 0x5555FF, aktiv) << g.taste;
                else
                    EXPECT_EQ(s.pixel(g.knopf_x + 7, 335) == 0x55FFFF, aktiv) << g.taste;
            }
        }
        EXPECT_NE(r.snap("menue").text().find("Graphische Darstellungen"), std::string::npos);
    }
}

// Every region pixel for pixel against its golden picture (grid, stars,
// planets, labels, buttons and boxes), in the colour and the monochrome look.
TEST(EkliptikAnsicht, EveryRegionInBothLooksAsItsGoldenPicture) {
    const char* regionen[] = {"1", "2", "3", "4", "5", "0"};
    for (const zvtest::Look& look : zvtest::kLooks) {
        Zeilen script;
        for (const char* region : regionen)
            script.insert(script.end(), {std::string("key ") + region, "wait 300", std::string("snap r") + region});
        const zvtest::Result r = ekliptik(script, kBerlin, "", {}, {"--no-mouse"}, look.monitor);
        for (const char* region : regionen)
            EXPECT_TRUE(zvtest::matches_golden_png(r.snap(std::string("r") + region),
                                                   std::string("ecliptic/region") + region + "_" + look.name));
    }
}

// Key E asks about the precession for a year before 1900 or after 2100
// only; J adds the note under the chart in place of the zodiac signs.
TEST(EkliptikAnsicht, PrecessionQuestionOutside1900To2100) {
    struct Fall {
        const char* jahr;
        bool frage;
        Zeilen antwort;
        Zeilen args;
        bool praezession;
    } faelle[] = {
        {"1850", true, {"key x", "wait 100", "key j"}, {"--no-mouse"}, true},
        {"1899", true, {"key n"}, {"--no-mouse"}, false},
        {"1900", false, {}, {"--no-mouse"}, false},
        {"2100", false, {}, {"--no-mouse"}, false},
        {"2101", true, {"click 38 15"}, {}, true},  // "J" clicked
    };
    const std::string hinweis = "Die Praezession im Vergleich zu 2000 ist beruecksichtigt ";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        const zvtest::Result r = ekliptik({"key ESC", "wait 500"}, kBerlin, f.jahr, f.antwort, f.args);
        const std::string frage = r.snap("frage").text();
        EXPECT_EQ(frage.find("Praezession berücksichtigen ?") != std::string::npos, f.frage);
        EXPECT_EQ(frage.find("Abbildung der Sternbilder") != std::string::npos, !f.frage);
        if (f.frage) {
            EXPECT_EQ(r.snap("frage").at(38, 15, 6), "J / N ");
        }
        const zvtest::Snapshot& karte = r.snap("karte");
        EXPECT_EQ(text_passt(karte, 310, 311, hinweis, kGrau), f.praezession);
        EXPECT_EQ(text_passt(karte, 75, 311, "PSC", kGrau), !f.praezession);
    }
    // The wrong key beeped once.
    const zvtest::Result r = ekliptik({"key ESC", "wait 500"}, kBerlin, "1850", {"key x", "wait 100", "key j"});
    EXPECT_NE(r.tones.find(" 440"), std::string::npos);
}

// The horizon legend: the site under the chart and the line of the
// declination that never rises, for 52.5 N (row 236), 40 S (row 60) and
// the equator (no line); in region 1 the scale 1.7 moves it to row 288.
TEST(EkliptikAnsicht, HorizonLegendByLatitude) {
    struct Fall {
        const char* breite;
        const char* text;
        int y0, y1;  // rows of the line in regions 0 and 1, 0 for none
    } faelle[] = {
        {"52.30", "  52.30 N  13.25 E", 236, 288},
        {"-40", "  40.00 S  13.25 E", 60, 0},
        {"0", "   0.00 N  13.25 E", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        const zvtest::Result r =
            ekliptik({"key 1", "wait 300", "snap r1", "key ESC", "wait 500"}, eigener_ort(f.breite, "-13.25"));
        for (const auto& [name, y] : {std::pair<std::string, int>{"karte", f.y0}, {"r1", f.y1}}) {
            const zvtest::Snapshot& s = r.snap(name);
            EXPECT_TRUE(text_passt(s, 559, 342, f.text)) << name;
            if (y == 0) {
                // No grey row above the zodiac signs (the 0 h line is one column).
                for (int zeile = 21; zeile < 300; ++zeile)
                    EXPECT_LT(zaehlen(s, 150, zeile, 639, zeile, kGrau), 60) << name << zeile;
                continue;
            }
            EXPECT_GT(zaehlen(s, 150, y, 639, y, kGrau), 150) << name;
            EXPECT_TRUE(text_passt(s, 100, y, "Horizont -> ", kGrau)) << name;
        }
    }
}

// "m" or "M" as the first or second argument makes every planet mark
// white: Mars's cross, under its white disc, then goes dark.
TEST(EkliptikAnsicht, WhiteMarksByArgument) {
    berlin_2000();
    const Punkt mars = projiziert(ZUSTAND.REKTASZENSION[4], ZUSTAND.DEKLINATION[4], 1, 1, 1);
    struct Fall {
        Zeilen args;
        bool weiss;
    } faelle[] = {{{}, false}, {{"m"}, true}, {{"x", "M"}, true}, {{"x", "y", "m"}, false}};
    for (const Fall& f : faelle) {
        Zeilen args = {"--no-mouse"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        const zvtest::Result r = ekliptik({"key ESC", "wait 500"}, kBerlin, "", {}, args);
        const zvtest::Snapshot& s = r.snap("karte");
        EXPECT_EQ(s.pixel(mars.x + 1, mars.y), f.weiss ? 0x0000AAu : kCyan) << f.args.size();
        EXPECT_EQ(s.pixel(mars.x + 3, mars.y), kWeiss);
    }
}

// With a mouse: a click on a region button gives what its key gives, a
// click on "Animation" runs the animation (its legend replaces the box of
// the site), "Menue" leaves.
TEST(EkliptikAnsicht, ClicksOnTheButtons) {
    const zvtest::Result r =
        ekliptik({"clickxy 136 340", "wait 300", "snap r3", "clickxy 500 8", "wait 500", "snap anim", "key q",
                  "wait 800", "snap zurueck", "clickxy 260 340", "wait 500", "snap menue"},
                 kBerlin, "", {}, {});
    EXPECT_EQ(r.snap("r3").pixel(130, 338), 0x5555FFu);  // region 3's button filled
    EXPECT_EQ(text_abweichungen(r.snap("r3"), 390 + 62, 31 + 8, "Maus aktiv !"), 0);
    EXPECT_TRUE(text_passt(r.snap("anim"), 394, 342, "+  -  Warten  P  Quit"));
    EXPECT_EQ(text_abweichungen(r.snap("zurueck"), 390 + 62, 31 + 8, "Maus aktiv !"), 0);
    EXPECT_NE(r.snap("menue").text().find("Graphische Darstellungen"), std::string::npos);
}

// F1 shows the help screen of the sky charts (two pages, a key each);
// then the chart of the same region comes back.
TEST(EkliptikAnsicht, HelpAndBackToTheRegion) {
    const zvtest::Result r = ekliptik({"key 1", "wait 300", "key F1", "wait 300", "snap hilfe1", "key x", "wait 300",
                                       "key x", "wait 300", "snap zurueck", "key ESC", "wait 500", "snap menue"});
    EXPECT_NE(text_abweichungen(r.snap("hilfe1"), 80 + 62, 41 + 8, "Cursor aktiv !"), 0);   // not the chart
    EXPECT_EQ(text_abweichungen(r.snap("zurueck"), 80 + 62, 41 + 8, "Cursor aktiv !"), 0);  // region 1's box
    EXPECT_EQ(r.snap("zurueck").pixel(82, 338), 0x5555FFu);
    EXPECT_NE(r.snap("menue").text().find("Graphische Darstellungen"), std::string::npos);
}

}  // namespace
