// The data sheets of the Sun, the planets and the Moon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp437.h"
#include "support/golden.h"
#include "support/session.h"
#include "views/sheets/blatt_text.h"
#include "views/sheets/sperrschrift.h"

namespace {

using Zeilen = std::vector<std::string>;

// Into the main menu for the --clock moment (2000-01-01 12:00) or another
// year, and the site.
Zeilen eingabe(const Zeilen& ort, const std::string& jahr = "") {
    return zvtest::to_main_menu({}, {.year = jahr, .site = ort});
}

// Berlin (52 deg 32 min N, 13 deg 25 min E, zone +1) from the site list.
const Zeilen kBerlin = zvtest::site_from_list(9);

// The screen after the menu key ("blatt"), and after the answer to
// "Zeigen ...?" the Sun's sheet that the menu opens on key 1 ("danach").
zvtest::Result blatt(Zeilen script, const std::string& taste, const Zeilen& antwort = {"key n"},
                     const Zeilen& args = {}) {
    // The waits let the bell of an eclipse and the beeps of wrong answers
    // end before the next input arrives.
    script.insert(script.end(), {"key " + taste, "wait 500", "snap blatt"});
    for (const std::string& a : antwort) script.insert(script.end(), {a, "wait 100"});
    script.insert(script.end(), {"key 1", "wait 500", "snap danach"});
    zvtest::Session s;
    s.script = script;
    s.args = args;
    return zvtest::run(s);
}

// Back in the main menu: it took key 1.
bool zurueck_im_menue(const zvtest::Result& r) { return r.snap("danach").at(4, 2, 14) == "   S O N N E  "; }

TEST(DatenblattPlanet, SunPlanetsAndPlutoAtBerlin2000) {
    struct Fall {
        const char* taste;
        const char* vorlage;
    } faelle[] = {{"1", "sonne_2000"}, {"3", "venus_2000"}, {"9", "pluto_2000"}};
    for (const Fall& f : faelle) {
        const zvtest::Result r = blatt(eingabe(kBerlin), f.taste);
        EXPECT_TRUE(zvtest::matches_golden_text(r.snap("blatt"), "sheets/" + std::string(f.vorlage)));
        EXPECT_TRUE(zurueck_im_menue(r)) << f.taste;
    }
}

TEST(DatenblattPlanet, SunRisesCulminatesAndSetsAtBerlin) {
    const zvtest::Result r = blatt(eingabe(kBerlin), "1");
    const zvtest::Snapshot& s = r.snap("blatt");
    // Geometric horizon: rise 8.25, culmination 12.09, set 15.54 zone time;
    // the rise azimuth arccos(sin(dec) / cos(lat)) is 130 degrees.
    EXPECT_EQ(s.at(4, 16, 31), "Aufgang  um   8.25 h    in 130°");
    EXPECT_EQ(s.at(4, 17, 20), "Kulmination  12. 9 h");
    EXPECT_EQ(s.at(4, 18, 31), "Untergang    15.54 h    in 230°");
    EXPECT_EQ(s.at(4, 20, 31), "Ueber Horizont      7:29   H:M ");
    EXPECT_EQ(s.at(42, 13, 20), " Rektaszension   18 ");
    EXPECT_EQ(s.at(42, 14, 20), " Deklination    -23 ");
    EXPECT_EQ(s.at(43, 18, 30), "Entfernung       0.983    A.E.");
    EXPECT_EQ(s.at(43, 22, 30), "Helligkeit     -26.78     Mag.");
    EXPECT_EQ(s.at(5, 5, 66), "BEOBACHTUNGS-ORT :   Breite = 52.32 N    Länge = 13.25 E    Berlin");

    // Colours: heading black on white, the title white, coordinates black on
    // white, data yellow, "Zonen-Zeit" white in the yellow notice, the
    // answer blinking light red.
    struct Farbe {
        int spalte, zeile;
        std::uint8_t attr;
    } farben[] = {{4, 2, 0x70},  {28, 2, 0x70}, {32, 2, 0x1F},  {42, 13, 0x70}, {73, 14, 0x70}, {43, 16, 0x1E},
                  {4, 16, 0x1E}, {3, 25, 0x1E}, {14, 25, 0x1F}, {24, 25, 0x1E}, {10, 23, 0x1E}, {24, 23, 0x9C}};
    for (const Farbe& f : farben) EXPECT_EQ(s.attribute(f.spalte, f.zeile), f.attr) << f.spalte << "," << f.zeile;
}

TEST(DatenblattPlanet, WarningForTheOuterPlanetsOutside1900To2040) {
    struct Fall {
        const char* jahr;
        const char* taste;
        bool warnung;
    } faelle[] = {
        {"1850", "9", true},  {"1850", "6", false}, {"1899", "8", true},
        {"1900", "9", false}, {"2040", "7", false}, {"2041", "7", true},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = blatt(eingabe(kBerlin, f.jahr), f.taste);
        EXPECT_EQ(r.snap("blatt").at(28, 25, 49) == "  Koordinaten vor 1900 und nach 2040 ungenau !   ", f.warnung)
            << f.jahr << " " << f.taste;
    }
    EXPECT_TRUE(zvtest::matches_golden_text(blatt(eingabe(kBerlin, "1850"), "9").snap("blatt"), "sheets/pluto_1850"));
}

// The Sun on 1 January: circumpolar at 80 degrees south, never up at 80
// degrees north. Rise and set print as 0 h 0 min.
TEST(DatenblattPlanet, BodiesThatDoNotCrossTheHorizon) {
    struct Fall {
        const char* breite;
        const char* ueber_horizont;
    } faelle[] = {{"-80", "Ueber Horizont     24: 0   H:M "}, {"80", "Ueber Horizont      0: 0   H:M "}};
    for (const Fall& f : faelle) {
        const zvtest::Result r = blatt(eingabe(zvtest::own_site(f.breite, "-13.25", "1")), "1");
        const zvtest::Snapshot& s = r.snap("blatt");
        EXPECT_EQ(s.at(4, 16, 20), "Aufgang  um   0. 0 h") << f.breite;
        EXPECT_EQ(s.at(4, 18, 20), "Untergang     0. 0 h") << f.breite;
        EXPECT_EQ(s.at(4, 20, 31), f.ueber_horizont) << f.breite;
    }
    const zvtest::Result zirkumpolar = blatt(eingabe(zvtest::own_site("-80", "-13.25", "1")), "1");
    EXPECT_TRUE(zvtest::matches_golden_text(zirkumpolar.snap("blatt"), "sheets/sonne_zirkumpolar"));
}

// The answers to "Zeigen ...?": J and N, ESC as N, other keys beep; with a
// mouse a click on "J" (columns 21 to 25) or "N" (27 to 30) of row 23. J
// shows the ecliptic chart until a key.
TEST(ObjektZeigen, AnswersAndTheirBeeps) {
    struct Fall {
        Zeilen antwort;
        Zeilen args;
        int piepser;
    } faelle[] = {
        {{"key n"}, {"--no-mouse"}, 0},
        {{"key ESC"}, {"--no-mouse"}, 0},
        {{"key j", "wait 500", "key x"}, {"--no-mouse"}, 0},
        {{"key x", "key 1", "key F1", "key N"}, {"--no-mouse"}, 3},
        {{"click 22 23", "wait 500", "key x"}, {}, 0},
        {{"click 29 23"}, {}, 0},
        {{"click 26 23", "key q", "key ESC"}, {}, 2},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = blatt(eingabe(kBerlin), "2", f.antwort, f.args);
        EXPECT_TRUE(zurueck_im_menue(r)) << f.antwort.front();
        EXPECT_EQ(zvtest::beeps(r.tones), f.piepser) << f.antwort.front();
    }
}

// The Moon for 1 January 2000, 12.00 UT, with the phases from mid-December:
// the full moon of 21 January 2000 is eclipsed (umbral magnitude 1.35),
// that of 22 December 1999 is not.
TEST(DatenblattMond, January2000WithTheEclipse) {
    const zvtest::Result r = blatt(eingabe(zvtest::own_site("52.32", "-13.25", "0")), "m");
    const zvtest::Snapshot& s = r.snap("blatt");
    EXPECT_TRUE(zvtest::matches_golden_text(s, "sheets/mond_2000"));
    EXPECT_EQ(s.at(3, 12, 33), " Rektaszension   14 H  50.0 Min  ");
    EXPECT_EQ(s.at(3, 13, 21), " Deklination    -10 °");
    EXPECT_EQ(s.at(40, 12, 28), "Mondhalbmesser   14.85   Min");
    EXPECT_EQ(s.at(40, 13, 29), "Mondalter        24.85   Tage");
    EXPECT_EQ(s.at(40, 14, 29), "SA-Terminator      303   Grad");
    EXPECT_EQ(s.at(40, 15, 29), "SU-Terminator      123   Grad");
    const char* phasen[] = {"1. Viertel am 16.12. 1999", "Vollmond   am 22.12. 1999", "3. Viertel am 29.12. 1999",
                            "Neumond    am  6. 1. 2000", "1. Viertel am 14. 1. 2000", "Vollmond   am 21. 1. 2000",
                            "3. Viertel am 28. 1. 2000"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.at(40, 17 + i, 25), phasen[i]) << i;
    EXPECT_EQ(s.at(40, 22, 38), "Vollmond   am 21. 1. 2000    4.30  h *");
    EXPECT_EQ(s.at(76, 18, 2), "  ");
    EXPECT_EQ(s.attribute(77, 22) & 0x8F, 0x8C);  // blinking light red
    EXPECT_EQ(s.at(26, 25, 55), "         *   MONDFINSTERNIS !!  Größe = 1.35" + std::string(11, ' '));
    EXPECT_EQ(s.attribute(35, 25) & 0x8F, 0x8C);
    EXPECT_EQ(s.attribute(39, 25) & 0x8F, 0x0C);
    // The Moon's layout of the lower blocks; no zone-time notice for a site
    // without a name.
    EXPECT_EQ(s.at(4, 15, 8), "Azimut  ");
    EXPECT_EQ(s.at(22, 15, 6), "Höhe  ");
    EXPECT_EQ(s.at(4, 17, 13), "Aufgang  um  ");
    EXPECT_EQ(s.at(4, 21, 20), "Kulminations-Höhe = ");
    EXPECT_EQ(s.text().find("Ueber Horizont"), std::string::npos);
    EXPECT_EQ(s.text().find("Zonen-Zeit"), std::string::npos);
    // The eclipsed full moon rings the bell once.
    EXPECT_NE(r.tones.find(" 800"), std::string::npos) << r.tones;
}

TEST(Sperrschrift, CapitalsWithBlanksBetween) {
    struct Fall {
        std::string_view name, gesperrt;
    } faelle[] = {
        // Each trailing blank of the name gives two blanks.
        {"Saturn    "_cp, " S A T U R N         "_cp},
        {"Mond"_cp, " M O N D "_cp},
        {"Zuben Elgenub"_cp, " Z U B E N   E L G E N U B "_cp},
        {"Männlein öü"_cp, " M Ä N N L E I N   Ö Ü "_cp},
        // Cut to 40 characters.
        {"abcdefghijklmnopqrstuvwxyz"_cp, " A B C D E F G H I J K L M N O P Q R S T"_cp},
        {""_cp, " "_cp},
    };
    for (const Fall& f : faelle) {
        SPERRSCHRIFT = std::string(f.name);
        SPERRSCHRIFT_BILDEN();
        EXPECT_EQ(SPERRSCHRIFT, f.gesperrt) << cp437::to_utf8(f.name);
    }
}

TEST(DeklinationTeile, SignStaysOnTheDegrees) {
    struct Fall {
        real deklination, grad, minuten;
        const char* grad_text;
    } faelle[] = {
        {23.5, 23, 30, " 23"}, {-23.5, -23, 30, "-23"}, {-10.9, -10, 54, "-10"},
        {-0.5, 0, 30, " -0"},  {0.25, 0, 15, "  0"},    {0, 0, 0, "  0"},
    };
    for (const Fall& f : faelle) {
        const GradMinuten t = DEKLINATION_TEILE(f.deklination);
        EXPECT_EQ(t.grad, f.grad) << f.deklination;
        EXPECT_NEAR(static_cast<double>(t.minuten), static_cast<double>(f.minuten), 1e-9) << f.deklination;
        EXPECT_EQ(GRAD_TEXT(t, f.deklination), f.grad_text) << f.deklination;
    }
}

TEST(EklLaengeGrad, WholeTurnsRemovedTowardZero) {
    struct Fall {
        real radiant, grad;
    } faelle[] = {
        {1.0, 57.2957777},
        {7.0, 7 * 57.2957777 - 360},
        {-0.17453292, -0.17453292 * 57.2957777},  // stays negative
        {-7.0, -7 * 57.2957777 + 360},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(static_cast<double>(EKL_LAENGE_GRAD(f.radiant)), static_cast<double>(f.grad), 1e-9) << f.radiant;
}

}  // namespace
