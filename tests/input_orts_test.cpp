// The site list: numbers and clicks to rows, the rows to the site, and the
// box for own coordinates.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "input/orts_auswahl.h"
#include "input_tasten.h"
#include "platform/display.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "support/machine.h"
#include "support/session.h"

namespace {

// Rows 8 to 22 in columns 4 to 37 give zeile - 7, and rows from 8 in columns 43 to 76 give zeile +
// 8; the second page adds 25. So column 43, row 16 on page 2 is 16 + 8 + 25 = 49. In the right
// half, row 19 gives 0 on both pages and row 20 gives 99 only on the first.
TEST(OrtslisteNummer, CellsOfBothPages) {
    struct Fall {
        const char* kontext;
        int spalte, zeile, nummer;  // -1: no row
    } faelle[] = {
        {"Stdt1", 4, 8, 1},    {"Stdt1", 37, 22, 15}, {"Stdt1", 3, 8, -1},   {"Stdt1", 38, 8, -1},
        {"Stdt1", 20, 7, -1},  {"Stdt1", 20, 23, -1}, {"Stdt1", 43, 8, 16},  {"Stdt1", 76, 17, 25},
        {"Stdt1", 77, 17, -1}, {"Stdt1", 43, 18, -1}, {"Stdt1", 50, 19, 0},  {"Stdt1", 50, 20, 99},
        {"Stdt1", 50, 21, -1}, {"Stdt1", 42, 19, -1}, {"Stdt2", 4, 8, 26},   {"Stdt2", 37, 22, 40},
        {"Stdt2", 43, 8, 41},  {"Stdt2", 43, 15, 48}, {"Stdt2", 43, 16, 49}, {"Stdt2", 76, 17, 50},
        {"Stdt2", 60, 19, 0},  {"Stdt2", 60, 20, -1}, {"Haupt", 4, 8, -1},   {" ", 4, 8, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ORTSLISTE_NUMMER(f.kontext, f.spalte, f.zeile), f.nummer)
            << f.kontext << " " << f.spalte << ", " << f.zeile;
}

// Fixture with a fresh state and the two configured sites, which fill rows 1 and 2 of the list.
// Their fields are text padded to a fixed width, the name in the CP437 bytes of the screen.
class Ortsliste : public zvtest::MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        ZUSTAND = Zustand{};
        ZUSTAND.MONITOR_ART = "Color";
        ZUSTAND.ORTS_NAME[1] = "Münster    "_cp;
        ZUSTAND.ORTS_LAENGE[1] = "  -7.36";
        ZUSTAND.ORTS_BREITE[1] = " 52.00";
        ZUSTAND.ORTS_ZONE[1] = "  1";
        ZUSTAND.ORTS_NAME[2] = "St. Lucia  ";
        ZUSTAND.ORTS_LAENGE[2] = "  61.00";
        ZUSTAND.ORTS_BREITE[2] = " 14.00";
        ZUSTAND.ORTS_ZONE[2] = " -4";
        RAHMEN_ZEILEN();
    }
};

// A number the shown page does not offer is refused and the box asks again: 26 fails on page 1, 99
// turns the page, and then 26 is Lhasa. On page 2 the number 49 has a cell but no site.
TEST_F(Ortsliste, NumbersTakeTheirRow) {
    // Latitude and longitude are written as degrees.minutes with north and west positive, while
    // the zone is positive to the east: Berlin is 52.32, -13.25, 1.
    struct Fall {
        const char* tasten;
        const char* name;
        real breite, laenge, zone;
    } faelle[] = {
        {"\r", "M\x81nster    ", 52.0L, -7.36L, 1},  // RETURN on page 1: row 1
        {"2\r", "St. Lucia  ", 14.0L, 61.0L, -4},
        {"9\r", "Berlin     ", 52.32L, -13.25L, 1},
        {"25\r", "Jerusalem  ", 31.40L, -35.13L, 2},
        {"99\r\r", "London     ", 51.30L, 0.05L, 0},        // RETURN on page 2: row 10
        {"26\r99\r26\r", "Lhasa      ", 30.0L, -92.0L, 6},  // 26 only on page 2
        {"100\r-1\r99\r31\r", "Honolulu   ", 21.19L, 157.56L, -10},
        {"99\r49\r42\r", "Fidschi    ", -16.50L, -179.10L, 12},
        {"99\r9\r", "Berlin     ", 52.32L, -13.25L, 1},  // page 2 also takes rows of page 1
        {"99\r48\r", "Feuerland  ", -54.0L, 67.0L, -3},
    };
    for (const Fall& f : faelle) {
        SetUp();
        inputtest::tasten(f.tasten);
        ORTS_AUSWAHL();
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
        EXPECT_EQ(ZUSTAND.ORT_NAME, f.name) << f.tasten;
        EXPECT_EQ(ZUSTAND.BREITE, f.breite) << f.tasten;
        EXPECT_EQ(ZUSTAND.LAENGE, f.laenge) << f.tasten;
        EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, f.zone) << f.tasten;
        EXPECT_FALSE(ZUSTAND.LISTEN_MODUS);
    }
}

TEST_F(Ortsliste, OwnCoordinatesAreCheckedBoxByBox) {
    // 52.60 has 60 minutes, 91 is beyond the pole; 180 is refused, -180
    // taken; 13 hours is beyond the zones.
    inputtest::tasten("0\r52.60\r91\r52.59\r180\r-180\r13\r-12\r");
    ORTS_AUSWAHL();
    // Eight entries are consumed: the 0, four refused and three accepted. A refusal repeats its
    // own box and does not go back to the first.
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    // Own coordinates carry no site name.
    EXPECT_EQ(ZUSTAND.ORT_NAME, "");
    EXPECT_EQ(ZUSTAND.BREITE, 52.59L);
    EXPECT_EQ(ZUSTAND.LAENGE, -180.0L);
    EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, -12);
}

TEST_F(Ortsliste, OwnCoordinatesOfferTheCurrentSite) {
    ZUSTAND.BREITE = 48.12L;
    ZUSTAND.LAENGE = -16.25L;
    ZUSTAND.ZONEN_DIFFERENZ = 2;
    // After the page change and the 0, three RETURNs accept latitude, longitude and zone as
    // offered. The defaults pass through text, so 48.12 must come back unchanged from its
    // formatted form.
    inputtest::tasten("99\r0\r\r\r\r");
    ORTS_AUSWAHL();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    EXPECT_EQ(ZUSTAND.BREITE, 48.12L);  // RETURN keeps the minutes
    EXPECT_EQ(ZUSTAND.LAENGE, -16.25L);
    EXPECT_EQ(ZUSTAND.ZONEN_DIFFERENZ, 2);
}

TEST_F(Ortsliste, OwnCoordinatesBoxCastsItsShadowDownAndRight) {
    inputtest::tasten("0\r\r\r\r");
    ORTS_AUSWAHL();
    auto zelle = [](int spalte, int zeile) { return pc::display().text[zeile - 1][spalte - 1]; };
    // Double-line corners: the frame spans columns 8 to 47 and rows 9 to 21, with a margin outside
    // it from column 7.
    EXPECT_EQ(zelle(8, 9).ch, 0xC9);
    EXPECT_EQ(zelle(47, 9).ch, 0xBB);
    EXPECT_EQ(zelle(8, 21).ch, 0xC8);
    EXPECT_EQ(zelle(47, 21).ch, 0xBC);
    EXPECT_EQ(zelle(7, 9).attr, 0x3D);  // magenta on cyan
    // The top row keeps the list behind it ("17...New York").
    EXPECT_EQ(zelle(49, 9).ch, 'e');
    // The row of number 17 starts in column 43, so "17..." fills 43 to 47 and the name puts N in
    // 48, e in 49 and w in 50.
    EXPECT_EQ(zelle(50, 9).ch, 'w');
    for (int zeile = 10; zeile <= 21; ++zeile)
        for (int spalte : {49, 50}) {
            EXPECT_EQ(zelle(spalte, zeile).ch, 219) << spalte << ", " << zeile;
            EXPECT_EQ(zelle(spalte, zeile).attr & 0x0F, 0) << spalte << ", " << zeile;
        }
    // The shadow is the box moved two columns right and one row down: columns 7 to 48 become 9 to
    // 50 in row 22. The cells on either side must stay free of it.
    for (int spalte = 9; spalte <= 50; ++spalte) EXPECT_EQ(zelle(spalte, 22).ch, 219) << spalte;
    EXPECT_NE(zelle(8, 22).ch, 219);
    EXPECT_NE(zelle(51, 22).ch, 219);
}

// Scripted sessions: the input screen with RETURN up to the site question,
// which RETURN answers with J.
std::vector<std::string> bis_zur_liste(std::initializer_list<const char*> danach) {
    std::vector<std::string> s = {"wait 2000", "key RETURN", "key RETURN", "key RETURN", "key RETURN", "key RETURN"};
    s.insert(s.end(), danach.begin(), danach.end());
    return s;
}

TEST(OrtslisteBildschirm, BothPagesShowEveryRow) {
    zvtest::Session session;
    session.script = bis_zur_liste({"snap seite1", "text 99", "key RETURN", "snap seite2"});
    zvtest::Result r = zvtest::run(session);
    const zvtest::Snapshot& s1 = r.snap("seite1");
    // The arguments of at are column, row and length in screen cells, so the umlaut in "Länge"
    // counts as one of the 34.
    EXPECT_EQ(s1.at(4, 7, 34), "Nr   Ort          Breite     Länge");
    EXPECT_EQ(s1.at(43, 7, 33), "Nr   Ort          Breite    Länge");
    // Rows 1 and 2 appear without the plus sign and leading zeros that Berlin in row 9 has.
    EXPECT_EQ(s1.at(4, 8, 34), "01   Münster       52.00     -7.36");
    EXPECT_EQ(s1.at(4, 9, 34), "02   St. Lucia     14.00     61.00");
    EXPECT_EQ(s1.at(4, 16, 34), "09   Berlin       +52.32   -013.25");
    EXPECT_EQ(s1.at(4, 17, 34), "10...London       +51.30   +000.05");
    EXPECT_EQ(s1.at(4, 22, 34), "15...Montreal     +44.16   +072.35");
    EXPECT_EQ(s1.at(43, 8, 34), "16...Istanbul     +41.00   -029.00");
    EXPECT_EQ(s1.at(43, 17, 34), "25...Jerusalem    +31.40   -035.13");
    EXPECT_EQ(s1.at(46, 19, 31), "\"0\"  =>   Eigene Eingaben      ");
    EXPECT_EQ(s1.at(46, 20, 31), "99   =>   Weitere Auswahl      ");
    EXPECT_EQ(s1.at(46, 22, 18), "Bitte wählen Sie !");
    EXPECT_EQ(s1.at(66, 22, 10), "  [1  ]   ");
    EXPECT_EQ(s1.at(2, 25, 78), "Bei Auswahl aus der Liste alle Angaben in Zonenzeit ! ( nicht Sommerzeit o.ä.)");
    EXPECT_EQ(s1.at(20, 3, 39), "      Z E N I T H O V A R   5 . 0      ");
    const zvtest::Snapshot& s2 = r.snap("seite2");
    EXPECT_EQ(s2.at(4, 8, 34), "26   Lhasa        +30.00   -092.00");
    EXPECT_EQ(s2.at(4, 13, 34), "31   Honolulu     +21.19   +157.56");
    EXPECT_EQ(s2.at(4, 22, 34), "40   Mogadischu   +01.50   -045.00");
    EXPECT_EQ(s2.at(43, 8, 34), "41   Lima         -12.00   +077.00");
    EXPECT_EQ(s2.at(43, 9, 34), "42   Fidschi      -16.50   -179.10");
    EXPECT_EQ(s2.at(43, 15, 34), "48   Feuerland    -54.00   +067.00");
    // Number 49 would stand here; the list ends at 48, so the row is blank.
    EXPECT_EQ(s2.at(43, 16, 34), std::string(34, ' '));
    EXPECT_EQ(s2.at(43, 19, 28), "\"0\" => eigene Daten eingeben");
    EXPECT_EQ(s2.at(43, 21, 18), "Bitte wählen Sie !");
    // The default on page 2 is 10, which a bare RETURN takes as London.
    EXPECT_EQ(s2.at(63, 21, 10), "  [10 ]   ");
}

// The menu writes the sign as a word: a longitude of -92.00 reads 92.00 Ost, 0.05 reads West.
// Clicks follow the numbering of the cells: column 10, row 16 is 9, Berlin; column 50, row 20 is
// 99 and turns the page, after which column 10, row 8 is 26, Lhasa.
TEST(OrtslisteBildschirm, NumbersAndClicksPickTheRow) {
    struct Fall {
        std::vector<std::string> script;
        const char* ort;  // the site line of the menu, from column 29 for 47 characters
    } faelle[] = {
        {bis_zur_liste({"text 99", "key RETURN", "key RETURN", "snap m"}),
         "   51.30°  Nord     0.05°  West     London     "},
        {bis_zur_liste({"text 26", "key RETURN", "text 99", "key RETURN", "text 26", "key RETURN", "snap m"}),
         "   30.00°  Nord     92.00°  Ost     Lhasa      "},
        {bis_zur_liste({"click 10 16", "snap m"}), "   52.32°  Nord     13.25°  Ost     Berlin     "},
        {bis_zur_liste({"click 60 17", "snap m"}), "   31.40°  Nord     35.13°  Ost     Jerusalem  "},
        {bis_zur_liste({"click 50 20", "click 10 8", "snap m"}), "   30.00°  Nord     92.00°  Ost     Lhasa      "},
        // Page 2: 49 is refused and the box asks again; then Fidschi.
        {bis_zur_liste({"click 50 20", "click 50 16", "click 50 9", "snap m"}),
         "    16.50°  Süd    179.10°  Ost     Fidschi    "},
        // Beside the rows nothing happens; the key typed then counts.
        {bis_zur_liste({"click 40 12", "click 50 18", "text 9", "key RETURN", "snap m"}),
         "   52.32°  Nord     13.25°  Ost     Berlin     "},
        // "0" opens the box for own coordinates.
        {bis_zur_liste(
             {"click 50 19", "text 12.3", "key RETURN", "text -45.12", "key RETURN", "text 3", "key RETURN", "snap m"}),
         "   12.30°  Nord     45.12°  Ost                "},
        {bis_zur_liste({"click 50 20", "click 50 19", "key RETURN", "key RETURN", "key RETURN", "snap m"}),
         "   52.00°  Nord      7.00°  Ost                "},
    };
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = f.script;
        zvtest::Result r = zvtest::run(session);
        // The shared opening has six lines, so index 6 is the first line of the case itself and
        // tells which one failed.
        EXPECT_EQ(r.snap("m").at(29, 23, 47), f.ort) << f.script[6];
    }
}

}  // namespace
