// The question box of the planet-positions chart, drawn over a cleared
// text screen.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "views/sky_common/bahnen_frage.h"

namespace {

TEST(PlanetenFrage, BoxTextsColoursAndShadow) {
    const zvtest::ChildResult r = zvtest::run_in_child({"wait 100", "snap frage"}, {"--no-mouse"}, [] {
        con::textbackground(1);
        con::clrscr();
        PLANETEN_FRAGE();
        std::fprintf(stderr, "%d %d", ZUSTAND.TEXTFARBE, con::textattr());
        con::readkey();
    });
    const zvtest::Snapshot s = r.snap("frage");
    auto mal = [](const char* zeichen, int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += zeichen;
        return t;
    };
    EXPECT_EQ(s.at(23, 11, 37), "╔" + mal("═", 35) + "╗");
    EXPECT_EQ(s.at(23, 17, 37), "╚" + mal("═", 35) + "╝");
    for (int zeile = 12; zeile <= 16; ++zeile) {
        EXPECT_EQ(s.at(23, zeile, 1), "║") << zeile;
        EXPECT_EQ(s.at(59, zeile, 1), "║") << zeile;
        EXPECT_EQ(s.at(60, zeile, 2), "██") << zeile;  // the shadow
        EXPECT_EQ(s.attribute(60, zeile) & 0x0F, 0) << zeile;
    }
    EXPECT_EQ(s.at(28, 18, 36), mal("█", 36));
    EXPECT_EQ(s.at(26, 13, 33), "Innere Planeten oder bis URANUS ?");
    EXPECT_EQ(s.attribute(26, 13), 0x30);  // black on cyan
    EXPECT_EQ(s.attribute(23, 11), 0x3D);  // light magenta on cyan
    EXPECT_EQ(s.at(38, 15, 13), "I / U   [   ]");
    EXPECT_EQ(s.attribute(38, 15), 0x3F);  // white on cyan
    EXPECT_EQ(s.attribute(46, 15), 0xBC);  // blinking light red on cyan
    EXPECT_EQ(r.stderr_text, "15 63");     // TEXTFARBE and colour 15 on cyan
}

}  // namespace
