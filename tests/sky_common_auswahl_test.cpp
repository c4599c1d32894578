// The star-display question before the sky charts, in scripted in-process
// sessions: its box, texts and colours, the answers by key and by click,
// the beep for every wrong key, and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "input/maus.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "views/sky_common/himmel_auswahl.h"

namespace {

struct Antwort {
    int auswahl = 0, anzahl = 0, abbruch = 0, attr = 0;
};

// Runs the dialog over a cleared screen; stderr gets its results and the
// text attribute in force afterwards.
zvtest::ChildResult fragen(std::vector<std::string> script, bool farbe = true, bool maus = false) {
    script.insert(script.begin(), {"wait 100", "snap frage"});
    std::vector<std::string> optionen;
    if (!maus) optionen.push_back("--no-mouse");
    return zvtest::run_in_child(script, optionen, [farbe] {
        Zustand& z = ZUSTAND;
        z.MONITOR_ART = farbe ? "Color" : "Mono ";
        z.HINTERGRUND = farbe ? 1 : 0;
        z.TEXTFARBE = 14;
        z.STERN_ANZAHL = 1234;
        z.ABBRUCH = false;
        MAUS_START();
        z.MAUS_DA = MAUS_VORHANDEN;
        con::textbackground(z.HINTERGRUND);
        con::clrscr();
        STERN_AUSWAHL_DIALOG();
        std::fprintf(stderr, "%d %d %d %d\n", z.STERN_AUSWAHL, z.STERN_ANZAHL, z.ABBRUCH ? 1 : 0, con::textattr());
    });
}

Antwort antwort(const zvtest::ChildResult& r) {
    Antwort a;
    EXPECT_EQ(std::sscanf(r.stderr_text.c_str(), "%d %d %d %d", &a.auswahl, &a.anzahl, &a.abbruch, &a.attr), 4)
        << r.stderr_text;
    return a;
}

TEST(SternAuswahl, BoxTextsAndColours) {
    zvtest::ChildResult r = fragen({"key s"});
    const zvtest::Snapshot s = r.snap("frage");
    EXPECT_EQ(s.at(17, 10, 37), "╔═══════════════════════════════════╗");
    for (int zeile = 11; zeile <= 16; ++zeile) {
        EXPECT_EQ(s.at(17, zeile, 1), "║") << zeile;
        EXPECT_EQ(s.at(53, zeile, 1), "║") << zeile;
    }
    EXPECT_EQ(s.at(17, 17, 37), "╚═══════════════════════════════════╝");
    EXPECT_EQ(s.at(20, 11, 31), " Abbildung der Sternbilder oder");
    EXPECT_EQ(s.at(20, 12, 33), " Darstellung aller Sterne bis zur");
    EXPECT_EQ(s.at(20, 13, 32), " 5., 6. oder 7. Größenklasse  ? ");
    EXPECT_EQ(s.at(20, 14, 33), " (Q = Abbruch)                   ");
    EXPECT_EQ(s.at(20, 16, 19), " S / 5 / 6 / 7  ?  ");
    EXPECT_EQ(s.at(45, 16, 5), "[   ]");
    // Frame magenta, texts white, the answer field blinking light red, all on cyan.
    EXPECT_EQ(s.attribute(17, 10), 0x3D);
    EXPECT_EQ(s.attribute(53, 14), 0x3D);
    EXPECT_EQ(s.attribute(21, 11), 0x3F);
    EXPECT_EQ(s.attribute(45, 16), 0xBC);
    EXPECT_EQ(s.attribute(49, 16), 0xBC);
    // The shadow: two blocks after every row, a row of 39 below on the screen's background.
    for (int zeile = 10; zeile <= 17; ++zeile) {
        EXPECT_EQ(s.at(54, zeile, 2), "██") << zeile;
        EXPECT_EQ(s.attribute(54, zeile) & 0x0F, 0) << zeile;
    }
    std::string bloecke;
    for (int i = 0; i < 39; ++i) bloecke += "█";
    EXPECT_EQ(s.at(19, 18, 39), bloecke);
    EXPECT_EQ(s.at(58, 18, 1), " ");
    EXPECT_EQ(s.attribute(19, 18), 0x10);
    EXPECT_EQ(s.attribute(57, 18), 0x10);
    // Afterwards the screen's own colours.
    EXPECT_EQ(antwort(r).attr, 0x1E);
}

TEST(SternAuswahl, MonochromeBoxKeepsTheScreenBackground) {
    zvtest::ChildResult r = fragen({"key 7"}, false);
    const zvtest::Snapshot s = r.snap("frage");
    EXPECT_EQ(s.attribute(17, 10), 0x0D);
    EXPECT_EQ(s.attribute(21, 11), 0x0F);
    EXPECT_EQ(s.attribute(19, 18), 0x00);
    // The answer field too: no cyan patch on a monochrome monitor.
    EXPECT_EQ(s.attribute(45, 16), 0x8C);
    EXPECT_EQ(antwort(r).attr, 0x0E);
}

TEST(SternAuswahl, EveryAnswerSetsItsStarCount) {
    struct Fall {
        std::string taste;
        int auswahl, anzahl, abbruch;
    } faelle[] = {
        {"key s", 'S', 450, 0},  {"key S", 'S', 450, 0},  {"key 5", '5', 1545, 0},  {"key 6", '6', 3340, 0},
        {"key 7", '7', 6366, 0}, {"key q", 'Q', 1234, 1}, {"key ESC", 27, 1234, 1},
    };
    for (const Fall& f : faelle) {
        zvtest::ChildResult r = fragen({f.taste});
        const Antwort a = antwort(r);
        EXPECT_EQ(a.auswahl, f.auswahl) << f.taste;
        EXPECT_EQ(a.anzahl, f.anzahl) << f.taste;
        EXPECT_EQ(a.abbruch, f.abbruch) << f.taste;
        EXPECT_EQ(zvtest::beeps(r.file("tones.log")), 0) << f.taste;
    }
}

// Each wrong key beeps once and the question stays; an extended key is one
// wrong key, not two.
TEST(SternAuswahl, WrongKeysBeepAndAskAgain) {
    zvtest::ChildResult r =
        fragen({"key x", "key 4", "key 8", "key F1", "key PGDN", "key RETURN", "key SPACE", "key M", "key 6"});
    EXPECT_EQ(zvtest::beeps(r.file("tones.log")), 8);
    const Antwort a = antwort(r);
    EXPECT_EQ(a.auswahl, '6');
    EXPECT_EQ(a.anzahl, 3340);
    EXPECT_EQ(a.abbruch, 0);
}

TEST(SternAuswahl, ClicksOnTheAnswersAndBesideThem) {
    struct Fall {
        std::vector<std::string> script;
        int auswahl, anzahl, piepser;
    } faelle[] = {
        {{"click 21 16"}, 'S', 450, 0},
        {{"click 25 16"}, '5', 1545, 0},
        {{"click 30 16"}, '6', 3340, 0},
        {{"click 34 16"}, '7', 6366, 0},
        // Beside the answers; a click during the beep is not taken.
        {{"click 40 16", "wait 100", "click 21 15", "wait 100", "key F1", "wait 100", "click 32 16"}, '7', 6366, 3},
        {{"key q"}, 'Q', 1234, 0},  // keys work beside the mouse
    };
    for (const Fall& f : faelle) {
        zvtest::ChildResult r = fragen(f.script, true, true);
        const Antwort a = antwort(r);
        EXPECT_EQ(a.auswahl, f.auswahl) << f.script[0];
        EXPECT_EQ(a.anzahl, f.anzahl) << f.script[0];
        EXPECT_EQ(zvtest::beeps(r.file("tones.log")), f.piepser) << f.script[0];
    }
}

}  // namespace
