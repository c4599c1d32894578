// The frame lines of the text screens and the standard frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/display.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "support/machine.h"

namespace {

// Reads one row of the display as code page 437 bytes, without the colours. Rows count from 1 as
// on the screen, while the array starts at 0.
std::string zeile(int nummer) {
    std::string z;
    for (const pc::Cell& c : pc::display().text[nummer - 1]) z += static_cast<char>(c.ch);
    return z;
}

// The characters of a frame line at the edges, in its middle and at the
// divider columns 36 and 40.
struct Erwartet {
    const char* name;
    // A pointer to member lets one table entry pick the same line from both the colour and the
    // monochrome set.
    const std::string RahmenSatz::*zeile;
    unsigned char farbe[5];  // column 1, 20, 36, 40, 80 in the colour set
    unsigned char mono[5];   // the same in the monochrome set
};

using RahmenZeilen = zvtest::MachineTest;
using BildschirmRahmen = zvtest::MachineTest;

TEST_F(RahmenZeilen, EdgesRulesAndDividersOfBothSets) {
    RAHMEN_ZEILEN();
    const Erwartet faelle[] = {
        {"oben", &RahmenSatz::oben, {219, 223, 223, 223, 219}, {201, 205, 205, 205, 187}},
        {"leer", &RahmenSatz::leer, {219, ' ', ' ', ' ', 219}, {186, ' ', ' ', ' ', 186}},
        {"trenner", &RahmenSatz::trenner, {219, 220, 220, 220, 219}, {204, 205, 205, 205, 185}},
        {"geteilt", &RahmenSatz::geteilt, {219, ' ', 219, ' ', 219}, {186, ' ', 186, ' ', 186}},
        {"teiler_auf", &RahmenSatz::teiler_auf, {219, 220, 220, 220, 219}, {204, 205, 203, 205, 185}},
        {"teiler_zu", &RahmenSatz::teiler_zu, {219, 220, 219, 220, 219}, {204, 205, 202, 205, 185}},
        {"liste_geteilt", &RahmenSatz::liste_geteilt, {219, ' ', ' ', 219, 219}, {186, ' ', ' ', 186, 186}},
        {"liste_auf", &RahmenSatz::liste_auf, {219, 220, 220, 220, 219}, {204, 205, 205, 203, 185}},
        {"liste_zu", &RahmenSatz::liste_zu, {219, 220, 220, 219, 219}, {204, 205, 205, 202, 185}},
        {"unten", &RahmenSatz::unten, {219, 220, 220, 220, 219}, {200, 205, 205, 205, 188}},
    };
    const int spalten[5] = {1, 20, 36, 40, 80};
    for (const Erwartet& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string& farbe = RAHMEN_FARBE.*f.zeile;
        const std::string& mono = RAHMEN_MONO.*f.zeile;
        // The sizes must hold before the loop reads column 80, which is index 79.
        ASSERT_EQ(farbe.size(), 80u);
        ASSERT_EQ(mono.size(), 80u);
        for (int i = 0; i < 5; ++i) {
            // Both sides are unsigned because a plain char may be signed, and 219 would then
            // compare as -37.
            EXPECT_EQ(static_cast<unsigned char>(farbe[spalten[i] - 1]), f.farbe[i]) << "column " << spalten[i];
            EXPECT_EQ(static_cast<unsigned char>(mono[spalten[i] - 1]), f.mono[i]) << "column " << spalten[i];
        }
    }
    // Written on row 25, a full 80 characters would scroll the screen.
    EXPECT_LE(KENNZEILE_TEXT.size(), 79u);
    EXPECT_FALSE(KENNZEILE_TEXT.empty());
}

TEST_F(BildschirmRahmen, StandardFrameInBothLooks) {
    RAHMEN_ZEILEN();
    // The blank after Mono belongs to the value, which has five characters like Color; the setup
    // program writes it the same way.
    for (const char* monitor : {"Color", "Mono "}) {
        SCOPED_TRACE(monitor);
        const bool farbe = std::string(monitor) == "Color";
        ZUSTAND.MONITOR_ART = monitor;
        ZUSTAND.HINTERGRUND = farbe ? 1 : 0;
        // Starts at 7 so that the change to 14, checked at the end, is the work of
        // BILDSCHIRM_RAHMEN.
        ZUSTAND.TEXTFARBE = 7;
        con::textbackground(ZUSTAND.HINTERGRUND);
        BILDSCHIRM_RAHMEN();
        const RahmenSatz& s = farbe ? RAHMEN_FARBE : RAHMEN_MONO;
        const char shade = static_cast<char>(178);
        // One frame character, a blank, 76 shaded cells, a blank and the other frame character
        // make the 80 columns.
        const std::string balken = std::string(1, s.leer[0]) + ' ' + std::string(76, shade) + ' ' + s.leer[79];
        const std::string titel = "       Z E N I T H O V A R   5.0       ";
        EXPECT_EQ(zeile(1), s.oben);
        EXPECT_EQ(zeile(2), balken);
        // The title covers the shading from column 10 on, index 9; the nine cells before it must
        // still be those of the shaded bar.
        EXPECT_EQ(zeile(3).substr(9, titel.size()), titel);
        EXPECT_EQ(zeile(3).substr(0, 9), balken.substr(0, 9));
        EXPECT_EQ(zeile(4), balken);
        EXPECT_EQ(zeile(5), s.teiler_auf);
        for (int z = 6; z <= 20; ++z) EXPECT_EQ(zeile(z), s.geteilt) << "row " << z;
        EXPECT_EQ(zeile(21), s.teiler_zu);
        EXPECT_EQ(zeile(22), s.leer);
        EXPECT_EQ(zeile(23), s.leer);
        EXPECT_EQ(zeile(24), s.unten);
        EXPECT_EQ(zeile(25), std::string(80, ' '));

        const auto& text = pc::display().text;
        // The background sits in the upper four bits of the attribute: blue, 1, gives 0x10, so the
        // colour frame is 0x19.
        const int bg = ZUSTAND.HINTERGRUND << 4;
        EXPECT_EQ(text[0][0].attr, bg | (farbe ? 9 : 15));  // frame
        EXPECT_EQ(text[1][2].attr, bg | 11);                // shading
        EXPECT_EQ(text[2][9].attr, bg | 15);                // title
        EXPECT_EQ(ZUSTAND.TEXTFARBE, 14);
        EXPECT_EQ(con::textattr(), bg | 14);
    }
}

}  // namespace
