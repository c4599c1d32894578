// The star list of key A, its table of 50 stars, the box for typed
// coordinates and the star sheet, through scripted sessions of zv.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "support/golden.h"
#include "support/session.h"
#include "views/sheets/stern_tabelle.h"

namespace {

using Zeilen = std::vector<std::string>;

// The input screen for the --clock moment (2000-01-01 12:00) or another
// year, the default site (52 N, 7 E, zone 1, no name), then key A.
Zeilen zur_liste(const std::string& jahr = "") {
    // The start-up wait comes first so that no key is sent before the program reads input. A year,
    // if given, is typed ahead of the first RETURN and so lands in the first field; with an empty
    // string that field keeps what it holds already.
    Zeilen s = {"wait 2000"};
    if (!jahr.empty()) s.push_back("text " + jahr);
    s.insert(s.end(), {"key RETURN", "key RETURN", "key RETURN", "key RETURN", "key n", "key RETURN", "key RETURN",
                       "key RETURN", "key a"});
    return s;
}

// Joins two pieces of a script. The first list is taken by value, so the caller's list stays as it
// is and can be used again. Nested calls play from the inside out: mit(mit(a, b), c) sends a, then
// b, then c.
Zeilen mit(Zeilen s, const Zeilen& danach) {
    s.insert(s.end(), danach.begin(), danach.end());
    return s;
}

// A number typed into the box of a page.
Zeilen nummer(const std::string& n) { return {"text " + n, "key RETURN"}; }

// Each call starts a session of its own, so no state passes from one case to the next and every
// script has to begin with zur_liste().
zvtest::Result sitzung(const Zeilen& script, const Zeilen& args = {}) {
    zvtest::Session s;
    s.script = script;
    s.args = args;
    return zvtest::run(s);
}

// Texts the snapshot shows, each at its column and row.
struct Text {
    int spalte, zeile;
    std::string text;  // UTF-8
};
void zeigt(const zvtest::Snapshot& s, const std::vector<Text>& texte) {
    for (const Text& t : texte) {
        // The length is counted in CP437 characters, which is one per screen cell. The UTF-8 size
        // would be too large: "α" or "═" takes several bytes but covers one column.
        const int n = static_cast<int>(cp437::from_utf8(t.text).size());
        EXPECT_EQ(s.at(t.spalte, t.zeile, n), t.text) << t.spalte << ", " << t.zeile;
    }
}

// The sheet of a star: its letter-spaced name heading the screen.
std::string gesperrt(std::string_view name) {
    // Works byte by byte, so "AB" becomes " A B "; a UTF-8 letter of two bytes would be torn
    // apart. The names passed in must therefore be ASCII.
    std::string s = " ";
    for (char c : name) s += std::string(1, c) + " ";
    return s;
}

// Tells by the heading whether the sheet of table entry `stern` is on screen. A name of 13
// characters spreads to 27, but the title begins in column 32, so the comparison stops after 25
// cells from column 7. The thirteenth letter, as in "Zuben Elgenub", is thus not compared.
bool blatt_von(const zvtest::Snapshot& s, int stern) {
    const std::string name = cp437::to_utf8(STERN_TABELLE[static_cast<std::size_t>(stern)].name);
    std::string gross;
    for (char c : name) gross += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s.at(7, 2, 25) == gesperrt(gross).substr(0, 25);
}

TEST(SternTabelle, FiftyRecordsOfThirteenCharacters) {
    int alpha = 0, beta = 0, sigma = 0;
    // The number shown in the list is the index into the table, so the records run from 1 to 50
    // and entry 0 is not looked at.
    for (int n = 1; n <= 50; ++n) {
        const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(n)];
        for (std::string_view text : {s.name, s.sternbild, s.rektaszension, s.deklination})
            EXPECT_EQ(text.size(), 13u) << n << " " << cp437::to_utf8(text);
        // The first place of a declination is kept for the sign, which lets the degrees start in
        // the second place for north and south alike.
        EXPECT_TRUE(s.deklination[0] == ' ' || s.deklination[0] == '-') << n;
        // The coordinates convert, with minutes below 60, inside their ranges.
        const std::string ra(s.rektaszension.substr(0, s.rektaszension.find(' ')));
        // The search for the closing blank starts at index 1, past the sign place. For " 3.54
        // " it finds index 5 and gives " 3.54"; from index 0 it would stop at the leading blank
        // and give an empty text.
        const std::string de(s.deklination.substr(0, s.deklination.find(' ', 1)));
        real x = 0;
        EXPECT_EQ(val_real(ra, x), 0) << n;
        // The padded field of 13 characters must convert to exactly the value of the trimmed text.
        EXPECT_EQ(STERN_KOORDINATE(s.rektaszension), x) << n;
        // The digits after the point are minutes, not decimals: 06.43 means 6 h 43 min. A fraction
        // of 0.6 or more would therefore be 60 minutes or more.
        EXPECT_TRUE(x >= 0 && x < 24 && frac(x) < 0.6) << n;
        EXPECT_EQ(val_real(de, x), 0) << n;
        EXPECT_EQ(STERN_KOORDINATE(s.deklination), x) << n;
        // The fraction of a southern declination is negative, -0.39 for -16.39, hence the absolute
        // value before the comparison with 0.6.
        EXPECT_TRUE(x > -90 && x < 90 && std::fabs(frac(x)) < 0.6) << n;
        // The only letters outside ASCII are the three Greek ones.
        for (std::string_view text : {s.name, s.sternbild})
            for (char c : text) {
                // Where char is signed, the codes from 128 up are negative and would never equal
                // 224, so the byte is made unsigned first.
                const auto b = static_cast<unsigned char>(c);
                alpha += b == 224;
                beta += b == 225;
                sigma += b == 229;
                EXPECT_TRUE(b < 128 || b == 224 || b == 225 || b == 229) << n;
            }
    }
    // The totals run over names and constellations of all 50 records, so they must be adjusted
    // when a designation in the table gains or loses its Greek letter.
    EXPECT_EQ(alpha, 40);
    EXPECT_EQ(beta, 6);
    EXPECT_EQ(sigma, 1);
    EXPECT_EQ(STERN_TABELLE[42].name, "Sirius       ");
    EXPECT_EQ(STERN_TABELLE[42].rektaszension, "06.43        ");
    EXPECT_EQ(STERN_TABELLE[42].deklination, "-16.39       ");
    EXPECT_EQ(STERN_TABELLE[29].deklination, " 3.54        ");
    // A declination between 0 and -1 degree: the minus stands before zero degrees and would be
    // lost if degrees were kept as a plain integer.
    EXPECT_EQ(STERN_TABELLE[39].deklination, "-00.34       ");
    // The hex escape ends at the "N". A following letter from A to F would be read as part of the
    // escape, and the literal would have to be split there.
    EXPECT_EQ(STERN_TABELLE[23].sternbild, "\xE0Noerdl.Krone");
}

TEST(SternListe, BothPages) {
    const zvtest::Result r = sitzung(mit(zur_liste(), {"snap seite1", "text 99", "key RETURN", "snap seite2"}));
    const zvtest::Snapshot& s1 = r.snap("seite1");
    const zvtest::Snapshot& s2 = r.snap("seite2");
    EXPECT_TRUE(zvtest::matches_golden_text(s1, "sheets/stern_liste_1"));
    EXPECT_TRUE(zvtest::matches_golden_text(s2, "sheets/stern_liste_2"));
    zeigt(s1, {{3, 8, "01 .. Acrux          K. d. Suedens"},
               {3, 22, "15 .. Canopus        α Schiffskiel"},
               {43, 8, "16 .. Capella        α Fuhrmann   "},
               {43, 17, "25 .. Hamal          α Widder     "},
               {43, 19, "\"0\"  =>   Eigene Eingaben      "},
               {43, 20, "99   =>   Weitere Auswahl      "},
               {43, 22, "Bitte wählen Sie !  "},
               {63, 22, "  [   ]   "}});
    EXPECT_EQ(s1.attribute(3, 8), 0x1E);    // yellow on blue
    EXPECT_EQ(s1.attribute(65, 22), 0x9C);  // the box blinks light red
    zeigt(s2, {{3, 8, "26 .. Kochab         ß Kl. Wagen  "},
               {3, 13, "31 .. Nunki          σ Schuetze   "},
               {3, 22, "40 .. Schedir        α Cassiopeia "},
               {43, 17, "50 .. Zuben Elgenub  α Waage      "},
               {43, 19, "\"0\" => eigene Daten eingeben"},
               {43, 21, "Bitte wählen Sie !  "},
               {63, 21, "  [   ]   "}});
}

TEST(SternListe, NumbersAcceptedOnEachPage) {
    // A refused number leaves the page as it is and asks again, so each case ends with a number
    // that is accepted. In the case with two 99s the first turns the page, the second and 51 are
    // refused, and 26 is taken. Page 2 also accepts the stars 1 to 25, which it does not list.
    struct Fall {
        Zeilen tasten;
        int stern;
    } faelle[] = {
        {nummer("1"), 1},
        {nummer("25"), 25},
        // Page 1 refuses 26..98 and 100 on; page 2 refuses 99 and 51.
        {mit(nummer("26"), nummer("7")), 7},
        {mit(nummer("-1"), nummer("15")), 15},
        {mit(nummer("99"), nummer("42")), 42},
        {mit(nummer("99"), nummer("50")), 50},
        {mit(nummer("99"), mit(nummer("99"), mit(nummer("51"), nummer("26")))), 26},
        {mit(nummer("99"), nummer("1")), 1},
        {mit(nummer("99"), nummer("13")), 13},
        {mit(nummer("99"), nummer("25")), 25},
    };
    for (const Fall& f : faelle) {
        // The sheet waits at its question "Zeigen ...?"; N answers it, and the second snapshot
        // shows that the main menu follows.
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), f.tasten), {"snap blatt", "key n", "snap menue"}));
        EXPECT_TRUE(blatt_von(r.snap("blatt"), f.stern)) << f.stern << "\n" << r.snap("blatt").text();
        EXPECT_EQ(r.snap("menue").at(6, 19, 26), "Ausgewählte Sterne   =   A");
    }
}

TEST(SternListe, ZeroOpensTheCoordinateBoxOnEachPage) {
    for (const Zeilen& tasten : {nummer("0"), mit(nummer("99"), nummer("0"))}) {
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), tasten), {"snap kasten"}));
        const zvtest::Snapshot& s = r.snap("kasten");
        std::string oben = "╔";
        for (int i = 0; i < 38; ++i) oben += "═";
        zeigt(s, {{7, 9, oben + "╗"},
                  {7, 10, "║    Astronomische Koordinaten :       ║"},
                  {7, 11, "║    (Äquinoktium 2000)                ║"},
                  {7, 17, "║" + std::string(38, ' ') + "║"},
                  {7, 18, "╚"},
                  {46, 18, "╝"},
                  {12, 13, "Rektaszension      [      ]   "},
                  {12, 15, "           "}});
        EXPECT_EQ(s.attribute(7, 10), 0x71);   // blue on white (shown light grey)
        EXPECT_EQ(s.attribute(31, 13), 0xFC);  // the box blinks light red
    }
}

TEST(SternListe, ClickOnARowChoosesThatStar) {
    // The clicked row gives the number by the layout of the page: row 14 on the left of page 1 is
    // star 14 - 7 = 7, and row 16 on the right of page 2 is star 16 + 33 = 49. A click at column
    // 50, row 20 hits the line of 99 and turns the page.
    struct Fall {
        Zeilen klicks;
        int stern;
    } faelle[] = {
        {{"click 4 8"}, 1},
        {{"click 37 22"}, 15},
        {{"click 60 8"}, 16},
        {{"click 76 17"}, 25},
        // Beside the rows nothing happens until a row is clicked.
        {{"click 40 12", "click 60 18", "click 20 23", "click 10 14"}, 7},
        {{"click 50 20", "click 10 8"}, 26},
        {{"click 50 20", "click 37 22"}, 40},
        {{"click 50 20", "click 43 16"}, 49},
        {{"click 50 20", "click 70 17"}, 50},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), f.klicks), {"snap blatt"}));
        EXPECT_TRUE(blatt_von(r.snap("blatt"), f.stern)) << f.stern << "\n" << r.snap("blatt").text();
    }
    // The line of "0" opens the box, on page 1 and on page 2.
    for (const Zeilen& klicks : {Zeilen{"click 50 19"}, Zeilen{"click 50 20", "click 50 19"}}) {
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), klicks), {"snap kasten"}));
        EXPECT_EQ(r.snap("kasten").at(12, 10, 27), "Astronomische Koordinaten :");
    }
}

TEST(SternblattSitzung, SiriusIn2000And1900) {
    const Zeilen sirius = {"text 99", "key RETURN", "text 42", "key RETURN", "snap blatt"};
    // The snapshot is held as an object, not as a reference, since the Result it is taken from is
    // a temporary that ends with this statement.
    const zvtest::Snapshot s = sitzung(mit(zur_liste(), sirius)).snap("blatt");
    EXPECT_TRUE(zvtest::matches_golden_text(s, "sheets/sirius_2000"));
    zeigt(s, {{4, 2, "    S I R I U S             "},
              {32, 2, " K O O R D I N A T E N   U N D   D A T E N  "},
              {40, 13, " Rektaszension     6 H 43.00 Min "},
              {40, 14, " Deklination     -16 ° 39.00 Min "},
              {40, 16, "  Sternbild  = "},
              {40, 17, "    α   G R .   H U N D          "}});
    // The table holds for the equinox of 2000, so in that year there is no precession to report.
    EXPECT_EQ(s.text().find("Praezession"), std::string::npos);
    // Headings black on white up to the title, the title white, the data
    // yellow on blue.
    const std::pair<int, int> schwarz_auf_weiss[] = {{4, 2}, {31, 2}, {40, 13}, {40, 17}};
    for (const auto& [spalte, zeile] : schwarz_auf_weiss) EXPECT_EQ(s.attribute(spalte, zeile), 0x70);
    EXPECT_EQ(s.attribute(32, 2), 0x1F);
    EXPECT_EQ(s.attribute(4, 16), 0x1E);

    const zvtest::Snapshot t = sitzung(mit(zur_liste("1900"), sirius)).snap("blatt");
    EXPECT_TRUE(zvtest::matches_golden_text(t, "sheets/sirius_1900"));
    // For 1900 the sheet shows the shifted place above, 4 minutes less in right ascension and 5.90
    // minutes further north, and repeats the table's values for 2000 in rows 22 and 23.
    zeigt(t, {{40, 13, " Rektaszension     6 H 39.00 Min "},
              {40, 14, " Deklination     -16 ° 33.10 Min "},
              {40, 19, "Die Praezession im Vergleich zum"},
              {40, 20, "Äquinoktium 2000 wurde berücksichtigt"},
              {40, 22, "2000  = Rektaszension =   6 H  43.00"},
              {40, 23, "        Deklination   = -16 °  39.00"}});
    EXPECT_EQ(t.attribute(40, 22), 0x1E);
}

// A star south of -38 degrees never rises at 52 degrees north; one north
// of +38 degrees never sets. Rise and set print as 0.00.
TEST(SternblattSitzung, NeverRisingAndCircumpolarAtTheDefaultSite) {
    struct Fall {
        Zeilen tasten;
        // Rise and set read the same in both situations, so the time above the horizon, 0:0 or
        // 24:0, is what tells them apart.
        const char* ueber_horizont;
        // At 52 degrees north a star culminates at 38 degrees plus its declination. For the two
        // circumpolar stars this sum exceeds 90, and the height is counted from the northern
        // horizon as 142 degrees minus the declination: 52.58 belongs to a declination near 89.
        // The positive texts end in a blank so that all three fill 28 cells.
        const char* kulminations_hoehe;
    } faelle[] = {
        {nummer("1"), "Ueber Horizont      0: 0   H:M ", "Kulminations-Höhe = -24.49 °"},
        {mit(nummer("99"), nummer("32")), "Ueber Horizont     24: 0   H:M ", "Kulminations-Höhe = 52.58 ° "},
        {mit(nummer("99"), nummer("26")), "Ueber Horizont     24: 0   H:M ", "Kulminations-Höhe = 67.38 ° "},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), f.tasten), {"snap blatt"}));
        const zvtest::Snapshot& s = r.snap("blatt");
        EXPECT_EQ(s.at(4, 16, 20), "Aufgang  um   0. 0 h") << f.ueber_horizont;
        EXPECT_EQ(s.at(4, 18, 20), "Untergang     0. 0 h") << f.ueber_horizont;
        EXPECT_EQ(s.at(4, 20, 31), f.ueber_horizont);
        EXPECT_EQ(s.at(4, 21, 28), f.kulminations_hoehe);
    }
}

// The box for typed coordinates: RETURN alone, a lone sign and values
// outside 0..24 h or -90..90 degrees ask again; a comma is a point.
TEST(KoordinatenEingabe, RangesAndBadInput) {
    struct Fall {
        Zeilen rektaszension, deklination;
        const char* ra_zeile;
        const char* de_zeile;
        int piepser;
    } faelle[] = {
        {{"text 24.00"}, {"text 90"}, " Rektaszension    24 H  0.00 Min ", " Deklination      90 °  0.00 Min ", 0},
        {{"text 24.01", "key RETURN", "text 24"},
         {"text 90.01", "key RETURN", "text -90"},
         " Rektaszension    24 H  0.00 Min ",
         " Deklination     -90 °  0.00 Min ",
         0},
        {{"text -0.01", "key RETURN", "text 6,43"},
         {"text -90.01", "key RETURN", "text -16,39"},
         " Rektaszension     6 H 43.00 Min ",
         " Deklination     -16 ° 39.00 Min ",
         0},
        // Letters beep and are not taken; RETURN alone and "-" alone do not
        // convert and ask again.
        {{"text 1x2.3a0", "key RETURN"},
         {"key RETURN", "text -", "key RETURN", "text -0.3"},
         " Rektaszension    12 H 30.00 Min ",
         " Deklination      -0 ° 30.00 Min ",
         2},
        {{"text 1.2.3", "key RETURN", "text 0"},
         {"text 0"},
         " Rektaszension     0 H  0.00 Min ",
         " Deklination       0 °  0.00 Min ",
         0},
    };
    for (const Fall& f : faelle) {
        Zeilen s = mit(zur_liste(), nummer("0"));
        s = mit(s, f.rektaszension);
        s.push_back("key RETURN");
        s.push_back("snap nach_ra");
        s = mit(s, f.deklination);
        s.insert(s.end(), {"key RETURN", "snap blatt", "key n", "snap menue"});
        const zvtest::Result r = sitzung(s, {"--no-mouse"});
        EXPECT_EQ(r.snap("nach_ra").at(12, 15, 17), "Deklination      ") << f.ra_zeile;
        const zvtest::Snapshot& b = r.snap("blatt");
        EXPECT_EQ(b.at(40, 13, 33), f.ra_zeile);
        EXPECT_EQ(b.at(40, 14, 33), f.de_zeile);
        EXPECT_EQ(b.at(4, 2, 17), "    S T E R N    ");
        EXPECT_EQ(b.text().find("Sternbild"), std::string::npos);
        EXPECT_EQ(zvtest::beeps(r.tones), f.piepser) << f.ra_zeile;
        EXPECT_EQ(r.snap("menue").at(6, 19, 26), "Ausgewählte Sterne   =   A");
    }
}

TEST(KoordinatenEingabe, OutOfRangeAsksTheSameBoxAgain) {
    const Zeilen s =
        mit(mit(zur_liste(), nummer("0")), {"text 24.01", "key RETURN", "snap ra", "text 12", "key RETURN",
                                            "text 90.01", "key RETURN", "snap de", "key RETURN", "snap leer"});
    const zvtest::Result r = sitzung(s, {"--no-mouse"});
    EXPECT_EQ(r.snap("ra").at(12, 13, 30), "Rektaszension      [      ]   ");
    EXPECT_EQ(r.snap("ra").at(12, 15, 11), "           ");
    EXPECT_EQ(r.snap("de").at(12, 13, 30), "Rektaszension      [12    ]   ");
    EXPECT_EQ(r.snap("de").at(12, 15, 30), "Deklination        [      ]   ");
    EXPECT_EQ(r.snap("leer").at(12, 15, 30), "Deklination        [      ]   ");
}

// The list box takes digits and "-" only; other keys beep, RETURN on an
// empty box or a lone "-" asks again.
TEST(SternListe, BadInputInTheListBox) {
    struct Fall {
        Zeilen tasten;
        int stern, piepser;
    } faelle[] = {
        {{"text a4b", "key RETURN"}, 4, 2},
        {{"text 4,", "key RETURN"}, 4, 1},
        {{"key RETURN", "text 5", "key RETURN"}, 5, 0},
        {{"text -", "key RETURN", "text 6", "key RETURN"}, 6, 0},
        {{"text 100", "key RETURN", "text 8", "key RETURN"}, 8, 0},
        // The box holds three characters: 1234 is 123.
        {{"text 1234", "key RETURN", "text 12", "key RETURN"}, 12, 0},
        {{"text 99", "key RETURN", "text x", "key RETURN", "text 44", "key RETURN"}, 44, 1},
        {{"key BACKSPACE", "text 9", "key RETURN"}, 9, 1},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = sitzung(mit(mit(zur_liste(), f.tasten), {"snap blatt"}), {"--no-mouse"});
        EXPECT_TRUE(blatt_von(r.snap("blatt"), f.stern)) << f.stern << "\n" << r.snap("blatt").text();
        EXPECT_EQ(zvtest::beeps(r.tones), f.piepser) << f.stern;
    }
}

// J on "Zeigen ...?" shows the ecliptic chart with the star ringed in
// yellow at its place of date (x from the right ascension, y from the
// declination); a key returns to the menu, as N and ESC do at once.
TEST(SternblattSitzung, ZeigenMarksTheStarOnTheEclipticChart) {
    const Zeilen sirius = {"text 99", "key RETURN", "text 42", "key RETURN"};
    const zvtest::Result r = sitzung(mit(mit(zur_liste(), sirius), {"key j", "snap karte", "key x", "snap menue"}));
    const zvtest::Snapshot& k = r.snap("karte");
    // Sirius of date at 6 h 43 min, -16 deg 39 min: 639/720 (720 - 24 (6.7167 + 2))
    // = 453.3 and 160 + 2 16.65 = 193.3.
    const int x = 453, y = 193;
    auto gelb = [&](int mx, int my) {
        int n = 0;
        for (int yy = my - 5; yy <= my + 5; ++yy)
            for (int xx = mx - 5; xx <= mx + 5; ++xx) n += k.pixel(xx, yy) == 0xFFFF55;
        return n;
    };
    EXPECT_GE(gelb(x, y), 12);
    EXPECT_EQ(gelb(x - 21, y), 0);  // one hour east of it
    EXPECT_EQ(r.snap("menue").at(6, 19, 26), "Ausgewählte Sterne   =   A");
    for (const char* antwort : {"key n", "key ESC"}) {
        const zvtest::Result m = sitzung(mit(zur_liste(), {"text 4", "key RETURN", antwort, "snap menue"}));
        EXPECT_EQ(m.snap("menue").at(6, 19, 26), "Ausgewählte Sterne   =   A") << antwort;
    }
}

}  // namespace
