// The click regions of every screen that takes clicks, and the click
// readers: which key a click stands for.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "input/maus.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "platform/mouse_host.h"
#include "runtime/cp437.h"
#include "shell/hauptmenue.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/session.h"
#include "views/ecliptic/objekt_zeigen.h"
#include "views/planet_chart/bahnen_klicks.h"
#include "views/planetarium/planetarium_klicks.h"
#include "views/sheets/jupitermonde_bild.h"
#include "views/sky_common/himmel_klicks.h"
#include "views/tables/tabellen_klicks.h"

namespace {

// The region checks and the lookup by name both work from these two lists, so a context that is
// not entered here is not tested.
const TextKontext* const kTextKontexte[] = {
    &HAUPT_KLICKS, &ENDE_KLICKS,  &PRAEZ_KLICKS,      &ZEIGE_KLICKS, &OBJEK_KLICKS, &DARST_KLICKS,
    &ZEITR_KLICKS, &INAUS_KLICKS, &GROSS_TEXT_KLICKS, &PLANE_KLICKS, &POLAR_KLICKS,
};
const GrafikKontext* const kGrafikKontexte[] = {&GROSS_KLICKS, &ZEIT_KLICKS, &KALEN_KLICKS, &JU_MO_KLICKS,
                                                &BAHNEN_KLICKS};

// Stands for a screen without text regions: with an empty list every cell has to give key 0.
const TextKontext kOhneFelder{"Stdt1", {}};

// Finds a context by its exact name, trailing blanks included, as in "Ende ". A name that is not
// in the list, such as "" or the graphics context "Kalen", gets the empty context, so the tables
// below can ask for it without a special case. The reference stays valid because the contexts
// outlive the call.
const TextKontext& text_kontext(std::string_view name) {
    for (const TextKontext* k : kTextKontexte)
        if (k->name == name) return *k;
    return kOhneFelder;
}

const GrafikKontext kOhneGrafikFelder{"Haupt", {}, {}};

// The same lookup for graphics contexts; "Haupt" is a text context, so here it ends at the one
// without regions.
const GrafikKontext& grafik_kontext(std::string_view name) {
    for (const GrafikKontext* k : kGrafikKontexte)
        if (k->name == name) return *k;
    return kOhneGrafikFelder;
}

// Every screen that reads clicks has regions, inside the screen, under a
// name of its own that fits the 7 characters of BILDSCHIRM_KONTEXT.
TEST(KlickKontexte, EveryContextHasRegionsOnTheScreen) {
    std::set<std::string_view> namen;
    for (const TextKontext* k : kTextKontexte) {
        EXPECT_LE(k->name.size(), 7u) << k->name;
        // `insert` reports false in `second` when the name is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(namen.insert(k->name).second) << k->name;
        EXPECT_FALSE(k->felder.empty()) << k->name;
        for (const TextFeld& f : k->felder) {
            // Both ends belong to a text region, so a region of one row or one column has equal
            // bounds.
            EXPECT_TRUE(1 <= f.zeile_von && f.zeile_von <= f.zeile_bis && f.zeile_bis <= 25) << k->name;
            EXPECT_TRUE(1 <= f.spalte_von && f.spalte_von <= f.spalte_bis && f.spalte_bis <= 80) << k->name;
            EXPECT_NE(f.taste, 0) << k->name;
        }
    }
    // Names need to be unique only within one kind: "Gross" is looked up both as a text and as a
    // graphics context, with different keys.
    namen.clear();
    for (const GrafikKontext* k : kGrafikKontexte) {
        EXPECT_LE(k->name.size(), 7u) << k->name;
        EXPECT_TRUE(namen.insert(k->name).second) << k->name;
        EXPECT_FALSE(k->felder.empty()) << k->name;
        for (const GrafikFeld& f : k->felder) {
            // The two y bounds lie just outside the region: in "Gross", rows 200 and 230 give no
            // key while 201 and 229 do. The lower bound may therefore be 350, one more than the
            // last pixel row.
            EXPECT_TRUE(0 <= f.y_ueber && f.y_ueber < f.y_unter && f.y_unter <= 350) << k->name;
            // Every region ends the wait: its key is ESC or an ending key.
            EXPECT_TRUE(f.taste == 27 || k->endtasten.find(static_cast<char>(f.taste)) != std::string_view::npos)
                << k->name << " " << f.taste;
        }
    }
}

// Many cases come in pairs on both sides of an edge: in "Haupt" column 5 gives '4' and column 4
// nothing, column 33 gives '9' in its row and column 34 nothing. A key can have several regions:
// in "Darst" both (24, 18) and (27, 11) give 'R'.
TEST(TextKlick, CellsToKeys) {
    struct Fall {
        const char* kontext;
        int spalte, zeile;
        unsigned char taste;  // 0: no region
    } faelle[] = {
        {"Haupt", 5, 9, '1'},   {"Haupt", 33, 17, '9'}, {"Haupt", 5, 12, '4'},  {"Haupt", 20, 18, 'M'},
        {"Haupt", 20, 19, 'A'}, {"Haupt", 4, 12, 0},    {"Haupt", 34, 12, 0},   {"Haupt", 39, 12, 0},
        {"Haupt", 40, 9, 'S'},  {"Haupt", 75, 10, 'J'}, {"Haupt", 50, 11, 'E'}, {"Haupt", 50, 12, 'K'},
        {"Haupt", 50, 13, 'P'}, {"Haupt", 50, 14, 0},   {"Haupt", 50, 15, 'F'}, {"Haupt", 50, 16, 'N'},
        {"Haupt", 50, 17, 'Q'}, {"Haupt", 76, 17, 0},   {"Haupt", 50, 18, 0},   {"Haupt", 20, 8, 0},
        {"Zeige", 21, 23, 'J'}, {"Zeige", 25, 23, 'J'}, {"Zeige", 26, 23, 0},   {"Zeige", 27, 23, 'N'},
        {"Zeige", 30, 23, 'N'}, {"Zeige", 31, 23, 0},   {"Zeige", 22, 22, 0},   {"Darst", 24, 18, 'R'},
        {"Darst", 29, 18, 'H'}, {"Darst", 34, 18, 'E'}, {"Darst", 36, 18, 'D'}, {"Darst", 41, 18, 'S'},
        {"Darst", 46, 18, 'K'}, {"Darst", 27, 18, 0},   {"Darst", 27, 11, 'R'}, {"Darst", 56, 16, 'K'},
        {"Darst", 57, 16, 0},   {"Darst", 40, 14, 'D'}, {"Zeitr", 25, 14, 'V'}, {"Zeitr", 29, 14, 0},
        {"Zeitr", 33, 14, 'J'}, {"InAus", 38, 15, 'I'}, {"InAus", 40, 15, 0},   {"InAus", 43, 15, 'U'},
        {"Praez", 37, 15, 'J'}, {"Praez", 41, 15, 'N'}, {"Praez", 41, 14, 0},   {"Gross", 20, 16, 'S'},
        {"Gross", 25, 16, '5'}, {"Gross", 30, 16, '6'}, {"Gross", 34, 16, '7'}, {"Gross", 23, 16, 0},
        {"Plane", 3, 18, 'M'},  {"Plane", 9, 18, 'K'},  {"Plane", 13, 18, 'P'}, {"Plane", 6, 18, 0},
        {"Polar", 45, 16, 'A'}, {"Polar", 47, 16, 'B'}, {"Polar", 53, 16, 'C'}, {"Polar", 46, 16, 0},
        {"Objek", 31, 9, '1'},  {"Objek", 51, 17, '9'}, {"Objek", 40, 18, 'M'}, {"Objek", 30, 9, 0},
        {"Objek", 40, 19, 0},   {"Ende ", 48, 13, 'J'}, {"Ende ", 50, 13, 'J'}, {"Ende ", 51, 13, 0},
        {"Ende ", 54, 13, 'N'}, {"Kalen", 5, 9, 0},     {"", 5, 9, 0},          {"Stdt1", 5, 9, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TEXT_KLICK_TASTE(text_kontext(f.kontext), f.spalte, f.zeile), f.taste)
            << '"' << f.kontext << "\" " << f.spalte << ", " << f.zeile;
}

TEST(GrafikKlick, PixelsToKeysOnTheFullScreen) {
    // 639 / 2 = 319.5 lies midway between two integers, and the even one is 320.
    constexpr int m = 320;  // round(639 / 2), ties to even
    // (639 - 342) / 2 = 148.5 goes to the even 148, and 148 + 342 = 490. Rounding up would move
    // the border between the two "Ju_Mo" regions by a pixel; the column j itself belongs to
    // neither.
    constexpr int j = 490;  // round((639 - 342) / 2) + 342
    struct Fall {
        const char* kontext;
        int x, y;
        unsigned char taste;
    } faelle[] = {
        {"Gross", m - 119, 215, 'K'}, {"Gross", m - 97, 201, 'K'}, {"Gross", m - 96, 215, 0},
        {"Gross", m - 120, 215, 0},   {"Gross", m - 100, 230, 0},  {"Gross", m - 100, 200, 0},
        {"Gross", m - 88, 229, 'N'},  {"Gross", m - 64, 215, 'N'}, {"Gross", m - 56, 215, 'G'},
        {"Gross", m - 21, 215, 'G'},  {"Gross", m - 9, 215, 'D'},  {"Gross", m + 27, 215, 'D'},
        {"Gross", m + 28, 215, 0},    {"Zeit-", m - 94, 229, 'A'}, {"Zeit-", m - 70, 235, 0},
        {"Zeit-", m - 64, 244, 'B'},  {"Zeit-", m - 44, 235, 'C'}, {"Zeit-", m - 41, 235, 'C'},
        {"Zeit-", m - 42, 235, 'C'},  {"Zeit-", m - 45, 235, 'B'}, {"Zeit-", m - 6, 235, 'C'},
        {"Zeit-", m - 5, 235, 0},     {"Zeit-", m, 235, 0},        {"Zeit-", m + 1, 235, 'D'},
        {"Zeit-", m + 24, 235, 'D'},  {"Zeit-", m + 10, 245, 0},   {"Kalen", 3, 317, 'I'},
        {"Kalen", 47, 330, 'I'},      {"Kalen", 20, 331, 0},       {"Kalen", 20, 332, 'Q'},
        {"Kalen", 20, 344, 'Q'},      {"Kalen", 20, 296, 27},      {"Kalen", 20, 315, 0},
        {"Kalen", 2, 320, 0},         {"Kalen", 48, 320, 0},       {"Kalen", 524, 2, 'P'},
        {"Kalen", 637, 14, 'P'},      {"Kalen", 638, 8, 0},        {"Kalen", 523, 8, 0},
        {"Ju_Mo", 343, 336, 'P'},     {"Ju_Mo", j - 1, 344, 'P'},  {"Ju_Mo", j, 340, 0},
        {"Ju_Mo", j + 1, 340, 27},    {"Ju_Mo", 638, 340, 27},     {"Ju_Mo", 400, 335, 0},
        {"Haupt", 100, 100, 0},       {"Gross", m, 100, 0},
    };
    // The last argument is the greatest x of the screen, not its width: 639 for 640 pixels.
    for (const Fall& f : faelle)
        EXPECT_EQ(GRAFIK_KLICK_TASTE(grafik_kontext(f.kontext), f.x, f.y, 639), f.taste)
            << '"' << f.kontext << "\" " << f.x << ", " << f.y;
}

TEST(GrafikKlick, RegionsFollowTheScreenWidth) {
    // A 720-pixel screen: m = 360 (719 / 2 = 359.5, ties to even), j = 530.
    EXPECT_EQ(GRAFIK_KLICK_TASTE(grafik_kontext("Gross"), 360 - 100, 215, 719), 'K');
    // (719 - 342) / 2 = 188.5 goes to 188, and 188 + 342 = 530: 529 lies left of the border and
    // 531 right of it.
    EXPECT_EQ(GRAFIK_KLICK_TASTE(grafik_kontext("Ju_Mo"), 529, 340, 719), 'P');
    EXPECT_EQ(GRAFIK_KLICK_TASTE(grafik_kontext("Ju_Mo"), 531, 340, 719), 27);
    // This region keeps its distance from the right edge: its last column is 637 of 639 above, and
    // 717 of 719 here.
    EXPECT_EQ(GRAFIK_KLICK_TASTE(grafik_kontext("Kalen"), 717, 8, 719), 'P');
}

// The main menu read through the text reader, in scripted sessions.
TEST(HauptmenueKlick, LinesOfTheMenuAnswerAsTheirKeys) {
    // With status 3 the program is still running at the end of the script and its screen can be
    // compared. With status 0 it has quit, so the position and the text of that case go unused.
    struct Fall {
        std::vector<std::string> klicks;
        int exit_code;
        int spalte, zeile;  // where the screen that follows shows ...
        const char* text;   // ... this text
        bool ton;           // the short error beep sounded
    } faelle[] = {
        {{"click 5 12"}, 3, 7, 2, "M A R S", false},
        {{"key 0", "wait 100", "click 5 12"}, 3, 7, 2, "M A R S", true},  // a refused key only beeps
        {{"click 33 9"}, 3, 7, 2, "S O N N E", false},
        {{"click 36 12"}, 3, 6, 7, "Datenblatt für :", true},  // between the halves
        {{"click 50 14"}, 3, 6, 7, "Datenblatt für :", true},  // the empty row
        {{"click 50 16"}, 3, 7, 7, "IHRE EINGABEN", false},
        {{"click 75 17", "wait 100", "click 48 13"}, 0, 1, 1, "", false},
        {{"click 40 17", "wait 100", "click 54 13"}, 3, 7, 7, "IHRE EINGABEN", false},
        // Between J and N the question stays.
        {{"click 40 17", "wait 100", "click 51 13"}, 3, 31, 13, "Wirklich beenden  J / N  ?", false},
    };
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = zvtest::to_main_menu(f.klicks);
        // Goes after the clicks, so it shows the screen they led to.
        session.script.push_back("snap danach");
        zvtest::Result r = zvtest::run(session);
        EXPECT_EQ(r.exit_code, f.exit_code) << f.klicks[0];
        if (f.exit_code == 3) {
            const std::string text = f.text;
            const int zeichen = static_cast<int>(cp437::from_utf8(text).size());
            EXPECT_EQ(r.snap("danach").at(f.spalte, f.zeile, zeichen), text) << f.klicks[0];
        }
        // Compares two truth values, so a beep that should not sound fails as surely as one that
        // is missing.
        EXPECT_EQ(r.tones.find(" 440") != std::string::npos, f.ton) << f.klicks[0] << "\n" << r.tones;
    }
}

// The text reader in a program of its own; the script's "fault" command
// lets the left button go n times at text cell (5, 12) while the reader
// waits, between two of its readings.
zvtest::ChildResult text_leser_mit_freigaben(int n) {
    // Static, so that both lambdas can read it without a capture; it is set before the child
    // starts.
    static int freigaben;
    freigaben = n;
    // The closing x is a way out: if the releases do not count as a click, the reader goes on
    // waiting and takes this key instead.
    return zvtest::run_in_child({"wait 100", "fault loslassen", "wait 100", "text x"}, {}, [] {
        MAUS_START();
        ZUSTAND.MAUS_DA = MAUS_VORHANDEN;
        pc::set_fault_handler([](std::string_view) {
            // The mouse counts 8 units to a cell in both directions: (5 - 1) * 8 = 32 and (12 - 1)
            // * 8 = 88.
            mouse::host::move_to(32, 88);
            // All the presses and releases happen inside one call of the handler, so the reader
            // finds them together at its next reading.
            for (int i = 0; i < freigaben; ++i) {
                mouse::host::button(0, true);
                mouse::host::button(0, false);
            }
        });
        con::write("Menue");  // drawn: the first reading does not wait
        TEXT_KLICK_LESER(HAUPT_KLICKS);
        // The result leaves the child through its error stream, which the test compares as text.
        std::fprintf(stderr, "Taste %c\n", ZUSTAND.MENUE_TASTE);
    });
}

TEST(TextKlickLeser, TwoReleasesBetweenTwoReadingsAreNoClick) {
    // One release counts as a click on the line for Mars and gives '4'. After two the reader waits
    // on and gets the typed x, which it stores as a capital.
    EXPECT_EQ(text_leser_mit_freigaben(1).stderr_text, "Taste 4\n");
    EXPECT_EQ(text_leser_mit_freigaben(2).stderr_text, "Taste X\n");
}

// The graphics reader in a program of its own, on a graphics screen.
std::string grafik_leser(const char* kontext, const std::vector<std::string>& eingaben) {
    static std::string k;
    k = kontext;
    // Gives the child time to set up the screen and the mouse before the first input falls due.
    std::vector<std::string> script = {"wait 100"};
    script.insert(script.end(), eingaben.begin(), eingaben.end());
    zvtest::ChildResult r = zvtest::run_in_child(script, {}, [] {
        pc::set_graphics_mode();
        MAUS_START();
        GRAFIK_KLICK_LESER(grafik_kontext(k));
        // Without a line end, so the text equals `std::to_string` of the key.
        std::fprintf(stderr, "%d", ZUSTAND.TASTE);
    });
    return r.exit_code == 0 ? r.stderr_text : "exit " + std::to_string(r.exit_code);
}

// Clicks outside the regions and keys that do not end the wait are passed over, and the reader
// waits for the next input. Page Down arrives as 0 and then 'Q', so it ends the wait in "Kalen",
// where Q is an ending key, but not in "Gross". Small letters count as capitals: "text p" ends
// with 'P'.
TEST(GrafikKlickLeser, WaitsForAnEndingKeyOfTheContext) {
    struct Fall {
        const char* kontext;
        std::vector<std::string> eingaben;
        int taste;  // -3: still waiting when the script ends
    } faelle[] = {
        {"Kalen", {"key PGDN"}, 'Q'},
        {"Kalen", {"key PGUP"}, 'I'},
        {"Kalen", {"key F1", "text x", "clickxy 100 100", "text p"}, 'P'},
        {"Kalen", {"clickxy 20 320"}, 'I'},
        {"Kalen", {"clickxy 20 340"}, 'Q'},
        {"Kalen", {"clickxy 20 300"}, 27},
        {"Gross", {"clickxy 224 215", "clickxy 220 215"}, 'K'},  // m - 96 is outside
        {"Gross", {"clickxy 300 230", "text d"}, 'D'},
        {"Gross", {"key PGDN"}, -3},  // 0, then "Q": neither ends
        {"Zeit-", {"clickxy 278 235"}, 'C'},
        {"Ju_Mo", {"clickxy 400 340"}, 'P'},
        {"Ju_Mo", {"clickxy 600 340"}, 27},
        {"Haupt", {"text q", "key ESC"}, 27},  // not a graphics context: only ESC ends
    };
    for (const Fall& f : faelle) {
        // A child still waiting at the end of its script leaves with status 3, which
        // `grafik_leser` returns as "exit 3".
        const std::string erwartet = f.taste == -3 ? "exit 3" : std::to_string(f.taste);
        EXPECT_EQ(grafik_leser(f.kontext, f.eingaben), erwartet) << f.kontext << " " << f.eingaben[0];
    }
}

}  // namespace
