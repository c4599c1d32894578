// The ecliptic chart view in scripted sessions: key E of the main menu with
// its questions, the six regions, the horizon legend, and the animation
// with its steps, tracks, ways out and printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro_moment.h"
#include "hardcopy_sitzung.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/number_text.h"
#include "shell/zustand.h"
#include "support/session.h"

namespace {

using Zeilen = std::vector<std::string>;

constexpr std::uint32_t kWeiss = 0xFFFFFF;
constexpr std::uint32_t kGrau = 0xAAAAAA;   // colour 7
constexpr std::uint32_t kCyan = 0x00AAAA;   // colour 3
constexpr std::uint32_t kGruen = 0x00AA00;  // colour 2
constexpr std::uint32_t kLila = 0xAA00AA;   // colour 5

const Zeilen kBerlin = {"key RETURN", "text 9", "key RETURN"};

Zeilen eigener_ort(const std::string& breite, const std::string& laenge) {
    return {"key n", "text " + breite, "key RETURN", "text " + laenge, "key RETURN", "text 1", "key RETURN"};
}

// The input screen (the --clock moment or another year), the site, key E;
// then `vorher` (the precession answer), S for the constellation figures,
// and the given lines in the chart. The printer writes to drucker.prn.
zvtest::Result ekliptik(const Zeilen& danach, const Zeilen& ort = kBerlin, const std::string& jahr = "",
                        const Zeilen& vorher = {}, Zeilen args = {"--no-mouse"}, const std::string& monitor = "Color") {
    zvtest::Session s;
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", monitor);
    s.script = {"wait 2000"};
    if (!jahr.empty()) s.script.push_back("text " + jahr);
    s.script.insert(s.script.end(), {"key RETURN", "key RETURN", "key RETURN", "key RETURN"});
    s.script.insert(s.script.end(), ort.begin(), ort.end());
    s.script.insert(s.script.end(), {"key e", "wait 500", "snap frage"});
    s.script.insert(s.script.end(), vorher.begin(), vorher.end());
    s.script.insert(s.script.end(), {"key s", "wait 500", "snap karte"});
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    args.push_back("--printer drucker.prn");
    s.args = args;
    return zvtest::run(s);
}

// Pixels of text drawn at (x, y) centred in the default font in colour 15,
// here, that differ from the snapshot's white pixels.
int text_abweichungen(const zvtest::Snapshot& s, int x, int y, const std::string& text) {
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setcolor(15);
    gr::outtextxy(x, y, text);
    const int breite = gr::textwidth(text);
    int falsch = 0;
    for (int py = y - 4; py <= y + 3; ++py)
        for (int px = x - breite / 2; px <= x + breite / 2; ++px)
            falsch += (pc::display().pages[0][py][px] == 15) != (s.pixel(px, py) == kWeiss);
    return falsch;
}

int zaehlen(const zvtest::Snapshot& s, int x1, int y1, int x2, int y2, std::uint32_t farbe) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == farbe;
    return n;
}

// The moment of the sessions at Berlin, with its positions.
void berlin_2000() {
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_BERECHNEN();
}

struct Punkt {
    int x, y;
};

Punkt projiziert(real alpha, real delta, real r, int z, real s) {
    const real k = 639.0L / 720;
    return {static_cast<int>(std::lrint(k * (std::lrint(720 * r) - 24 * z * (alpha + 2)))),
            static_cast<int>(std::lrint(160 - 2 * s * delta))};
}

// The date written by the animation, "dd. mm. yyyy" as the box shows it.
std::string datum_text(real tagesnummer) {
    const Kalenderdatum d = datum_aus_tagesnummer(tagesnummer);
    return fmt_int(d.tag, 2) + "." + fmt_int(d.monat, 3) + "." + fmt_int(d.jahr, 5);
}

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
