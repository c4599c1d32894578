// The planet-positions chart in scripted sessions: key S of the main menu,
// the question, both scales, the date steps and the way back to the
// starting date, clicks on and beside the buttons, printing, and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardcopy_sitzung.h"
#include "runtime/rng.h"
#include "support/golden.h"
#include "support/session.h"

namespace {

using Zeilen = std::vector<std::string>;

constexpr std::uint32_t kHellcyan = 0x55FFFF;

// The main menu for the --clock moment at the first site, key S, the answer
// (a key, or a script line), then the given lines. The printer writes to
// drucker.prn; monitor "Color" or "Mono " chooses the look.
zvtest::Result stellung(const std::string& antwort, const Zeilen& danach, bool maus = false,
                        const std::string& uhr = "2000-01-01T12:00", const std::string& monitor = "Color") {
    zvtest::Session s;
    s.clock = uhr;
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", monitor);
    s.script = {"wait 2000"};
    s.script.insert(s.script.end(), 6, "key RETURN");
    s.script.insert(s.script.end(),
                    {"snap menue", "key s", "wait 300", "snap frage",
                     antwort.size() == 1 || antwort == "ESC" ? "key " + antwort : antwort, "wait 500", "snap karte"});
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    s.args = {"--printer drucker.prn"};
    if (!maus) s.args.push_back("--no-mouse");
    return zvtest::run(s);
}

// The chart right of the menu and the information box: what the steps
// change, where no mouse pointer stands while the clicks are on the menu.
bool gleiche_karte(const zvtest::Snapshot& a, const zvtest::Snapshot& b) {
    for (int y = 0; y < 350; ++y)
        for (int x = y >= 333 ? 0 : 186; x < 640; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool gleiche_zeilen(const zvtest::Snapshot& a, const zvtest::Snapshot& b, int von, int bis) {
    for (int y = von; y <= bis; ++y)
        for (int x = 0; x < 640; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Pixels of light cyan in the sky field: the planets' letters, the orbits, the stars.
int hellcyan(const zvtest::Snapshot& s) {
    int n = 0;
    for (int y = 5; y < 329; ++y)
        for (int x = 190; x < 634; ++x) n += s.pixel(x, y) == kHellcyan;
    return n;
}

// Both scales show their picture; the question names them; M returns to
// the menu with the moment of the menu.
TEST(Planetenstellung, BothScalesAndBackToTheMenu) {
    const Zeilen zurueck = {"key m", "wait 300", "snap zurueck"};
    const zvtest::Result innen = stellung("i", zurueck);
    const zvtest::Result aussen = stellung("u", zurueck);
    EXPECT_NE(innen.snap("frage").text().find("Innere Planeten oder bis URANUS ?"), std::string::npos);
    EXPECT_NE(innen.snap("frage").text().find("I / U   [   ]"), std::string::npos);
    for (const zvtest::Result* r : {&innen, &aussen}) {
        const zvtest::Snapshot& karte = r->snap("karte");
        EXPECT_GT(hellcyan(karte), 1000);
        EXPECT_EQ(r->snap("zurueck").text(), r->snap("menue").text());
    }
    EXPECT_FALSE(gleiche_karte(innen.snap("karte"), aussen.snap("karte")));
}

// Both scales pixel for pixel against their golden pictures (menu, title,
// orbits, planets, information box), in the colour and the monochrome look.
TEST(Planetenstellung, BothScalesInBothLooksAsTheirGoldenPictures) {
    for (const zvtest::Look& look : zvtest::kLooks) {
        const zvtest::Result r =
            stellung("i", {"key m", "wait 300", "key s", "wait 300", "key u", "wait 500", "snap aussen"}, false,
                     "2000-01-01T12:00", look.monitor);
        EXPECT_TRUE(zvtest::matches_golden_png(r.snap("karte"), std::string("planet_chart/innen_") + look.name));
        EXPECT_TRUE(zvtest::matches_golden_png(r.snap("aussen"), std::string("planet_chart/aussen_") + look.name));
    }
}

// ESC at the question returns at once: the menu as before, in text mode.
TEST(Planetenstellung, EscAtTheQuestionReturnsAtOnce) {
    const zvtest::Result r = stellung("ESC", {});
    EXPECT_EQ(r.snap("karte").text(), r.snap("menue").text());
}

// "1000 Tage vor" twice moves the planets, "Ausgangsdatum" brings the
// first picture back; a step forth and back leaves no remains of the
// positions between, in both scales; wrong keys change nothing.
TEST(Planetenstellung, StepsAndTheStartingDate) {
    for (const char* antwort : {"i", "u"}) {
        SCOPED_TRACE(antwort);
        const zvtest::Result r = stellung(
            antwort, {"key 7",        "wait 300", "key 7",      "wait 300", "snap weit", "key 9",        "wait 300",
                      "snap ausgang", "key 1",    "wait 300",   "snap tag", "key 2",     "wait 300",     "snap zurueck",
                      "key 5",        "key 3",    "key 6",      "key 4",    "wait 300",  "snap hundert", "key x",
                      "key F1",       "key DOWN", "key RIGHT",  "key 0",    "key SPACE", "wait 300",     "snap falsch",
                      "key ESC",      "wait 300", "snap menue2"});
        const zvtest::Snapshot& karte = r.snap("karte");
        EXPECT_FALSE(gleiche_karte(karte, r.snap("weit")));
        EXPECT_TRUE(gleiche_karte(karte, r.snap("ausgang")));
        EXPECT_FALSE(gleiche_karte(karte, r.snap("tag")));
        EXPECT_TRUE(gleiche_karte(karte, r.snap("zurueck")));
        EXPECT_TRUE(gleiche_karte(karte, r.snap("hundert")));
        EXPECT_TRUE(gleiche_karte(karte, r.snap("falsch")));
        EXPECT_EQ(r.snap("menue2").text(), r.snap("menue").text());
    }
}

// The menu panel and the title left of the chart, with their frame line.
bool gleiches_menue(const zvtest::Snapshot& a, const zvtest::Snapshot& b) {
    for (int y = 0; y < 333; ++y)
        for (int x = 0; x < 187; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// From 24 September 2122 Pluto's arrow 150 pixels short of its point would
// stand left of the chart frame; it is drawn nearer the Earth instead, so
// the menu panel stays as on any other date through the steps.
TEST(Planetenstellung, PlutosArrowStaysOutOfTheMenuPanel) {
    const zvtest::Result r =
        stellung("u", {"key 1", "wait 300", "key 1", "wait 300", "key 1", "wait 300", "snap tage", "key m"}, false,
                 "2122-09-24T12:00");
    const zvtest::Result heute = stellung("u", {"key m"});
    EXPECT_TRUE(gleiches_menue(r.snap("karte"), heute.snap("karte")));
    EXPECT_TRUE(gleiches_menue(r.snap("tage"), heute.snap("karte")));
}

// Clicks: "I" of the question answered by a click beside it and then on
// it; in the chart beside every button (x 40 to 49) nothing, at x 50 and
// more nothing, between two buttons nothing; on "1 Tag vor" (x 20 to 35) a
// day on, after which the key 2 steps back to the first picture.
TEST(Planetenstellung, ClicksOnAndBesideTheButtons) {
    const int mitte[] = {81, 103, 125, 147, 169, 191, 213, 235, 257, 279, 301};
    Zeilen script;
    for (int y : mitte) script.push_back("clickxy 45 " + std::to_string(y));
    script.insert(
        script.end(),
        {"clickxy 40 81", "clickxy 49 301", "clickxy 50 81",  "clickxy 100 301", "clickxy 400 200", "clickxy 27 92",
         "clickxy 27 72", "wait 300",       "snap daneben",   "clickxy 35 89",   "wait 300",        "snap vor",
         "key 2",         "wait 300",       "snap zurueck",   "clickxy 20 73",   "wait 300",        "clickxy 27 103",
         "wait 300",      "snap klicks",    "clickxy 27 301", "wait 300",        "snap menue2"});
    const zvtest::Result r = stellung("click 36 15", {"click 38 15", "wait 500", "snap karte2"}, true);
    EXPECT_EQ(r.snap("karte").text(), r.snap("frage").text());
    const zvtest::Result i = stellung("i", {}, true);
    EXPECT_TRUE(gleiche_karte(r.snap("karte2"), i.snap("karte")));
    const zvtest::Result k = stellung("i", script, true);
    const zvtest::Snapshot& karte = k.snap("karte");
    EXPECT_TRUE(gleiche_karte(karte, k.snap("daneben")));
    EXPECT_FALSE(gleiche_karte(karte, k.snap("vor")));
    EXPECT_TRUE(gleiche_karte(karte, k.snap("zurueck")));
    EXPECT_TRUE(gleiche_karte(karte, k.snap("klicks")));
    EXPECT_EQ(k.snap("menue2").text(), k.snap("menue").text());
}

// P prints the chart on the printer and leaves it as it was; ESC at the
// size dialog prints nothing.
TEST(Planetenstellung, PrintsTheChart) {
    const zvtest::Result r = stellung("u", {"key p", "wait 300", "snap dialog", "key ESC", "wait 300", "snap abbruch",
                                            "key p", "wait 300", "key n", "wait 3000", "snap gedruckt", "key m"});
    EXPECT_FALSE(gleiche_karte(r.snap("karte"), r.snap("dialog")));
    EXPECT_TRUE(hardcopy_test::gleiche_ansicht(r.snap("karte"), r.snap("dialog")));
    EXPECT_TRUE(gleiche_karte(r.snap("karte"), r.snap("abbruch")));
    EXPECT_TRUE(gleiche_karte(r.snap("karte"), r.snap("gedruckt")));
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
}

// Random keys and clicks (but no print, no leaving) in both scales, with
// and without a mouse: the chart keeps taking commands, and
// "Ausgangsdatum" then shows the starting date again. (The picture may
// keep a few pixels where one body's letter was erased over another's
// image.)
TEST(Planetenstellung, RandomKeysAndClicksThenTheStartingDate) {
    const char* tasten[] = {"key LEFT", "key RIGHT", "key UP",  "key DOWN",   "key F1",    "key PGUP",
                            "key PGDN", "key HOME",  "key DEL", "key RETURN", "key SPACE", "text 1",
                            "text 2",   "text 3",    "text 4",  "text 5",     "text 6",    "text 7",
                            "text 8",   "text 9",    "text 0",  "text x",     "text §",    "key CTRL-LEFT"};
    rng::randseed(1991);
    for (const char* antwort : {"i", "u"}) {
        for (bool maus : {true, false}) {
            SCOPED_TRACE(std::string(antwort) + (maus ? " mouse" : ""));
            Zeilen script;
            for (int i = 0; i < 150; ++i) {
                const int x = rng::random(640), y = rng::random(350);
                const bool verboten = x >= 20 && x <= 35 && y >= 265;  // "Ausdrucken", "Menue"
                if (maus && rng::random(3) == 0 && !verboten)
                    script.push_back("clickxy " + std::to_string(x) + " " + std::to_string(y));
                else
                    script.push_back(tasten[rng::random(std::size(tasten))]);
            }
            script.insert(script.end(), {"wait 300", "snap zufall", "key 9", "wait 300", "snap ausgang", "key m",
                                         "wait 300", "snap menue2"});
            const zvtest::Result r = stellung(antwort, script, maus);
            EXPECT_FALSE(gleiche_zeilen(r.snap("karte"), r.snap("zufall"), 333, 349));
            EXPECT_TRUE(gleiche_zeilen(r.snap("karte"), r.snap("ausgang"), 333, 349));
            EXPECT_EQ(r.snap("menue2").text(), r.snap("menue").text());
        }
    }
}

}  // namespace
