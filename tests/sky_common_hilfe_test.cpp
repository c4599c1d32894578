// The help screen of the sky charts in scripted in-process sessions: both
// pages with their texts, colours and places, the legend, the mouse and
// keyboard variants of the key summary, and the waits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hardcopy_sitzung.h"
#include "input/maus.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse_host.h"
#include "state/zustand.h"
#include "support/golden.h"
#include "support/inprocess.h"
#include "support/session.h"
#include "support/view_test.h"
#include "views/sky_common/himmel_hilfe.h"

namespace {

// Runs the help screen; stderr gets what the caller finds afterwards: the
// colour, the justification, keys left in the buffer, lit pixels.
zvtest::ChildResult hilfe(const std::vector<std::string>& script, bool maus) {
    std::vector<std::string> optionen;
    if (!maus) optionen.push_back("--no-mouse");
    return zvtest::run_in_child(script, optionen, [] {
        zvtest::start_graphics();
        MAUS_START();
        ZUSTAND.MAUS_DA = MAUS_VORHANDEN;
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
        gr::setcolor(gr::YELLOW);
        STERNBILD_HILFE();
        int lit = 0;
        for (int y = 0; y <= gr::getmaxy(); ++y)
            for (int x = 0; x <= gr::getmaxx(); ++x) lit += gr::getpixel(x, y) != 0;
        int keys = 0;
        while (!kbd::empty()) {
            kbd::pop();
            ++keys;
        }
        std::fprintf(stderr, "colour %d keys %d lit %d\n", gr::getcolor(), keys, lit);
        // Centred both ways, a text reaches left of and above its point.
        gr::outtextxy(100, 100, "XX");
        bool links = false, oben = false;
        for (int y = 90; y < 110; ++y)
            for (int x = 90; x < 110; ++x)
                if (gr::getpixel(x, y)) {
                    links = links || x < 100;
                    oben = oben || y < 100;
                }
        std::fprintf(stderr, "centred %d\n", links && oben ? 1 : 0);
    });
}

std::uint32_t rgb(int farbe) { return pc::ega_rgb(pc::kDefaultPalette[static_cast<std::size_t>(farbe)]); }

// Compares a snapshot with a text drawn alone, left-justified and
// vertically centred at (x, y) in colour farbe: every pixel of the text's
// cells must be lit exactly where the text is lit.
class Seite : public zvtest::ViewTest {
   protected:
    void SetUp() override {
        ViewTest::SetUp();
        zvtest::start_graphics();
        gr::settextjustify(gr::LEFT_TEXT, gr::CENTER_TEXT);
    }

    static ::testing::AssertionResult text(const zvtest::Snapshot& s, int x, int y, std::string_view t, int farbe) {
        gr::cleardevice();
        gr::setcolor(farbe);
        gr::outtextxy(x, y, t);
        const int breite = gr::textwidth(t);
        for (int py = y - 4; py < y + 4; ++py)
            for (int px = x; px < x + breite; ++px) {
                const bool soll = gr::getpixel(px, py) != 0;
                const std::uint32_t ist = s.pixel(px, py);
                if (soll ? ist != rgb(farbe) : ist != rgb(0))
                    return ::testing::AssertionFailure()
                           << "\"" << t << "\" at " << x << "," << y << ": pixel " << px << "," << py;
            }
        return ::testing::AssertionSuccess();
    }

    // Whether any pixel of the row band y - 4 .. y + 3 from x on is lit.
    static bool zeile_belegt(const zvtest::Snapshot& s, int x_von, int x_bis, int y) {
        for (int py = y - 4; py < y + 4; ++py)
            for (int px = x_von; px < x_bis; ++px)
                if (s.pixel(px, py) != rgb(0)) return true;
        return false;
    }
};

TEST_F(Seite, FirstPageListsSixtyTwoConstellationsInTwoColumns) {
    zvtest::ChildResult r = hilfe({"wait 100", "snap seite1", "key a", "wait 100", "key b"}, true);
    const zvtest::Snapshot s = r.snap("seite1");
    EXPECT_TRUE(text(s, 9, 12, "Abk.  ` Latein` .... Deutsch  ", 11));
    EXPECT_TRUE(text(s, 355, 12, "Abk. ` Latein`   ....Deutsch", 11));
    EXPECT_TRUE(text(s, 9, 26, "AND  Andromeda ......Andromeda", 15));
    EXPECT_TRUE(text(s, 9, 26 + 10 * 3, "AQR  Aquarius .......Wassermann", 15));
    EXPECT_TRUE(text(s, 9, 26 + 10 * 4, "AQL  Aquila .........Adler", 15));
    EXPECT_TRUE(text(s, 9, 26 + 10 * 24, "COM  Coma Berenices  Haar der Beren.", 15));
    EXPECT_TRUE(text(s, 9, 26 + 10 * 31, "DEL  Delphinus ......Delphin ", 15));
    EXPECT_TRUE(text(s, 355, 26, "DOR  Dorado .........Goldfisch", 15));
    EXPECT_TRUE(text(s, 355, 26 + 10 * 24, "NOR  Norma ..........Winkelma\xE1", 15));
    EXPECT_TRUE(text(s, 355, 26 + 10 * 29, "PEG  Pegasus ........Pegasus", 15));
    EXPECT_TRUE(text(s, 315, 336, ">>  Weiter mit beliebiger Taste !  <<", 2));
    // 32 lines on the left; 30 on the right with nothing below them.
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(zeile_belegt(s, 9, 300, 26 + 10 * i)) << "left " << i;
    for (int i = 0; i < 31; ++i) EXPECT_EQ(zeile_belegt(s, 355, 639, 26 + 10 * i), i < 30) << "right " << i;
    // The frame in light cyan.
    EXPECT_EQ(s.pixel(0, 0), rgb(11));
    EXPECT_EQ(s.pixel(639, 349), rgb(11));
    EXPECT_EQ(s.pixel(320, 349), rgb(11));
}

TEST_F(Seite, SecondPageWithTheRestTheLegendAndTheKeysForTheMouse) {
    zvtest::ChildResult r = hilfe({"wait 100", "key a", "wait 100", "snap seite2", "key b"}, true);
    const zvtest::Snapshot s = r.snap("seite2");
    EXPECT_TRUE(text(s, 9, 12, "Abk.  ` Latein` .....Deutsch  ", 11));
    EXPECT_TRUE(text(s, 9, 26, "PER  Perseus ........Perseus", 15));
    EXPECT_TRUE(text(s, 9, 276, "VUL  Vulpecula ......Fuchs", 15));
    for (int i = 0; i < 27; ++i) EXPECT_EQ(zeile_belegt(s, 9, 300, 26 + 10 * i), i < 26) << i;
    EXPECT_TRUE(text(s, 27, 301, " : Mars", 15));
    EXPECT_TRUE(text(s, 118, 301, " : Venus", 15));
    EXPECT_TRUE(text(s, 233, 301, " : Saturn", 15));
    EXPECT_TRUE(text(s, 100, 319, "J = Jupiter", 15));
    EXPECT_TRUE(text(s, 200, 332, "P = Pluto", 15));
    EXPECT_TRUE(text(s, 320, 12, "Tasten und ihre Wirkungen :", 11));
    EXPECT_TRUE(text(s, 343, 48, "+,-  ->  +,- 10 Min ohne Loeschen", 15));
    EXPECT_TRUE(text(s, 345, 146, "Cursor-Tasten  oder ", 15));
    EXPECT_TRUE(text(s, 345, 166, "R ->    \"   \"     \"   rechts", 15));
    EXPECT_TRUE(text(s, 345, 274, "A ->  Animation", 11));
    EXPECT_TRUE(text(s, 360, 294, "W  -> Warten      Q  -> Quit/Ende ", 15));
    EXPECT_TRUE(text(s, 315, 341, ">>  Weiter mit beliebiger Taste !  <<", 2));
    // With a mouse the lines about the keyboard cross are not there.
    EXPECT_FALSE(zeile_belegt(s, 320, 639, 318));
    EXPECT_FALSE(zeile_belegt(s, 320, 639, 328));
    // The symbols: Mars's arrow tip, Venus's cross bar, Saturn's circles.
    EXPECT_EQ(s.pixel(15 + 10, 301 - 9), rgb(15));
    EXPECT_EQ(s.pixel(110 - 3, 296 + 7), rgb(15));
    EXPECT_EQ(s.pixel(214 + 6, 301), rgb(15));
}

TEST_F(Seite, WithoutAMouseTheKeySummaryNamesTheCursorKeys) {
    zvtest::ChildResult r = hilfe({"wait 100", "key a", "wait 100", "snap seite2", "key b"}, false);
    const zvtest::Snapshot s = r.snap("seite2");
    EXPECT_TRUE(text(s, 345, 146, "Blickrichtung verschieben :", 15));
    EXPECT_TRUE(text(s, 320, 318, "Die Cursor-Tasten (bzw. CTRL+Cursor) ", 11));
    EXPECT_TRUE(text(s, 320, 328, "bewegen das \"Fadenkreuz\"", 11));
    EXPECT_TRUE(text(s, 345, 156, "L ->  Ausschnitt nach links", 15));
}

// Extended keys end a page without leaving their second code behind; a
// right click does not end a page, a left click anywhere does.
TEST_F(Seite, KeysAndLeftClicksEndThePagesAndLeaveNothingBehind) {
    struct Fall {
        std::vector<std::string> script;
        bool maus;
    } faelle[] = {
        {{"wait 100", "key F1", "wait 100", "key LEFT"}, false},
        {{"wait 100", "key PGDN", "wait 100", "key RETURN"}, true},
        {{"wait 100", "click 5 5", "wait 100", "clickxy 600 300"}, true},
    };
    for (const Fall& f : faelle) {
        zvtest::ChildResult r = hilfe(f.script, f.maus);
        EXPECT_EQ(r.stderr_text, "colour 15 keys 0 lit 0\ncentred 1\n") << f.script[1];
    }
}

// Right-button releases before a page do not end it; the page waits for
// the key of the script.
// Both pages pixel for pixel against their golden pictures, called by the
// planetarium's F1: in the colour look (blue ground) without a mouse, and in
// the monochrome look with one, whose second page names other keys.
TEST(Hilfe, BothPagesAsTheirGoldenPictures) {
    struct Fall {
        const char* monitor;
        bool maus;
        const char* name;
    } faelle[] = {{"Color", false, "farbe_tasten"}, {"Mono ", true, "mono_maus"}};
    for (const Fall& f : faelle) {
        zvtest::Session s;
        s.clock = "2000-01-01T21:00";
        s.default_config = false;
        s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", f.monitor);
        if (!f.maus) s.args = {"--no-mouse"};
        s.script = zvtest::to_main_menu({"key P", "key 7", "key K", "key RETURN", "key RETURN", "key RETURN",
                                         "wait 3000", "key F1", "snap seite1", "key a", "snap seite2", "key b"});
        const zvtest::Result r = zvtest::run(s);
        for (const char* seite : {"seite1", "seite2"})
            EXPECT_TRUE(zvtest::matches_golden_png(r.snap(seite), std::string("help/") + seite + "_" + f.name));
    }
}

TEST(Hilfe, ARightClickDoesNotEndAPage) {
    zvtest::ChildResult r = zvtest::run_in_child({"wait 100", "snap seite1", "key a", "wait 100", "key b"}, {}, [] {
        zvtest::start_graphics();
        MAUS_START();
        ZUSTAND.MAUS_DA = true;
        mouse::host::button(1, true);
        mouse::host::button(1, false);
        STERNBILD_HILFE();
        std::fprintf(stderr, "returned\n");
    });
    EXPECT_EQ(r.stderr_text, "returned\n");
    EXPECT_NE(r.snap("seite1").pixel(0, 0), 0u);  // page 1 was waiting
}

}  // namespace
