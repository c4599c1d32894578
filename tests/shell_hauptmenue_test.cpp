// The main menu in scripted sessions: its text and colours, colour toggling,
// the quit question and the way back to the input screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp437.h"
#include "shell/hauptmenue.h"
#include "state/zustand.h"
#include "support/golden.h"
#include "support/session.h"

namespace {

// Into the menu with own coordinates (the defaults 52.0, -7.0, zone 1).
std::vector<std::string> ins_menue(const std::vector<std::string>& danach) {
    // `danach` is the part of the script that each test supplies; it plays once the menu is up.
    return zvtest::to_main_menu(danach, {.site = zvtest::own_site()});
}

// Runs the program once from its start, so no test inherits a toggled colour or an open question
// from another. A script that runs out while the program still waits for input gives exit code 3;
// a confirmed quit gives 0.
zvtest::Result sitzung(const std::vector<std::string>& danach, std::vector<std::string> args = {}) {
    zvtest::Session s;
    s.script = ins_menue(danach);
    s.args = std::move(args);
    return zvtest::run(s);
}

// Columns and rows count from 1, as in `Snapshot::at` and `attribute`, where (1, 1) is the top
// left corner.
struct Text {
    int spalte, zeile;
    const char* text;
    int farbe;  // foreground; the background is blue
};

TEST(Hauptmenue, EveryEntryAtItsPlaceInItsColour) {
    const zvtest::Result r = sitzung({"snap menue"});
    const zvtest::Snapshot& s = r.snap("menue");
    // The colour line takes three entries because its parts differ in colour: "Farbe " fills
    // columns 41 to 46, "an" 47 and 48, and "/aus" starts at 49.
    const Text texte[] = {
        {6, 7, "Datenblatt für :", 15},
        {2, 9, "    Sonne            =       1", 14},
        {2, 10, "    Merkur           =       2", 14},
        {2, 11, "    Venus            =       3", 14},
        {2, 12, "    Mars             =       4", 14},
        {2, 13, "    Jupiter          =       5", 14},
        {2, 14, "    Saturn           =       6", 14},
        {2, 15, "    Uranus           =       7", 14},
        {2, 16, "    Neptun           =       8", 14},
        {2, 17, "    Pluto            =       9", 14},
        {6, 18, "Mond             =       M", 14},
        {6, 19, "Ausgewählte Sterne   =   A", 14},
        {41, 7, "Graphische Darstellungen  :", 15},
        {41, 9, "Stellung der Planeten     =    S", 14},
        {41, 10, "Bahn der Jupiter-Monde    =    J", 14},
        {41, 11, "Grafik der Ekliptik       =    E", 14},
        {41, 12, "Astronomischer Kalender   =    K", 14},
        {41, 13, "Planetarium               =    P", 14},
        {41, 15, "Farbe ", 11},
        {47, 15, "an", 15},
        {49, 15, "/aus              =    F", 11},
        {41, 16, "Neues Datum, neuer Ort    =    N", 11},
        {41, 17, "Ende                      =    Q", 11},
        {41, 19, "Ihre Auswahl       :         ", 15},
        {70, 19, "[   ]   ", 12 + 128},
        {5, 22, "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)", 15},
        {5, 23, "Beobachtungs - Ort    :    52.00°  Nord      7.00°  Ost", 15},
    };
    for (const Text& t : texte) {
        const std::string text = t.text;
        // The length must be in screen cells, not bytes: "Datenblatt für :" has 17 bytes in UTF-8
        // but 16 cells, and CP437 has one byte for each cell.
        const int laenge = static_cast<int>(cp437::from_utf8(text).size());
        EXPECT_EQ(s.at(t.spalte, t.zeile, laenge), text) << t.spalte << "," << t.zeile;
        // 0x10 is the blue background, so yellow 14 gives 0x1E. The selection field adds 128, the
        // blink bit: 12 + 128 = 0x8C, and with blue 0x9C.
        for (int c = t.spalte; c < t.spalte + laenge; ++c)
            EXPECT_EQ(s.attribute(c, t.zeile), 0x10 | t.farbe) << text << " column " << c;
    }
    EXPECT_EQ(r.tones, "");
}

// The whole screen, text and picture, against its golden copy; without a
// mouse, so that no pointer covers a cell.
TEST(Hauptmenue, WholeScreenAsItsGoldenCopy) {
    const zvtest::Result r = sitzung({"snap menue"}, {"--no-mouse"});
    EXPECT_TRUE(zvtest::matches_golden_text(r.snap("menue"), "hauptmenue"));
    EXPECT_TRUE(zvtest::matches_golden_png(r.snap("menue"), "hauptmenue"));
}

// Takes two runs: the first only yields a complete configuration file, the second starts from that
// file with its display line changed.
TEST(Hauptmenue, MonochromeMenuOnBlack) {
    zvtest::Session s;
    s.script = {"key ESC"};
    std::string ini = zvtest::run(s).file("ZV4.INI");
    s.default_config = false;
    // Both words have five characters, "Mono " with its blank, so the line keeps its length and
    // its line end. If the text were not found, `find` would give npos and `replace` would throw,
    // which fails the test.
    s.files["ZV4.INI"] = ini.replace(ini.find("Color\r\n"), 5, "Mono ");
    s.script = ins_menue({"snap menue"});
    const zvtest::Result r = zvtest::run(s);
    const zvtest::Snapshot& m = r.snap("menue");
    EXPECT_EQ(m.at(1, 1, 1), "╔");
    EXPECT_EQ(m.at(36, 10, 1), "║");
    // The foregrounds are those of the colour menu, with background 0 in place of blue: 0x1F
    // becomes 0x0F, 0x1E becomes 0x0E and 0x9C becomes 0x8C.
    EXPECT_EQ(m.attribute(1, 1), 0x0F);
    EXPECT_EQ(m.attribute(6, 7), 0x0F);
    EXPECT_EQ(m.attribute(6, 9), 0x0E);
    EXPECT_EQ(m.attribute(70, 19), 0x8C);
    // FARBE_AN is off without a colour monitor: "aus" is highlighted.
    EXPECT_EQ(m.attribute(50, 15), 0x0F);
    EXPECT_EQ(m.attribute(47, 15), 0x0B);
}

TEST(Hauptmenue, KeyFTogglesTheHighlightOfAnAndAus) {
    // A small and a capital F both toggle. The waits let the menu redraw before each snapshot, and
    // the second press has to undo the first.
    const zvtest::Result r = sitzung({"key f", "wait 100", "snap aus", "key F", "wait 100", "snap an"});
    struct Fall {
        const char* snap;
        int an, aus;  // attributes of "an" and "aus"
    } faelle[] = {{"aus", 0x1B, 0x1F}, {"an", 0x1F, 0x1B}};
    for (const Fall& f : faelle) {
        const zvtest::Snapshot& s = r.snap(f.snap);
        EXPECT_EQ(s.at(41, 15, 12), "Farbe an/aus") << f.snap;
        for (int c : {47, 48}) EXPECT_EQ(s.attribute(c, 15), f.an) << f.snap << " column " << c;
        // Column 49 holds the slash, which belongs to neither word and is left out.
        for (int c : {50, 51, 52}) EXPECT_EQ(s.attribute(c, 15), f.aus) << f.snap << " column " << c;
        // Toggling ends with the selection field empty again, so the menu is ready for the next
        // key.
        EXPECT_EQ(s.at(70, 19, 5), "[   ]") << f.snap;
    }
    EXPECT_EQ(r.tones, "");
}

TEST(Hauptmenue, OtherKeysBeepAndTheMenuWaitsOn) {
    const zvtest::Result r = sitzung({"key x", "wait 100", "key F1", "wait 100", "snap menue"});
    // The blank before 440 keeps a longer number that merely ends in these digits from matching.
    EXPECT_NE(r.tones.find(" 440"), std::string::npos);
    EXPECT_EQ(r.snap("menue").at(70, 19, 5), "[   ]");
    // Status 3 shows that the script ran out with the menu still waiting: neither key left it.
    EXPECT_EQ(r.exit_code, 3);
}

// Checks the box with its shadow. The box covers columns 25 to 63 in rows 12 to 14; the shadow
// lies two columns to the right and one row lower, so it shows in columns 64 and 65 and in row 15.
void quit_box_expected(const zvtest::Snapshot& s) {
    std::string doppelt;
    for (int i = 0; i < 35; ++i) doppelt += "═";
    EXPECT_EQ(s.at(25, 12, 39), " ╔" + doppelt + "╗ ");
    EXPECT_EQ(s.at(25, 13, 41), " ║    Wirklich beenden  J / N  ?     ║ ██");
    EXPECT_EQ(s.at(25, 14, 41), " ╚" + doppelt + "╝ ██");
    EXPECT_EQ(s.attribute(25, 12), 0x4F);
    EXPECT_EQ(s.attribute(30, 13), 0x4F);
    EXPECT_EQ(s.attribute(64, 13), 0x40);  // shadow: black blocks
    EXPECT_EQ(s.attribute(65, 14), 0x40);
    // The mask keeps only the three background bits, since the menu text under the shadow may have
    // different foregrounds. Columns 26 and 66, checked next, are still blue and mark where the
    // shadow ends.
    for (int c = 27; c <= 65; ++c) EXPECT_EQ(s.attribute(c, 15) & 0x70, 0) << "lower shadow, column " << c;
    EXPECT_EQ(s.attribute(26, 15) & 0x70, 0x10);
    EXPECT_EQ(s.attribute(66, 15) & 0x70, 0x10);
}

TEST(Hauptmenue, EscBeepsThenAsksWhetherToQuit) {
    const zvtest::Result r = sitzung({"key ESC", "wait 100", "snap frage"});
    const zvtest::Snapshot& s = r.snap("frage");
    quit_box_expected(s);
    // The selection field shows the key's own character: ESC is code 27, which CP437 draws as a
    // left arrow.
    EXPECT_EQ(s.at(70, 19, 5), "[ ← ]");
    EXPECT_NE(r.tones.find(" 440"), std::string::npos);
}

TEST(Hauptmenue, SnapshotRightAfterTheBeepShowsTheQuitQuestionAndTheNextKeyAnswersIt) {
    // The snapshot and J fall due during the beep: the snapshot waits for
    // the question, J for the snapshot.
    const zvtest::Result r = sitzung({"key ESC", "snap frage", "key J"});
    quit_box_expected(r.snap("frage"));
    // Status 0 shows that J was kept until the question could take it; a lost J would leave the
    // program waiting and give 3.
    EXPECT_EQ(r.exit_code, 0);
}

TEST(Hauptmenue, PictureShowsTheMousePointerOnItsCell) {
    // The menu puts the pointer on the cell at the bottom right; the driver
    // inverts it: (0x1E & 0x77) ^ 0x77 = 0x61, a brown background.
    for (bool maus : {true, false}) {
        const zvtest::Result r =
            sitzung({"snap menue"}, maus ? std::vector<std::string>{} : std::vector<std::string>{"--no-mouse"});
        const zvtest::Snapshot& s = r.snap("menue");
        // Samples the middle of the cell at column 80, row 25, with cells of 8 by 14 pixels: x =
        // 79 * 8 + 4 = 636, y = 24 * 14 + 7 = 343. The next check takes the cell to its left,
        // which must stay blue because the pointer covers one cell.
        EXPECT_EQ(s.pixel(79 * 8 + 4, 24 * 14 + 7), maus ? 0xAA5500u : 0x0000AAu) << maus;
        EXPECT_EQ(s.pixel(78 * 8 + 4, 24 * 14 + 7), 0x0000AAu) << maus;
        EXPECT_EQ(s.attribute(80, 25), 0x1E) << maus;  // the screen memory is left alone
    }
}

TEST(Hauptmenue, DeclinedQuitReturnsToTheInputScreenWithTheHeaderLines) {
    // The x between q and n must leave the question standing, so the snapshot "frage" is taken
    // after it.
    const zvtest::Result r =
        sitzung({"key q", "wait 100", "key x", "wait 100", "snap frage", "key n", "wait 100", "snap eingabe"});
    quit_box_expected(r.snap("frage"));
    EXPECT_EQ(r.snap("frage").at(70, 19, 5), "[ Q ]");
    EXPECT_EQ(r.tones, "");  // Q is a menu key, and the quit box ignores other keys quietly
    const zvtest::Snapshot& e = r.snap("eingabe");
    EXPECT_EQ(e.at(7, 7, 13), "IHRE EINGABEN");
    EXPECT_EQ(e.at(5, 22, 71), "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)");
    // Stops after the colon, so what follows it on this row is not checked here.
    EXPECT_EQ(e.at(5, 23, 24), "Beobachtungs - Ort    : ");
    EXPECT_EQ(e.text().find("Wirklich"), std::string::npos);
}

TEST(Hauptmenue, FirstInputScreenShowsTheHintAndKeyNTheHeaderLines) {
    const zvtest::Result r = sitzung({"key n", "wait 100", "snap eingabe"});
    const zvtest::Snapshot& e = r.snap("eingabe");
    EXPECT_EQ(e.at(5, 22, 23), "Berechnungs-Zeitpunkt :");
    EXPECT_EQ(e.text().find("Wirklich"), std::string::npos);

    // A second session that never enters the menu: on the first input screen the hint stands in
    // row 23, and row 22 is still blank.
    zvtest::Session s;
    s.script = {"wait 2000", "snap erst"};
    const zvtest::Result r_erst = zvtest::run(s);
    const zvtest::Snapshot& erst = r_erst.snap("erst");
    EXPECT_EQ(erst.at(5, 23, 68), "Bitte Ausgangsdaten eingeben oder Vorgaben mit <RETURN> übernehmen !");
    EXPECT_EQ(erst.at(5, 22, 23), std::string(23, ' '));
}

TEST(Hauptmenue, ConfirmedQuitEndsWithStatusZero) {
    // The small j answers here, the capital J in the ESC case below; both have to quit, with or
    // without a mouse.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--no-mouse"}}) {
        const zvtest::Result r = sitzung({"key q", "wait 100", "key j"}, args);
        EXPECT_EQ(r.exit_code, 0) << (args.empty() ? "mouse" : "no mouse");
        EXPECT_EQ(r.tones, "");
    }
    EXPECT_EQ(sitzung({"key ESC", "wait 100", "key J"}).exit_code, 0);
}

TEST(Hauptmenue, ClicksChooseMenuLinesAndAnswers) {
    // The three clicks stand for F, Q and J: row 15 is the colour line, row 17 the line "Ende",
    // and (49, 13) lies on the J of the question.
    const zvtest::Result r =
        sitzung({"click 50 15", "wait 100", "snap aus", "click 50 17", "wait 100", "snap frage", "click 49 13"});
    EXPECT_EQ(r.snap("aus").attribute(50, 15), 0x1F);
    quit_box_expected(r.snap("frage"));
    EXPECT_EQ(r.exit_code, 0);
}

// A view that steps through time and zooms its chart, as the charts do.
struct Gesehen {
    // The starting values differ from what the test expects, such as -1 against 0 for
    // `polar_massstab`, so a field that was not filled in cannot pass.
    int aufrufe = 0;
    std::int16_t objekt_nr = 0, massstab = 0;
    real pixel_massstab = 0, polar_massstab = -1, ekliptik_faktor = 0, hoehen_massstab = 0;
} gesehen;

// Copies what it finds before it overwrites anything; the other way round it would record its own
// values. It takes no arguments and returns nothing, so `gesehen` carries the findings to the
// test.
void zeitreise() {
    Zustand& z = ZUSTAND;
    ++gesehen.aufrufe;
    gesehen.objekt_nr = z.OBJEKT_NR;
    gesehen.massstab = z.MASSSTAB;
    gesehen.pixel_massstab = z.PIXEL_MASSSTAB;
    gesehen.polar_massstab = z.POLAR_MASSSTAB;
    gesehen.ekliptik_faktor = z.EKLIPTIK_FAKTOR;
    gesehen.hoehen_massstab = z.HOEHEN_MASSSTAB;
    // 2101 is neither of the years the test sets, so a year that was not put back shows up.
    z.JAHR = 2101;
    z.KALENDER_JAHR = 2101;
    z.MASSSTAB = 4;
    z.PIXEL_MASSSTAB = 3.5;
    z.POLAR_MASSSTAB = 2.0;
}

TEST(AnsichtStarten, ViewSeesNeutralScalesAndLeavesTheYearsAsTheyWere) {
    const std::vector<MenueAnsicht> tabelle = {{'X', 13, zeitreise}};
    Zustand& z = ZUSTAND;
    z.MAUS_DA = false;
    // The second round also starts with the pixel scale of 3.5 that the first call of the view
    // left behind, as the test does not set that field itself.
    for (std::int16_t jahr : {std::int16_t{-1}, std::int16_t{1999}}) {
        gesehen = {};
        z.JAHR = jahr;
        z.KALENDER_JAHR = jahr;
        z.MASSSTAB = 7;
        z.EKLIPTIK_FAKTOR = 2.5;
        z.HOEHEN_MASSSTAB = 0.5;
        z.POLAR_MASSSTAB = 1.5;
        ANSICHT_STARTEN('X', tabelle);
        EXPECT_EQ(gesehen.aufrufe, 1);
        EXPECT_EQ(gesehen.objekt_nr, 13);
        EXPECT_EQ(gesehen.massstab, 1);
        EXPECT_EQ(gesehen.pixel_massstab, 1.0L);
        EXPECT_EQ(gesehen.polar_massstab, 0.0L);
        EXPECT_EQ(gesehen.ekliptik_faktor, 1.0L);
        EXPECT_EQ(gesehen.hoehen_massstab, 1.0L);
        EXPECT_EQ(z.JAHR, jahr);
        EXPECT_EQ(z.KALENDER_JAHR, jahr);
    }
}

TEST(AnsichtStarten, KeyWithoutAViewChangesNothingButTheScales) {
    const std::vector<MenueAnsicht> tabelle = {{'X', 13, zeitreise}};
    gesehen = {};
    ZUSTAND.MAUS_DA = false;
    // A started view would have turned -1 into 13 and 1999 into 2101, so the old values show that
    // the key was passed over.
    ZUSTAND.OBJEKT_NR = -1;
    ZUSTAND.JAHR = 1999;
    ANSICHT_STARTEN('5', tabelle);
    EXPECT_EQ(gesehen.aufrufe, 0);
    EXPECT_EQ(ZUSTAND.OBJEKT_NR, -1);
    EXPECT_EQ(ZUSTAND.JAHR, 1999);
}

}  // namespace
