// The input loop of the sky charts in scripted in-process sessions: keys
// and clicks to command letters for the ecliptic chart and both views of
// the planetarium, the keyboard cross, and the star under the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/sterne.h"
#include "input/maus.h"
#include "output/grafik_eingabe.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "runtime/rng.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/machine.h"

namespace {

// ---- The chart in the child ------------------------------------------------

struct Karte {
    bool planetarium = false;
    unsigned char wahl = 'K';
    bool info = true;
    int x = 400, y = 280;  // the pointer's start
    int anzahl = 4;        // STERN_ANZAHL
};

// Three stars where a picture drew them; the third lies beyond the records
// the present picture visits and keeps the place of an earlier drawing.
std::vector<STERN> g_sterne;

void katalog_anlegen() {
    g_sterne.assign(5, STERN{});
    g_sterne[0].NAME = "Anker";
    g_sterne[1] = {"Alpha    ", 535, -1623, 0, 330, 120};
    g_sterne[2] = {"Beta     ", 1200, 4510, 0, 100, 200};
    g_sterne[3] = {"Gamma    ", 0, 0, 0, 0, 0};  // not drawn
    g_sterne[4] = {"Delta    ", 1834, 3847, 0, 500, 60};
    for (std::size_t i = 0; i + 1 < g_sterne.size(); ++i) g_sterne[i].NAECHSTER = &g_sterne[i + 1];
    STERN_KATALOG = g_sterne.data();
    ZUSTAND.STERN_ANZAHL = 4;
}

void aufbauen(const Karte& k) {
    zvtest::start_graphics();
    Zustand& z = ZUSTAND;
    z.FARBE_AN = true;
    z.HINTERGRUND = 1;
    z.MONITOR_ART = "Color";
    z.DRUCKER_ART = "NOPrint";
    z.PLANETARIUM_AKTIV = k.planetarium;
    z.PLANETARIUM_WAHL = k.wahl;
    z.INFO_FELD = k.info;
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setactivepage(1);
    STARTBILDER_ZEICHNEN();
    gr::setactivepage(0);
    MAUS_START();
    z.MAUS_DA = MAUS_VORHANDEN;
    katalog_anlegen();
    z.STERN_ANZAHL = static_cast<std::int16_t>(k.anzahl);
    CURSOR_X = static_cast<std::int16_t>(k.x);
    CURSOR_Y = static_cast<std::int16_t>(k.y);
    DATUMS_KASTEN = {};
}

struct Mitte {
    int x, y;
};

// Which text the date box shows: the box is compared with the box image
// and each candidate drawn on the hidden page, centred at mitte. The box
// of the tests (DATUMS_KASTEN = {}) stands at (201, 201) and centres its
// text at (263, 209).
std::string kasten_text(Mitte mitte = {263, 209}) {
    const DatumsKasten& k = DATUMS_KASTEN;
    const int r = k.links + 127, u = k.oben + 13;
    std::vector<std::uint8_t> jetzt(gr::imagesize(k.links, k.oben, r, u)), probe(jetzt.size());
    gr::getimage(k.links, k.oben, r, u, jetzt.data());
    if (std::all_of(jetzt.begin() + 4, jetzt.end(), [](std::uint8_t b) { return b == 0; })) return "-";
    std::string gefunden = "?";
    gr::setactivepage(1);
    for (const char* text : {"Nicht gefunden", "Alpha    ", "Beta     ", "Gamma    ", "Delta    ", ""}) {
        STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(k.links, k.oben, gr::COPY_PUT);
        gr::outtextxy(mitte.x, mitte.y, text);
        gr::getimage(k.links, k.oben, r, u, probe.data());
        if (probe == jetzt) {
            gefunden = *text ? text : "leer";
            break;
        }
    }
    gr::cleardevice();
    gr::setactivepage(0);
    while (!gefunden.empty() && gefunden.back() == ' ') gefunden.pop_back();
    return gefunden;
}

bool gleich(int l, int o, int r, int u, const std::vector<std::uint8_t>& bild) {
    std::vector<std::uint8_t> probe(bild.size());
    gr::getimage(l, o, r, u, probe.data());
    return probe == bild;
}

// The coordinates of the star on the planetarium's info plate.
std::string schild_text() {
    const bool kart = ZUSTAND.PLANETARIUM_WAHL == 'K';
    const int l = kart ? 1 : 127, o = kart ? 14 : 1;
    std::vector<std::uint8_t> jetzt(gr::imagesize(l, o, l + 189, o + 13));
    gr::getimage(l, o, l + 189, o + 13, jetzt.data());
    std::string gefunden = "-";
    gr::setactivepage(1);
    for (const char* text : {"RA  5.35  Dekl -16.2", "RA 12.00  Dekl 45.10", "RA 18.34  Dekl 38.47", ""}) {
        STARTBILDER.INFO_SCHILD.gewaehlt().setzen(l, o, gr::COPY_PUT);
        if (kart)
            gr::outtextxy(93, 22, text);
        else
            gr::outtextxy(220, 9, text);
        if (gleich(l, o, l + 189, o + 13, jetzt)) {
            gefunden = *text ? text : "leer";
            break;
        }
    }
    gr::cleardevice();
    gr::setactivepage(0);
    return gefunden;
}

// Lit pixels outside the date box and the info plates: the keyboard cross
// when it was left on the screen.
int uebrige_pixel() {
    const DatumsKasten& k = DATUMS_KASTEN;
    int n = 0;
    for (int y = 0; y <= gr::getmaxy(); ++y)
        for (int x = 0; x <= gr::getmaxx(); ++x) {
            const bool kasten = x >= k.links && x < k.links + 128 && y >= k.oben && y < k.oben + 14;
            const bool schild = (x >= 1 && x < 191 && y >= 14 && y < 28) || (x >= 127 && x < 317 && y >= 1 && y < 15);
            if (!kasten && !schild && gr::getpixel(x, y)) ++n;
        }
    return n;
}

// Calls the loop until the script is used up; one line per call:
// TASTE, NEU_ZEICHNEN, the pointer, the date box text, the info plate
// text, pixels left beside them.
void eingaben() {
    for (;;) {
        GRAFIK_EINGABE();
        const int rest = uebrige_pixel();
        const std::string kasten = kasten_text();
        const std::string schild = ZUSTAND.PLANETARIUM_AKTIV ? schild_text() : "-";
        std::fprintf(stderr, "%d %d %d %d %s|%s|%d\n", ZUSTAND.TASTE, NEU_ZEICHNEN ? 1 : 0, CURSOR_X, CURSOR_Y,
                     kasten.c_str(), schild.c_str(), rest);
        gr::cleardevice();
    }
}

// ---- The test side -----------------------------------------------------------

struct Zeile {
    int taste, neu, x, y;
    std::string kasten = "-", schild = "-";
    int rest = 0;
    bool operator==(const Zeile&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Zeile& z) {
    return out << "{" << z.taste << " '" << static_cast<char>(z.taste) << "' neu " << z.neu << " at " << z.x << ","
               << z.y << " " << z.kasten << "|" << z.schild << "|" << z.rest << "}";
}

std::vector<Zeile> zeilen(const std::string& text) {
    std::vector<Zeile> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Zeile z{};
        char rest[200] = {};
        if (std::sscanf(line.c_str(), "%d %d %d %d %199[^\n]", &z.taste, &z.neu, &z.x, &z.y, rest) != 5) continue;
        std::string r = rest;
        const auto a = r.find('|'), b = r.rfind('|');
        z.kasten = r.substr(0, a);
        z.schild = r.substr(a + 1, b - a - 1);
        z.rest = std::stoi(r.substr(b + 1));
        out.push_back(z);
    }
    return out;
}

struct Lauf {
    std::vector<Zeile> zeilen;
    zvtest::ChildResult kind;
};

Lauf laufen(const Karte& k, std::vector<std::string> script, bool maus = true) {
    script.insert(script.begin(), "wait 100");
    std::vector<std::string> optionen;
    if (!maus) optionen.push_back("--no-mouse");
    Lauf l;
    l.kind = zvtest::run_in_child(script, optionen, [k] {
        aufbauen(k);
        eingaben();
    });
    EXPECT_EQ(l.kind.exit_code, 3) << l.kind.stderr_text;
    l.zeilen = zeilen(l.kind.stderr_text);
    return l;
}

// One step of a script and the line it gives; a step without a line (its
// TASTE 0) does not end the wait.
struct Schritt {
    std::string zeile;
    Zeile erwartet;
};

Lauf pruefen(const Karte& k, const std::vector<Schritt>& schritte, bool maus = true) {
    std::vector<std::string> script;
    std::vector<const Schritt*> mit_zeile;
    for (const Schritt& s : schritte) {
        script.push_back(s.zeile);
        if (s.erwartet.taste) mit_zeile.push_back(&s);
        // Keys typed during the beep are dropped by the next wait.
        if (s.erwartet.kasten == "Nicht gefunden") script.push_back("wait 100");
    }
    Lauf l = laufen(k, script, maus);
    EXPECT_EQ(l.zeilen.size(), mit_zeile.size()) << l.kind.stderr_text;
    for (std::size_t i = 0; i < std::min(mit_zeile.size(), l.zeilen.size()); ++i)
        EXPECT_EQ(l.zeilen[i], mit_zeile[i]->erwartet) << mit_zeile[i]->zeile;
    return l;
}

constexpr int kMaxX = 639;
const std::string kNicht = "Nicht gefunden";

// Every key of the ecliptic chart's table, the keys of its set and the
// extended keys with a mouse; keys outside the set are passed over.
TEST(GrafikEingabeEkliptik, KeysGoToTheirButtonsAndGiveTheirCommands) {
    pruefen(Karte{}, {
                         {"key 1", {'1', 1, 88, 335}},
                         {"key 2", {'2', 1, 112, 335}},
                         {"key 3", {'3', 1, 136, 335}},
                         {"key 4", {'4', 1, 160, 335}},
                         {"key 5", {'5', 1, 185, 335}},
                         {"key 0", {'0', 1, 208, 335}},
                         {"key ?", {'?', 1, kMaxX - 10, 10}},
                         {"key F1", {'?', 1, kMaxX - 10, 10}},
                         {"key m", {'7', 1, 260, 340}},
                         {"key ESC", {'7', 1, kMaxX - 25, 255}},
                         {"key F3", {'7', 1, kMaxX - 25, 255}},
                         {"key END", {'7', 1, kMaxX - 25, 255}},
                         {"key DEL", {'7', 1, kMaxX - 25, 255}},
                         // N, +, cursor keys and page keys are no commands of this chart.
                         {"key N", {}},
                         {"key +", {}},
                         {"key LEFT", {}},
                         {"key PGUP", {}},
                         {"key RETURN", {}},
                         {"key M", {'7', 1, 260, 340}},
                     });
}

// A click on a button and its key give the same command.
TEST(GrafikEingabeEkliptik, ClicksOnTheButtonsGiveTheCommandsOfTheirKeys) {
    pruefen(Karte{}, {
                         {"clickxy 136 340", {'3', 1, 136, 340}},
                         {"key 3", {'3', 1, 136, 335}},
                         {"clickxy 81 331", {'1', 1, 81, 331}},
                         {"clickxy 97 347", {'1', 1, 97, 347}},
                         {"clickxy 108 335", {'2', 1, 108, 335}},
                         {"clickxy 160 335", {'4', 1, 160, 335}},
                         {"clickxy 194 335", {'5', 1, 194, 335}},
                         {"clickxy 204 335", {'0', 1, 204, 335}},
                         {"clickxy 290 340", {'7', 1, 290, 340}},
                         {"clickxy 630 5", {'?', 1, 630, 5}},
                         // Between the buttons and beside the bar: no command, no star.
                         {"clickxy 100 335", {' ', 0, 100, 335, kNicht}},
                         {"clickxy 136 330", {' ', 0, 136, 330, kNicht}},
                     });
}

// The cartesian planetarium with its panels: every key of its set lands on
// its button or its special point and gives its command letter.
TEST(GrafikEingabePlanetarium, CartesianKeysGiveTheirCommands) {
    const Karte kart{true, 'K', true, 340, 120};
    pruefen(kart, {
                      {"key 1", {'a', 1, 211, 110}},
                      {"key 2", {'b', 1, 212, 110}},
                      {"key 3", {'c', 1, 213, 110}},
                      {"key 4", {'d', 1, 214, 110}},
                      {"key 5", {'e', 1, 215, 110}},
                      {"key 0", {'0', 1, 210, 110}},
                      {"key !", {'f', 1, 209, 110}},
                      {"key \"", {'g', 1, 208, 110}},
                      {"text §", {'h', 1, 207, 110}},
                      {"key CTRL-U", {'h', 1, 207, 110}},
                      {"key $", {'i', 1, 206, 110}},
                      {"key %", {'j', 1, 205, 110}},
                      {"key n", {'N', 1, 211, 114}},
                      {"key e", {'E', 1, 211, 111}},
                      {"key s", {'S', 1, 211, 112}},
                      {"key w", {'W', 1, 211, 113}},
                      {"key z", {'Z', 1, 400, 10}},
                      {"key CTRL-Z", {26, 1, 480, 10}},
                      {"key PGUP", {'Z', 1, 400, 10}},
                      {"key PGDN", {26, 1, 480, 10}},
                      {"key d", {'D', 1, 40, 302}},
                      {"key ?", {'?', 1, 10, 300}},
                      {"key F1", {'?', 1, 10, 300}},
                      {"key p", {'P', 1, 30, 315}},
                      {"key x", {'X', 1, kMaxX - 35, 315}},
                      {"key i", {'I', 1, kMaxX - 10, 315}},
                      {"key k", {'K', 1, kMaxX - 35, 330}},
                      {"key b", {'B', 1, kMaxX - 15, 330}},
                      {"key +", {'+', 1, 15, 330}},
                      {"key *", {'*', 1, 50, 330}},
                      {"key -", {'-', 1, 15, 340}},
                      {"key /", {'/', 1, 50, 340}},
                      {"key _", {'/', 1, 50, 340}},
                      {"key o", {'O', 1, 270, 8}},
                      {"key u", {'U', 1, 340, 8}},
                      {"key r", {'R', 1, 220, 8}},
                      {"key l", {'L', 1, 160, 8}},
                      {"key LEFT", {'L', 1, 160, 8}},
                      {"key RIGHT", {'R', 1, 220, 8}},
                      {"key UP", {'O', 1, 270, 8}},
                      {"key DOWN", {'U', 1, 340, 8}},
                      {"key m", {'7', 1, kMaxX - 25, 345}},
                      {"key ESC", {'7', 1, kMaxX - 25, 255}},
                      {"key F3", {'7', 1, kMaxX - 25, 255}},
                      // Not in the set: the wait goes on.
                      {"key A", {}},
                      {"key 7", {}},
                      {"key INS", {}},
                      {"key HOME", {}},
                      {"key RETURN", {}},
                      {"key F2", {}},
                      {"key CTRL-LEFT", {}},
                      {"key CTRL-RIGHT", {}},
                      {"key SHIFT-F1", {}},
                      {"key END", {'7', 1, kMaxX - 25, 255}},
                  });
}

// A click on each button gives the letter of its key.
TEST(GrafikEingabePlanetarium, CartesianButtonsGiveTheLettersOfTheirKeys) {
    const Karte kart{true, 'K', true, 340, 120};
    pruefen(kart, {
                      {"clickxy 620 340", {'7', 1, 620, 340}},
                      {"clickxy 15 340", {'-', 1, 15, 340}},
                      {"clickxy 45 340", {'/', 1, 45, 340}},
                      {"clickxy 1 330", {'+', 1, 1, 330}},
                      {"clickxy 31 330", {'*', 1, 31, 330}},
                      {"clickxy 600 330", {'K', 1, 600, 330}},
                      {"clickxy 625 330", {'B', 1, 625, 330}},
                      {"clickxy 600 315", {'X', 1, 600, 315}},
                      {"clickxy 620 315", {'I', 1, 620, 315}},
                      {"clickxy 30 315", {'P', 1, 30, 315}},
                      {"clickxy 10 300", {'?', 1, 10, 300}},
                      {"clickxy 30 300", {'D', 1, 30, 300}},
                      {"clickxy 150 5", {'L', 1, 150, 5}},
                      {"clickxy 200 5", {'R', 1, 200, 5}},
                      {"clickxy 300 5", {'O', 1, 300, 5}},
                      {"clickxy 350 5", {'U', 1, 350, 5}},
                      {"clickxy 400 5", {'Z', 1, 400, 5}},
                      {"clickxy 500 5", {26, 1, 500, 5}},
                      // The special points of the keys take clicks too, but redraw only by key.
                      {"clickxy 211 110", {'a', 0, 211, 110}},
                      // Between buttons.
                      {"clickxy 188 5", {' ', 0, 188, 5, kNicht, "leer"}},
                      {"clickxy 30 309", {' ', 0, 30, 309, kNicht, "leer"}},
                  });
}

TEST(GrafikEingabePlanetarium, PolarViewTakesItsOwnSetAndButtons) {
    const Karte polar{true, 'P', true, 340, 120};
    pruefen(polar, {
                       {"key 1", {}},
                       {"key n", {}},
                       {"key l", {}},
                       {"key k", {}},
                       {"key LEFT", {}},
                       {"key CTRL-Z", {}},
                       {"key z", {'Z', 1, 400, 10}},
                       {"key b", {'B', 1, kMaxX - 15, 330}},
                       {"key x", {'X', 1, kMaxX - 35, 315}},
                       {"key i", {'I', 1, kMaxX - 10, 315}},
                       {"key ?", {'?', 1, 10, 300}},
                       {"key d", {'D', 1, 40, 302}},
                       {"key p", {'P', 1, 30, 315}},
                       {"key _", {'/', 1, 50, 340}},
                       {"key +", {'+', 1, 15, 330}},
                       {"key m", {'7', 1, kMaxX - 25, 345}},
                       // The grid button and the top row belong to the cartesian view.
                       {"clickxy 600 330", {' ', 0, 600, 330, kNicht, "leer"}},
                       {"clickxy 150 5", {' ', 0, 150, 5, kNicht, "leer"}},
                       {"clickxy 625 330", {'B', 1, 625, 330}},
                   });
}

// With the panels hidden the commands that only buttons give are not
// there; ESC still leaves.
TEST(GrafikEingabePlanetarium, HiddenPanelsLeaveOnlyTheRedrawKeysAndEsc) {
    const Karte ohne{true, 'K', false, 340, 120};
    pruefen(ohne, {
                      {"key ?", {'?', 0, 10, 300}},
                      {"key m", {'7', 0, kMaxX - 25, 345}},
                      {"key p", {'P', 1, 30, 315}},
                      {"key l", {'L', 1, 160, 8}},
                      {"clickxy 15 330", {' ', 0, 15, 330, kNicht, "leer"}},
                      {"key ESC", {'7', 1, kMaxX - 25, 255}},
                  });
}

// Without a mouse the cursor keys move the keyboard cross (Ctrl by 8
// pixels), RETURN names the star under it, the other keys work as with a
// mouse.
TEST(GrafikEingabeKreuz, ReturnIdentifiesTheStarUnderTheCross) {
    const Karte kart{true, 'K', true, 340, 120};
    std::vector<Schritt> schritte;
    for (int i = 0; i < 10; ++i) schritte.push_back({"key LEFT", {}});
    schritte.push_back({"key RETURN", {' ', 0, 330, 120, "Alpha", "RA  5.35  Dekl -16.2"}});
    for (const char* k :
         {"key UP", "key CTRL-RIGHT", "key DEL", "key SHIFT-F1", "key CTRL-LEFT", "key RIGHT", "key HOME", "key F2"})
        schritte.push_back({k, {}});
    schritte.push_back({"key RETURN", {' ', 0, 331, 117, kNicht, "leer"}});
    schritte.push_back({"key DOWN", {}});
    schritte.push_back({"key RETURN", {' ', 0, 331, 120, "Alpha", "RA  5.35  Dekl -16.2"}});
    schritte.push_back({"key F1", {'?', 1, 10, 300}});
    schritte.push_back({"key PGUP", {'Z', 1, 400, 10}});
    schritte.push_back({"key PGDN", {26, 1, 480, 10}});
    schritte.push_back({"key L", {'L', 1, 160, 8}});
    schritte.push_back({"key F3", {'7', 1, kMaxX - 25, 255}});
    pruefen(kart, schritte, false);
}

TEST(GrafikEingabeKreuz, WrapsAtTheScreenEdges) {
    const Karte ecke{false, 'K', true, 9, 8};
    Lauf l = pruefen(ecke,
                     {
                         {"key LEFT", {}},
                         {"key UP", {}},
                         {"snap gewickelt", {}},
                         {"key RETURN", {' ', 0, kMaxX - 9, 341, kNicht}},
                         {"key RIGHT", {}},
                         {"key DOWN", {}},
                         {"key RETURN", {' ', 0, 9, 8, kNicht}},
                     },
                     false);
    // The cross stands at the far corner, nothing is left at the start.
    const zvtest::Snapshot s = l.kind.snap("gewickelt");
    const std::uint32_t grund = s.pixel(320, 175);
    auto hell = [&](int x0, int y0) {
        int n = 0;
        for (int y = y0 - 7; y <= y0 + 6; ++y)
            for (int x = x0 - 9; x <= x0 + 8; ++x) n += s.pixel(x, y) != grund;
        return n;
    };
    EXPECT_GT(hell(kMaxX - 9, 341), 30);  // two lines and a frame
    EXPECT_EQ(hell(9, 8), 0);
}

TEST(GrafikEingabeKreuz, WrapRulesOnEveryEdge) {
    struct Fall {
        int x, y, nach_x, nach_y;
    } faelle[] = {
        {631, 100, 9, 100},   {630, 100, 630, 100}, {8, 100, 630, 100}, {9, 100, 9, 100},  {100, 342, 100, 8},
        {100, 341, 100, 341}, {100, 7, 100, 341},   {100, 8, 100, 8},   {-5, 400, 630, 8},
    };
    zvtest::ChildResult r = zvtest::run_in_child({}, {}, [&faelle] {
        zvtest::start_graphics();
        for (const Fall& f : faelle) {
            CURSOR_X = static_cast<std::int16_t>(f.x);
            CURSOR_Y = static_cast<std::int16_t>(f.y);
            CURSOR_UMBRUCH();
            std::fprintf(stderr, "%d %d\n", CURSOR_X, CURSOR_Y);
        }
    });
    std::string erwartet;
    for (const Fall& f : faelle) erwartet += std::to_string(f.nach_x) + " " + std::to_string(f.nach_y) + "\n";
    EXPECT_EQ(r.stderr_text, erwartet);
}

// A command that does not redraw takes the cross off the screen, so the
// next wait does not save a block with the cross in it.
TEST(GrafikEingabeKreuz, NoCrossIsLeftBehindWithoutARedraw) {
    const Karte ohne{true, 'K', false, 340, 120};
    pruefen(ohne,
            {
                {"key ?", {'?', 0, 10, 300}},
                {"key LEFT", {}},
                {"key RETURN", {' ', 0, 9, 300, kNicht, "leer"}},
                {"key m", {'7', 0, kMaxX - 25, 345}},
            },
            false);
}

// The star under the pointer: within 2 pixels both ways, among the records
// the charts visit, where it was last drawn.
TEST(GrafikEingabeStern, FoundWithinTwoPixelsWhereItWasLastDrawn) {
    const Karte ekl{};
    pruefen(ekl, {
                     {"clickxy 330 120", {' ', 0, 330, 120, "Alpha"}},
                     {"clickxy 332 122", {' ', 0, 332, 122, "Alpha"}},
                     {"clickxy 328 118", {' ', 0, 328, 118, "Alpha"}},
                     {"clickxy 333 120", {' ', 0, 333, 120, kNicht}},
                     {"clickxy 330 117", {' ', 0, 330, 117, kNicht}},
                     {"clickxy 101 201", {' ', 0, 101, 201, "Beta"}},
                     // Delta was drawn by an earlier picture and has kept its place.
                     {"clickxy 500 60", {' ', 0, 500, 60, "Delta"}},
                     // Gamma was never drawn: no star in the corner.
                     {"clickxy 1 1", {' ', 0, 1, 1, kNicht}},
                 });
    // Only the records the charts visit are searched.
    Karte drei{};
    drei.anzahl = 3;
    pruefen(drei, {{"clickxy 500 60", {' ', 0, 500, 60, kNicht}}});
}

TEST(GrafikEingabeStern, PolarViewShowsTheCoordinatesOnItsPlate) {
    const Karte polar{true, 'P', true, 340, 120};
    pruefen(polar, {{"clickxy 500 60", {' ', 0, 500, 60, "Delta", "RA 18.34  Dekl 38.47"}},
                    {"clickxy 102 198", {' ', 0, 102, 198, "Beta", "RA 12.00  Dekl 45.10"}}});
}

TEST(GrafikEingabeStern, NotFoundBeepsAndAFoundStarDoesNot) {
    const Karte ekl{};
    Lauf treffer = pruefen(ekl, {{"clickxy 330 120", {' ', 0, 330, 120, "Alpha"}}});
    EXPECT_EQ(treffer.kind.file("tones.log"), "");
    Lauf daneben = pruefen(ekl, {{"clickxy 400 300", {' ', 0, 400, 300, kNicht}}});
    const std::string tones = daneben.kind.file("tones.log");
    EXPECT_NE(tones.find(" 440\n"), std::string::npos) << tones;
}

// The date box stands where the chart put it: at (441, 281) its text is
// centred at (503, 289).
TEST(GrafikEingabeStern, MessageGoesIntoTheDateBoxOfTheChart) {
    zvtest::ChildResult r = zvtest::run_in_child({"wait 100", "clickxy 5 5"}, {}, [] {
        aufbauen(Karte{});
        DATUMS_KASTEN = {441, 565, 281, 293};
        GRAFIK_EINGABE();
        std::fprintf(stderr, "%s\n", kasten_text({503, 289}).c_str());
    });
    EXPECT_EQ(r.stderr_text, "Nicht gefunden\n");
}

// "A" runs the animation with the cross taken off, then clears the screen
// for the redraw; "P" prints and does not redraw.
TEST(GrafikEingabeEkliptik, AnimationAndPrintRunInsideTheLoop) {
    for (bool maus : {true, false}) {
        SCOPED_TRACE(maus ? "mouse" : "keyboard cross");
        zvtest::ChildResult r = zvtest::run_in_child(
            {"wait 100", "key a", "key P", "wait 100", "key ESC", "clickxy 230 340", "wait 100", "key ESC"},
            maus ? std::vector<std::string>{} : std::vector<std::string>{"--no-mouse"}, [] {
                aufbauen(Karte{});
                befehl_a_animation = [] {
                    std::fprintf(stderr, "animation %d\n", uebrige_pixel());
                    gr::putpixel(3, 3, gr::WHITE);
                };
                eingaben();
            });
        const std::vector<Zeile> z = zeilen(r.stderr_text);
        EXPECT_EQ(r.stderr_text.substr(0, 12), "animation 0\n") << r.stderr_text;
        ASSERT_GE(z.size(), 2u) << r.stderr_text;
        EXPECT_EQ(z[0], (Zeile{'A', 1, 400, 280}));
        EXPECT_EQ(z[1], (Zeile{'P', 0, 224, 335}));
        if (maus) {
            ASSERT_EQ(z.size(), 3u) << r.stderr_text;
            EXPECT_EQ(z[2], (Zeile{'P', 0, 230, 340}));
        }
    }
}

// Thousands of random keys and clicks in every chart, with and without a
// mouse: every call returns with the pointer on the screen and a letter of
// its chart, and nothing breaks.
TEST(GrafikEingabeZufall, RandomKeysAndClicksAlwaysGiveACommandOfTheChart) {
    const char* tasten[] = {"key LEFT",   "key RIGHT", "key UP",  "key DOWN", "key CTRL-LEFT", "key CTRL-RIGHT",
                            "key RETURN", "key ESC",   "key F1",  "key F3",   "key PGUP",      "key PGDN",
                            "key HOME",   "key END",   "key INS", "key DEL",  "key SHIFT-F1",  "key CTRL-Z",
                            "text 1",     "text 0",    "text 5",  "text ?",   "text a",        "text m",
                            "text z",     "text +",    "text _",  "text §",   "text x",        "text k"};
    const Karte karten[] = {Karte{}, Karte{true, 'K', true, 340, 120}, Karte{true, 'P', true, 340, 120},
                            Karte{true, 'K', false, 340, 120}};
    rng::randseed(1991);
    for (const Karte& k : karten) {
        for (bool maus : {true, false}) {
            std::vector<std::string> script;
            for (int i = 0; i < 300; ++i) {
                const int x = rng::random(640), y = rng::random(350);
                const bool druckknopf = !k.planetarium && y > 330 && x > 220 && x < 244;  // no print dialog
                if (maus && rng::random(4) == 0 && !druckknopf)
                    script.push_back("clickxy " + std::to_string(x) + " " + std::to_string(y));
                else
                    script.push_back(tasten[rng::random(std::size(tasten))]);
            }
            Lauf l = laufen(k, script, maus);
            EXPECT_EQ(l.kind.stderr_text.find("runtime error"), std::string::npos) << l.kind.stderr_text;
            EXPECT_GT(l.zeilen.size(), 10u);
            for (const Zeile& z : l.zeilen) {
                EXPECT_TRUE(z.x >= 0 && z.x <= kMaxX && z.y >= 0 && z.y <= 349) << z;
                if (!maus && z.taste == ' ') {
                    EXPECT_TRUE(z.x >= 9 && z.x <= kMaxX - 9 && z.y >= 8 && z.y <= 341) << z;
                }
                EXPECT_NE(z.taste, 0) << z;
            }
        }
    }
}

}  // namespace
