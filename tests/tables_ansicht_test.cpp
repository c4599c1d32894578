// The ephemeris charts in scripted sessions: the three questions, paging,
// printing, leaving, and what the main menu finds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/zeit.h"
#include "astro_moment.h"
#include "hardcopy_sitzung.h"
#include "platform/display.h"
#include "support/golden.h"
#include "support/session.h"
#include "tables_zeilen.h"
#include "views/tables/tabellen_aufgang.h"
#include "views/tables/tabellen_seiten.h"
#include "views/tables/tabellen_zeile.h"

namespace {

using Zeilen = std::vector<std::string>;

// The main menu at the --clock moment (Münster, zone +1), then the lines;
// monitor "Color" or "Mono " chooses the look.
zvtest::Session sitzung(const Zeilen& danach, const std::string& uhr = "2000-01-01T13:00", bool maus = false,
                        const std::string& monitor = "Color") {
    zvtest::Session s;
    s.clock = uhr;
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", monitor);
    s.args = {"--printer drucker.prn"};
    if (!maus) s.args.push_back("--no-mouse");
    s.script = {"wait 2000"};
    s.script.insert(s.script.end(), 6, "key RETURN");
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    return s;
}

// Key K and the answers, then a snapshot of the page.
Zeilen seite(const Zeilen& antworten, const std::string& name) {
    Zeilen z = {"key k"};
    for (const std::string& a : antworten) z.push_back("key " + a);
    z.insert(z.end(), {"wait 200", "snap " + name});
    return z;
}

bool gleich(const zvtest::Snapshot& a, const zvtest::Snapshot& b) { return a.rgb == b.rgb && !a.rgb.empty(); }

// A chart page is shown: the frame line under the top bar is white.
bool grafik_seite(const zvtest::Snapshot& s) { return s.pixel(300, 16) == 0xFFFFFF && s.pixel(0, 200) == 0xFFFFFF; }

TEST(TabellenAnsicht, QuestionsBeepAtWrongKeysAndAskAgain) {
    // The waits let each beep end before the next key arrives.
    Zeilen z = {"key k", "wait 100", "snap zeitr"};
    for (const char* t : {"x", "F1", "7"}) z.insert(z.end(), {std::string("key ") + t, "wait 100"});
    z.insert(z.end(), {"snap zeitr2", "key v", "wait 100", "snap darst"});
    for (const char* t : {"z", "PGDN"}) z.insert(z.end(), {std::string("key ") + t, "wait 100"});
    z.insert(z.end(), {"snap darst2", "key s", "wait 100", "snap objekt"});
    for (const char* t : {"0", "n"}) z.insert(z.end(), {std::string("key ") + t, "wait 100"});
    z.insert(z.end(), {"key m", "wait 200", "snap seite"});
    const auto r = zvtest::run(sitzung(z));
    const auto& zeitr = r.snap("zeitr");
    EXPECT_EQ(zeitr.at(22, 10, 3), " ╔═");
    EXPECT_EQ(zeitr.at(24, 11, 31), " Berechnungs - Zeitraum  :     ");
    EXPECT_EQ(zeitr.at(24, 14, 17), "   V / J      ?  ");
    EXPECT_EQ(zeitr.at(43, 14, 5), "[   ]");
    EXPECT_EQ(zeitr.attribute(43, 14), 0x3C | 0x80);  // blinking light red on cyan
    EXPECT_EQ(zeitr.attribute(24, 11), 0x3D);         // magenta on cyan
    EXPECT_EQ(zeitr.at(59, 11, 4), "║ ██");           // the shadow on the right and below
    std::string unten;
    for (int i = 0; i < 39; ++i) unten += "█";
    EXPECT_EQ(zeitr.at(24, 16, 39), unten);
    EXPECT_EQ(zeitr.attribute(24, 16) & 0x0F, 0);
    EXPECT_EQ(r.snap("zeitr2").text(), zeitr.text());
    const auto& darst = r.snap("darst");
    EXPECT_EQ(darst.at(27, 9, 25), "Gewünschte Darstellung  :");
    EXPECT_EQ(darst.at(27, 16, 29), "Kulminations-Hoehe ........ K");
    EXPECT_EQ(darst.at(25, 18, 26), "R / H / E / D / S / K  ?  ");
    EXPECT_EQ(darst.attribute(25, 18), 0x3F);
    EXPECT_EQ(r.snap("darst2").text(), darst.text());
    const auto& objekt = r.snap("objekt");
    EXPECT_EQ(objekt.at(31, 7, 18), "Gewünschtes Objekt");
    EXPECT_EQ(objekt.at(31, 18, 21), "Mond .............. M");
    EXPECT_EQ(objekt.at(31, 20, 17), "1 ... 9 / M      ");
    EXPECT_EQ(objekt.at(48, 20, 5), "[   ]");
    // x, F1, 7, z, PgDn, 0, n: seven beeps; M answers.
    EXPECT_EQ(zvtest::beeps(r.tones), 7);
    EXPECT_TRUE(grafik_seite(r.snap("seite")));
}

TEST(TabellenAnsicht, OnlyVisibilityAndHeightAskForTheBody) {
    Zeilen z;
    for (const char* d : {"r", "h", "e", "d", "s", "k"}) {
        const std::string n = d;
        z.insert(z.end(), {"key k", "key j", "key " + n, "wait 200", "snap " + n});
        if (n == "s" || n == "k") z.insert(z.end(), {"key 3", "wait 200", "snap " + n + "2"});
        z.insert(z.end(), {"key ESC", "wait 100"});
    }
    const auto r = zvtest::run(sitzung(z));
    for (const char* d : {"r", "h", "e", "d"}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(grafik_seite(r.snap(d)));
        EXPECT_EQ(r.snap(d).text().find("Gewünschtes Objekt"), std::string::npos);
    }
    for (const char* d : {"s", "k"}) {
        SCOPED_TRACE(d);
        EXPECT_NE(r.snap(d).text().find("Gewünschtes Objekt"), std::string::npos);
        EXPECT_TRUE(grafik_seite(r.snap(std::string(d) + "2")));
    }
    // The letters r, h, e, d on the pages are not answers to a question: no beep.
    EXPECT_EQ(zvtest::beeps(r.tones), 0);
}

std::uint32_t rgb(int farbe) { return pc::ega_rgb(pc::kDefaultPalette[static_cast<std::size_t>(farbe)]); }

// One page of each kind, in quarter and in year steps: the pixels of the
// session's pages where the positions computed here for each row put them.
// The moment is 0 h UT, between two noons: the page starts at the noon with
// the even day number.
TEST(TabellenAnsicht, EveryPageOfAQuarterAndAYearShowsTheComputedPositions) {
    struct Seite {
        const char* name;
        Zeilen tasten;
        int von;
        std::function<bool(const zvtest::Snapshot&, int)> treffer;
    };
    auto bei = [](int farbe, const std::function<int()>& x) {
        return [farbe, x](const zvtest::Snapshot& s, int y) {
            const int px = x();
            return px >= 0 && px < s.width && s.pixel(px, y) == rgb(farbe);
        };
    };
    const Zustand& z = ZUSTAND;
    const std::vector<Seite> seiten = {
        {"venus_ra", {"r"}, 16, bei(13, [&] { return rekt_x(z.REKTASZENSION[3]); })},
        {"jupiter_ra", {"r"}, 16, bei(11, [&] { return rekt_x(z.REKTASZENSION[5]); })},
        {"mond_ra", {"r"}, 16, bei(15, [&] { return rekt_x(z.REKTASZENSION[10]) - 1; })},
        {"venus_mag", {"h"}, 16, bei(13, [&] { return hell_x(z.HELLIGKEIT[3]); })},
        {"jupiter_ae", {"e"}, 16, bei(11, [&] { return entf_x(z.ENTFERNUNG[5]); })},
        {"jupiter_min", {"d"}, 16, bei(11, [&] { return durc_x(z.HALBMESSER[5]); })},
        {"sonne_aufgang",
         {"s", "5"},
         17,
         [&](const zvtest::Snapshot& s, int y) {
             return y % 2 != 0 || s.pixel(uhrzeit_x(AUF_UNTERGANG(1).AUFGANG), y) == rgb(7);
         }},
        {"jupiter_hoehe",
         {"k", "5"},
         17,
         [&](const zvtest::Snapshot& s, int y) {
             return y % 2 == 0 || s.pixel(hoeh_x(AUF_UNTERGANG(5).KULMINATIONS_HOEHE), y) == rgb(15);
         }},
    };
    struct Zeitraum {
        const char* taste;
        real schritt;
        int tag;         // of January 2000, 1 h zone time = 0 h UT
        real erster_jd;  // the noon of the first row
    };
    for (const Zeitraum& t : {Zeitraum{"v", 0.25L, 1, 2451544}, Zeitraum{"j", 1.0L, 2, 2451546}}) {
        SCOPED_TRACE(t.taste);
        Zeilen script;
        for (const Seite& s : seiten) {
            Zeilen antworten = {t.taste};
            antworten.insert(antworten.end(), s.tasten.begin(), s.tasten.end());
            const Zeilen z1 = seite(antworten, s.name);
            script.insert(script.end(), z1.begin(), z1.end());
            script.insert(script.end(), {"key ESC", "wait 100"});
        }
        const auto r = zvtest::run(sitzung(script, "2000-01-0" + std::to_string(t.tag) + "T01:00"));
        astro_test::moment(2000, 1, t.tag, 1.00L, 1, 52.00L, -7.36L);
        const real jd = round_even_r(ZUSTAND.JUL_DATUM);
        EXPECT_EQ(jd, t.erster_jd);
        const tables_test::Seitenlauf lauf{jd, jd, t.schritt};
        for (const Seite& s : seiten) {
            SCOPED_TRACE(s.name);
            const zvtest::Snapshot& bild = r.snap(s.name);
            EXPECT_GT(tables_test::anteil(lauf, s.von, [&](int y) { return s.treffer(bild, y); }), 0.8);
        }
        // The dated lines: each row's label is the day of its positions (the
        // first row's the noon before the moment, 31 December, or 2 January),
        // each row one step on; row 16 lies under the frame line.
        std::vector<int> erwartet, gefunden;
        int letzter = 0;
        for (int y = 16; y <= 347; ++y) {
            const int tag = datum_aus_tagesnummer(jd + (y - 16) * t.schritt).tag;
            const bool datiert = t.schritt == 1.0L ? tag == 1 : (tag % 5 == 1 && tag != 31 && tag != letzter);
            if (datiert) letzter = tag;
            if (datiert && y > 16) erwartet.push_back(y);
            int grau = 0;
            for (int x = 51; x <= 530; ++x) grau += r.snap("venus_ra").pixel(x, y) == rgb(8);
            if (grau > 400) gefunden.push_back(y);
        }
        EXPECT_EQ(gefunden, erwartet);
        EXPECT_EQ(erwartet.size(), t.schritt == 1.0L ? 10u : 17u);
        // A day later the Moon is elsewhere on every row.
        const tables_test::Seitenlauf spaeter{jd + 1, jd + 1, t.schritt};
        EXPECT_LT(tables_test::anteil(spaeter, 16, [&](int y) { return seiten[2].treffer(r.snap("mond_ra"), y); }),
                  0.2);
    }
}

// Every page type pixel for pixel against its golden picture (frame, title,
// date lines, marks, panels), in quarter steps, and the right ascension also
// in year steps, in the colour and the monochrome look.
TEST(TabellenAnsicht, EveryPageTypeInBothLooksAsItsGoldenPicture) {
    struct Seite {
        const char* name;
        Zeilen antworten;
    };
    const Seite seiten[] = {
        {"rekt_v", {"v", "r"}},      {"hell_v", {"v", "h"}},      {"entf_v", {"v", "e"}}, {"durc_v", {"v", "d"}},
        {"aufg_v", {"v", "s", "5"}}, {"hoeh_v", {"v", "k", "m"}}, {"rekt_j", {"j", "r"}},
    };
    for (const zvtest::Look& look : zvtest::kLooks) {
        Zeilen script;
        for (const Seite& s : seiten) {
            const Zeilen z = seite(s.antworten, s.name);
            script.insert(script.end(), z.begin(), z.end());
            script.insert(script.end(), {"key ESC", "wait 100"});
        }
        const auto r = zvtest::run(sitzung(script, "2000-01-01T13:00", false, look.monitor));
        for (const Seite& s : seiten)
            EXPECT_TRUE(zvtest::matches_golden_png(r.snap(s.name), std::string("tables/") + s.name + "_" + look.name));
    }
}

// Rows dated by the chart's rule for the labels of rows von..347 when the
// first row is day number tag: the 1st of each month in year steps, the
// 1st, 6th, ..., 26th in quarter steps (each once).
std::vector<int> datierte_zeilen(real tag, real schritt, int von) {
    std::vector<int> zeilen;
    int letzter = 0;
    for (int y = von; y <= 347; ++y) {
        const int t = datum_aus_tagesnummer(tag + (y - von) * schritt).tag;
        const bool datiert = schritt == 1.0L ? t == 1 : (t % 5 == 1 && t != 31 && t != letzter);
        if (datiert) letzter = t;
        if (datiert) zeilen.push_back(y);
    }
    return zeilen;
}

// The Moon's culmination-height page when the moment's zone date is not its
// UT date (2 March 00.30 at zone +1 is 1 March 23.30 UT) and at 0 h UT,
// where the chart starts at the noon before: each row's date line lies on a
// row whose marks are for that day, and the first row too shows the
// rounded start day's Moon, not the moment's.
TEST(TabellenAnsicht, EveryRowsLabelIsTheDayItsMarksWereComputedFor) {
    struct Fall {
        const char* uhr;
        std::int16_t jahr, monat, tag;
        real zeit;
        const char* zeitraum;
        real schritt;
        real erster_jd;  // the noon of the first row
    };
    const Fall faelle[] = {
        {"2024-03-02T00:30", 2024, 3, 2, 0.30L, "v", 0.25L, 2460371},
        {"2024-03-02T00:30", 2024, 3, 2, 0.30L, "j", 1.0L, 2460371},
        {"2000-01-01T01:00", 2000, 1, 1, 1.00L, "v", 0.25L, 2451544},
        {"2000-01-03T01:00", 2000, 1, 3, 1.00L, "j", 1.0L, 2451546},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.uhr) + " " + f.zeitraum);
        const auto r = zvtest::run(sitzung(seite({f.zeitraum, "k", "m"}, "seite"), f.uhr));
        const zvtest::Snapshot& bild = r.snap("seite");
        ASSERT_TRUE(grafik_seite(bild));
        astro_test::moment(f.jahr, f.monat, f.tag, f.zeit, 1, 52.00L, -7.36L);
        POSITIONEN_BERECHNEN();
        const int x_moment = hoeh_x(AUF_UNTERGANG(10).KULMINATIONS_HOEHE);
        const tables_test::Seitenlauf lauf{f.erster_jd, f.erster_jd, f.schritt};
        const std::vector<int> erwartet = datierte_zeilen(f.erster_jd, f.schritt, 17);
        // A first row that is dated (1 March) has its line over the mark.
        const bool erste_datiert = !erwartet.empty() && erwartet.front() == 17;
        tables_test::je_zeile(lauf, 17, [&](int y) {
            if (y != 17 || erste_datiert) return;
            const int x = hoeh_x(AUF_UNTERGANG(10).KULMINATIONS_HOEHE);
            ASSERT_NE(x, x_moment);
            EXPECT_EQ(bild.pixel(x, y), rgb(15));
            EXPECT_NE(bild.pixel(x_moment, y), rgb(15));
        });
        EXPECT_GT(tables_test::anteil(lauf, 17,
                                      [&](int y) {
                                          const int x = hoeh_x(AUF_UNTERGANG(10).KULMINATIONS_HOEHE);
                                          return y % 2 == 0 || bild.pixel(x, y) == rgb(15);
                                      }),
                  0.9);
        std::vector<int> gefunden;
        for (int y = 17; y <= 347; ++y) {
            int linie = 0;
            for (int x = 51; x <= 530; ++x) linie += bild.pixel(x, y) == rgb(7);
            if (linie > 400) gefunden.push_back(y);
        }
        EXPECT_FALSE(erwartet.empty());
        EXPECT_EQ(gefunden, erwartet);
    }
}

// At 80 degrees north the Sun is up all day in June and never up in
// December: its dotted bars cross the whole chart on every even row, or
// the rows keep only the two rise and set pixels.
TEST(TabellenAnsicht, CircumpolarSunFullWidthBarsNeverRisingSunEmptyRows) {
    struct Fall {
        const char* uhr;
        bool ganz;
    };
    for (const Fall& f : {Fall{"2000-06-01T13:00", true}, Fall{"2000-12-01T13:00", false}}) {
        SCOPED_TRACE(f.uhr);
        zvtest::Session s = sitzung({});
        s.clock = f.uhr;
        // The date as it is, then a site of its own: 80 N, 0 E, zone +1.
        s.script = {"wait 2000",  "key RETURN", "key RETURN", "key RETURN", "key RETURN", "key n",    "text 80",
                    "key RETURN", "text 0",     "key RETURN", "text 1",     "key RETURN", "wait 100", "snap menue"};
        const Zeilen z = seite({"v", "s", "1"}, "seite");
        s.script.insert(s.script.end(), z.begin(), z.end());
        const auto r = zvtest::run(s);
        const zvtest::Snapshot& bild = r.snap("seite");
        EXPECT_TRUE(grafik_seite(bild));
        EXPECT_NE(r.snap("menue").text().find("80.00°  Nord"), std::string::npos);
        for (int y = 18; y <= 346; y += 2) {
            int grau = 0;
            for (int x = 51; x < 530; ++x) grau += bild.pixel(x, y) == rgb(7);
            if (f.ganz)
                EXPECT_GT(grau, 200) << "row " << y;
            else
                EXPECT_LE(grau, 2) << "row " << y;
        }
    }
}

struct Blaettern {
    const char* name;
    const char* zeitraum;
    const char* weiter;   // the first day of the next page
    const char* zurueck;  // the first day of the page after PgDn, PgUp
};

// PgDn goes on from the day after the last row (332 rows); PgUp goes back
// 600 days from there in year steps, 160 days in quarter steps. The pages
// are the same as those started on their first day; Q and I page alike.
TEST(TabellenAnsicht, PagingForwardAndBackByKeysAndLetters) {
    const Blaettern faelle[] = {
        {"year", "j", "2000-11-28T13:00", "2000-03-05T13:00"},
        {"quarter", "v", "2000-03-24T13:00", "2000-01-07T13:00"},
    };
    for (const Blaettern& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeilen z = seite({f.zeitraum, "r"}, "erste");
        z.insert(z.end(), {"key PGDN", "wait 200", "snap weiter", "key PGUP", "wait 200", "snap zurueck", "key ESC",
                           "wait 100"});
        Zeilen b = seite({f.zeitraum, "r"}, "erste");
        b.insert(b.end(), {"key q", "wait 200", "snap weiter", "key I", "wait 200", "snap zurueck"});
        const auto tasten = zvtest::run(sitzung(z));
        const auto buchstaben = zvtest::run(sitzung(b));
        const auto weiter = zvtest::run(sitzung(seite({f.zeitraum, "r"}, "erste"), f.weiter));
        const auto zurueck = zvtest::run(sitzung(seite({f.zeitraum, "r"}, "erste"), f.zurueck));
        EXPECT_FALSE(gleich(tasten.snap("erste"), tasten.snap("weiter")));
        EXPECT_TRUE(gleich(tasten.snap("weiter"), weiter.snap("erste")));
        EXPECT_TRUE(gleich(tasten.snap("zurueck"), zurueck.snap("erste")));
        EXPECT_TRUE(gleich(buchstaben.snap("weiter"), weiter.snap("erste")));
        EXPECT_TRUE(gleich(buchstaben.snap("zurueck"), zurueck.snap("erste")));
    }
}

TEST(TabellenAnsicht, PrintingReturnsToTheSamePageAndItsWait) {
    Zeilen z = seite({"v", "s", "4"}, "vor");
    z.insert(z.end(), {"key p", "wait 200", "snap dialog", "key n", "wait 5000", "snap nach", "key p", "wait 200",
                       "key ESC", "wait 500", "snap abgebrochen", "key PGDN", "wait 200", "snap weiter"});
    const auto r = zvtest::run(sitzung(z));
    EXPECT_FALSE(gleich(r.snap("vor"), r.snap("dialog")));
    EXPECT_TRUE(gleich(r.snap("vor"), r.snap("nach")));
    EXPECT_TRUE(gleich(r.snap("vor"), r.snap("abgebrochen")));
    EXPECT_TRUE(grafik_seite(r.snap("weiter")));
    EXPECT_FALSE(gleich(r.snap("vor"), r.snap("weiter")));
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
}

TEST(TabellenAnsicht, EscDuringThePageLeavesAtOnceMenuAndSheetsUnchanged) {
    Zeilen z = {"snap menue", "key 1", "wait 300", "snap blatt", "key n", "wait 200"};
    // ESC comes with the answer: the page reads it after its first row. Had
    // the page not ended, the wait would empty the buffer and show the page.
    z.insert(z.end(), {"key k", "key j", "text r\x1b", "wait 200", "snap menue2"});
    // Paging back and forth in quarter steps, then the menu's sheet again.
    z.insert(z.end(), {"key k", "key v", "key h", "wait 200", "key PGDN", "wait 200", "key PGUP", "wait 200", "key ESC",
                       "wait 200", "snap menue3", "key 1", "wait 300", "snap blatt2", "key n", "wait 200", "key m",
                       "wait 300", "snap mond"});
    Zeilen ohne = {"key m", "wait 300", "snap mond"};
    const auto r = zvtest::run(sitzung(z));
    const auto m = zvtest::run(sitzung(ohne));
    EXPECT_EQ(r.snap("menue2").text(), r.snap("menue").text());
    EXPECT_EQ(r.snap("menue3").text(), r.snap("menue").text());
    EXPECT_EQ(r.snap("blatt2").text(), r.snap("blatt").text());
    EXPECT_EQ(r.snap("mond").text(), m.snap("mond").text());
}

TEST(TabellenAnsicht, KeysHeldDuringAPageAreSwallowedAndThePageEnds) {
    // A held key: the answer and sixty repeats of keys in the buffer at once.
    Zeilen z = {"key k",    "key j",      "text e" + std::string(40, 'a') + std::string(20, 'Q'),
                "wait 200", "snap seite", "key ESC",
                "wait 200", "snap menue"};
    const auto r = zvtest::run(sitzung(z));
    const auto& s = r.snap("seite");
    EXPECT_TRUE(grafik_seite(s));
    // The paging panel is up: the page is waiting.
    EXPECT_NE(s.pixel(10, 300), s.pixel(10, 200));
    EXPECT_NE(r.snap("menue").text().find("Astronomischer Kalender"), std::string::npos);
    EXPECT_EQ(r.exit_code, 3);
}

TEST(TabellenAnsicht, ClicksAnswerOnTheirRegionsAndBeepBeside) {
    Zeilen z = {"key k",           "wait 100",       "click 5 5",   "wait 100",    "click 60 14",    "wait 100",
                "snap zeitr",      "click 26 14",    "wait 100",    "click 70 20", "wait 100",       "click 58 11",
                "wait 100",        "snap darst",     "click 40 15", "wait 100",    "click 60 5",     "wait 100",
                "click 53 19",     "wait 100",       "snap objekt", "click 35 13", "wait 300",       "snap seite",
                "clickxy 580 9",   "wait 300",       "snap dialog", "key n",       "wait 5000",      "snap gedruckt",
                "clickxy 200 200", "clickxy 20 340", "wait 300",    "snap weiter", "clickxy 20 300", "wait 300",
                "snap menue"};
    const auto r = zvtest::run(sitzung(z, "2000-01-01T13:00", true));
    EXPECT_NE(r.snap("zeitr").text().find("Berechnungs - Zeitraum"), std::string::npos);
    EXPECT_EQ(r.snap("zeitr").text().find("Gewünschte Darstellung"), std::string::npos);
    EXPECT_NE(r.snap("darst").text().find("Gewünschte Darstellung"), std::string::npos);
    EXPECT_EQ(r.snap("darst").text().find("Gewünschtes Objekt"), std::string::npos);
    EXPECT_NE(r.snap("objekt").text().find("Gewünschtes Objekt"), std::string::npos);
    EXPECT_TRUE(grafik_seite(r.snap("seite")));
    EXPECT_FALSE(gleich(r.snap("seite"), r.snap("dialog")));
    EXPECT_TRUE(grafik_seite(r.snap("gedruckt")));
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
    EXPECT_TRUE(grafik_seite(r.snap("weiter")));
    EXPECT_NE(r.snap("menue").text().find("Astronomischer Kalender"), std::string::npos);
    // Each click beside the answers of the three dialogs, none on the page.
    EXPECT_EQ(zvtest::beeps(r.tones), 6);
}

}  // namespace
