// The ecliptic chart view in scripted sessions: key E of the main menu with
// its questions, the six regions, the horizon legend, and the animation
// with its steps, tracks, ways out and printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecliptic_sitzung.h"
#include "shell/zustand.h"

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
        int knopf_x;           // left end of the region's button
        int kasten_x, kasten_y;  // corner of the date box
    } faelle[] = {
        {"1", 2.9L, 3, 81, 80, 41},   {"2", 2.5L, 3, 105, 80, 61},  {"3", 2.0L, 3, 129, 390, 31},
        {"4", 1.5L, 3, 153, 106, 31}, {"5", 1.0L, 3, 177, 499, 31}, {"0", 1.0L, 1, 201, 441, 281},
    };
    berlin_2000();
    for (const char* monitor : {"Color", "Mono "}) {
        Zeilen script;
        for (const Fall& f : faelle) script.insert(script.end(), {std::string("key ") + f.taste, "wait 300", std::string("snap r") + f.taste});
        script.insert(script.end(), {"key ESC", "wait 300", "snap menue"});
        const bool farbe = monitor[0] == 'C';
        const zvtest::Result r = ekliptik(script, kBerlin, "", {}, {"--no-mouse"}, monitor);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(monitor) + " region " + f.taste);
            const zvtest::Snapshot& s = r.snap(std::string("r") + f.taste);
            EXPECT_EQ(text_abweichungen(s, f.kasten_x + 62, f.kasten_y + 8, "Cursor aktiv !"), 0);
            const Punkt sonne = projiziert(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1], f.r, f.z, f.z == 1 ? 1 : 1.7L);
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

}  // namespace
