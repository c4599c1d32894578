// The planetarium in scripted sessions: the mode and parameter dialogs with
// their defaults and refusals, and the pictures of both projections, each
// compared with the same picture drawn here from the same moment and site.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../tests/astro_moment.h"
#include "astro/planeten.h"
#include "hardcopy_sitzung.h"
#include "output/grafik_eingabe.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/number_text.h"
#include "shell/zustand.h"
#include "sky/planetarium_bild.h"
#include "sky/planetarium_projektion.h"
#include "sky/sterne.h"
#include "support/session.h"

namespace {

constexpr real kGradZuRad = 0.0174532925L;

struct Art {
    bool maus = false;
    std::string monitor = "Color";
    int jahr = 0;  // 0: the clock's year, 2000
};

// Past the input screen (1 January 2000, 21.00, Münster 52.00 N 7.36 E),
// main-menu key P, all stars ("7"), then the given lines.
zvtest::Session sitzung(const std::vector<std::string>& danach, const Art& art = {}) {
    zvtest::Session s;
    s.clock = "2000-01-01T21:00";
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", art.monitor);
    s.args = {"--printer drucker.prn"};
    if (!art.maus) s.args.push_back("--no-mouse");
    s.script = {"wait 2000"};
    if (art.jahr != 0) s.script.insert(s.script.end(), {"text " + std::to_string(art.jahr), "key RETURN"});
    s.script.insert(s.script.end(), art.jahr != 0 ? 5 : 6, "key RETURN");
    s.script.insert(s.script.end(), {"wait 500", "key P", "key 7"});
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    return s;
}

// The same moment here: the main menu's positions, then the planetarium's.
void moment(int jahr = 2000) {
    astro_test::moment(static_cast<std::int16_t>(jahr), 1, 1, 21.00L, 1, 52.00L, -7.36L);
    POSITIONEN_BERECHNEN();
    POSITIONEN_KARTE();
    ZUSTAND.OBJEKT_NR = 14;
}

Horizont sonne() {
    moment();
    return AEQU_HORIZONT(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1] * kGradZuRad);
}

int ganz(real x) { return std::stoi(fmt_real(x, 0, 0)); }

void katalog_laden() {
    static std::vector<STERN> saetze;
    if (saetze.empty()) {
        std::ifstream f(ZV_SOURCE_DIR "/data/STERNE.DAT", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        sterne::Lesefehler fehler;
        ASSERT_TRUE(sterne::lesen(bytes, saetze, fehler));
    }
    STERN_KATALOG = saetze.data();
}

// What a picture of the view should hold.
struct Sicht {
    unsigned char wahl = 'K';
    int massstab = 6;
    int blick_azimut = 0;   // 0: the Sun's
    int blick_hoehe = 999;  // 999: the Sun's, within -60..60
    real p = 0, q = 0;
    bool spiegeln = false;
    bool farbe = true;
};

// Draws the picture here as the view draws it.
void zeichnen(const Sicht& v) {
    const Horizont s = sonne();
    katalog_laden();
    Zustand& z = ZUSTAND;
    z.STERN_ANZAHL = 6366;
    z.GRAFIK_AKTIV = true;
    ALLE_STERNE_BERECHNEN();
    z.MONITOR_ART = v.farbe ? "Color" : "Mono ";
    z.HINTERGRUND = v.farbe ? 1 : 0;
    z.FARBE_AN = v.farbe;
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    gr::setbkcolor(z.HINTERGRUND);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    STARTBILDER_ZEICHNEN();
    gr::setbkcolor(z.HINTERGRUND);
    z.PLANETARIUM_WAHL = v.wahl;
    z.INFO_FELD = true;
    z.SPIEGELN = v.spiegeln;
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    z.MASSSTAB = static_cast<std::int16_t>(v.massstab);
    z.PIXEL_MASSSTAB = std::rint(z.X_FAKTOR * v.massstab);
    z.BLICK_AZIMUT = static_cast<std::int16_t>(v.blick_azimut ? v.blick_azimut : ganz(std::max<real>(s.azimut, 1)));
    const int hoehe = v.blick_hoehe != 999 ? v.blick_hoehe : ganz(std::clamp<real>(s.hoehe, -60, 60));
    z.HORIZONT_Y = static_cast<std::int16_t>(std::lrint(160 + z.PIXEL_MASSSTAB * hoehe));
    z.POLAR_MASSSTAB = v.p;
    z.POLAR_Y_MASSSTAB = v.q;
    z.GITTER = 'N';
    z.FIGUREN = true;
    z.TASTE = 'K';
    gr::setcolor(15);
    planetarium_bild();
}

// Pixels of the sky (between the panels, without the pointer) that differ.
int abweichungen(const zvtest::Snapshot& s, const Sicht& v) {
    zeichnen(v);
    const pc::Display& d = pc::display();
    int falsch = 0;
    for (int y = 40; y <= 290; ++y)
        for (int x = 200; x <= 500; ++x) {
            if (std::abs(x - 340) <= 12 && std::abs(y - 120) <= 10) continue;
            falsch += s.pixel(x, y) != pc::ega_rgb(d.palette[d.pages[0][y][x]]);
        }
    return falsch;
}

// An input box of five characters holding the text.
std::string kasten(const std::string& wert) { return "[" + wert + std::string(5 - wert.size(), ' ') + "]"; }

int zeile_zaehlen(const std::string& tones, const std::string& was) {
    int n = 0;
    for (std::size_t p = tones.find(was); p != std::string::npos; p = tones.find(was, p + 1)) ++n;
    return n;
}

TEST(PlanetariumDialog, ModeDialogAndTheCartesianDefaultsFromTheSun) {
    const auto r = zvtest::run(sitzung({"snap modus", "key K", "snap winkel", "key RETURN", "snap azimut",
                                        "key RETURN", "snap hoehe"}));
    const zvtest::Snapshot& m = r.snap("modus");
    EXPECT_EQ(m.at(4, 7, 28), "Gewünschte Darstellungsart :");
    EXPECT_EQ(m.at(41, 7, 24), "Sterne bis Magnitudo 7.0");
    EXPECT_EQ(m.at(4, 10, 26), "Kartesianische Koordinaten");
    EXPECT_EQ(m.at(4, 11, 27), "      (für Sternhöhe < 70°)");
    EXPECT_EQ(m.at(4, 13, 27), "oder      Polarkoordinaten ");
    EXPECT_EQ(m.at(4, 14, 27), "         (Zenit im Zentrum)");
    EXPECT_EQ(m.at(4, 16, 26), "M : zurück zum Haupt-Menue");
    EXPECT_EQ(m.at(4, 18, 25), "M / K / P    ?      [   ]");
    EXPECT_EQ(m.attribute(24, 18) & 0x8F, 0x8C) << "the blinking light red box";
    EXPECT_EQ(m.attribute(4, 10) & 0x0F, 15);
    EXPECT_EQ(m.at(49, 13, 19), " │  PLANETARIUM  │ ");
    EXPECT_EQ(m.attribute(53, 13), 0x3F);

    const zvtest::Snapshot& w = r.snap("winkel");
    EXPECT_EQ(w.at(24, 18, 5), "[ K ]");
    EXPECT_EQ(w.at(49, 13, 19), std::string(19, ' ')) << "the title box is gone";
    EXPECT_EQ(w.at(41, 10, 24), "Horizontaler Blickwinkel");
    EXPECT_EQ(w.at(47, 11, 22), "(in Grad)   =  " + kasten("120"));
    EXPECT_EQ(w.at(41, 20, 27), "Winkel zwischen 5° und 340°");

    const Horizont s = sonne();
    const zvtest::Snapshot& a = r.snap("azimut");
    EXPECT_EQ(a.at(41, 13, 13), "Blickrichtung");
    EXPECT_EQ(a.at(41, 14, 28), "         (Azimut) =  " + kasten(fmt_int(ganz(s.azimut))));
    EXPECT_EQ(a.at(41, 17, 22), "Eingabe 1 bis 360 Grad");
    EXPECT_EQ(a.at(41, 19, 26), "Ost  = 90       Süd  = 180");
    EXPECT_EQ(a.at(41, 20, 26), "West = 270      Nord = 360");

    const zvtest::Snapshot& h = r.snap("hoehe");
    const std::string hoehe = fmt_int(ganz(std::clamp<real>(s.hoehe, -60, 60)));
    EXPECT_EQ(h.at(41, 16, 28), "Blick-Höhe (Grad) =  " + kasten(hoehe));
    EXPECT_EQ(h.at(41, 17, 29), std::string(29, ' '));
    EXPECT_EQ(h.at(41, 19, 23), "Eingabe -70 bis 70 Grad");
    EXPECT_EQ(h.at(41, 20, 17), "Horizont = 0 Grad");
}

TEST(PlanetariumDialog, WrongAnswersAreAskedAgain) {
    const auto r = zvtest::run(sitzung({"key X", "key 1", "key RETURN", "snap modus", "key K",
                                        "text 4", "key RETURN", "text 340", "key RETURN", "text -5", "key RETURN",
                                        "snap winkel", "text 5", "key RETURN",
                                        "text 0", "key RETURN", "text 361", "key RETURN", "snap azimut",
                                        "text 200", "key RETURN", "text 71", "key RETURN", "text -71", "key RETURN",
                                        "snap hoehe", "text 70", "key RETURN", "wait 3000", "snap bild",
                                        "key ESC", "key P", "key D", "key ESC", "snap polar", "key A", "wait 3000",
                                        "snap polar_bild", "key ESC", "key ESC", "snap zurueck"}));
    EXPECT_EQ(r.snap("modus").at(4, 18, 25), "M / K / P    ?      [   ]");
    // X, 1 and RETURN in the mode dialog, D and ESC in the polar one.
    EXPECT_EQ(zeile_zaehlen(r.tones, " 440\n"), 5) << r.tones;
    EXPECT_EQ(r.snap("winkel").at(47, 11, 22), "(in Grad)   =  [120  ]");
    EXPECT_EQ(r.snap("azimut").at(41, 16, 10), std::string(10, ' ')) << "still asking for the azimuth";
    EXPECT_EQ(r.snap("hoehe").at(41, 16, 17), "Blick-Höhe (Grad)");
    EXPECT_EQ(r.snap("polar").at(41, 16, 24), "A / B / C  ?       [   ]");
    // ESC leaves the picture, ESC in the mode dialog the planetarium.
    EXPECT_NE(r.snap("zurueck").text().find("Ihre Auswahl"), std::string::npos);
    // Angle 5 at azimuth 200 and view altitude 70.
    EXPECT_EQ(abweichungen(r.snap("bild"), {'K', 102, 200, 70}), 0);
    EXPECT_EQ(r.exit_code, 3);
}

TEST(PlanetariumBild, FirstCartesianPictureInColourAndMonochrome) {
    for (const char* monitor : {"Color", "Mono "}) {
        SCOPED_TRACE(monitor);
        Art art;
        art.monitor = monitor;
        const auto r = zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "snap bild"}, art));
        Sicht v;
        v.farbe = art.monitor == "Color";
        EXPECT_EQ(abweichungen(r.snap("bild"), v), 0);
        EXPECT_EQ(r.snap("bild").at(41, 19, 35), "Berechnungen zu 100 % abgeschlossen");
        EXPECT_EQ(r.snap("bild").at(26, 25, 28), " ≡≡  Bitte etwas Geduld  ≡≡ ");
    }
}

TEST(PlanetariumBild, PolarRegionsAndAMirroredView) {
    const auto r = zvtest::run(sitzung({"key P", "key A", "wait 3000", "snap a", "key X", "snap a_gespiegelt",
                                        "key ESC", "key P", "key B", "wait 1000", "snap b", "key ESC", "key P",
                                        "key C", "wait 1000", "snap c"}));
    EXPECT_EQ(abweichungen(r.snap("a"), {'P', 6, 0, 999, 2.5L, 1.8L}), 0);
    EXPECT_EQ(abweichungen(r.snap("a_gespiegelt"), {'P', 6, 0, 999, 2.5L, 1.8L, true}), 0);
    EXPECT_EQ(abweichungen(r.snap("b"), {'P', 6, 0, 999, 5.0L, 3.6L}), 0);
    EXPECT_EQ(abweichungen(r.snap("c"), {'P', 6, 0, 999, 10.0L, 7.2L}), 0);
}

TEST(PlanetariumBild, ViewAnglesAndZoomSteps) {
    // 339 degrees give scale 3; zoom in 4, 5, 6, 7; out from 7 gives 6,
    // then 4 (from 6) and 3 (from 5 would; from 4 too).
    const auto r = zvtest::run(sitzung({"key K", "text 339", "key RETURN", "text 180", "key RETURN", "text 0",
                                        "key RETURN", "wait 3000", "snap k3", "key Z", "snap k4", "key PGUP",
                                        "snap k5", "key Z", "snap k6", "key Z", "snap k7", "key CTRL-Z", "snap k7aus",
                                        "key PGDN", "snap k6aus", "key CTRL-Z", "snap k4aus", "key ESC", "key K",
                                        "text 200", "key RETURN", "text 180", "key RETURN", "text 0", "key RETURN",
                                        "snap w200", "key ESC", "key K", "text 5", "key RETURN", "text 180",
                                        "key RETURN", "text 0", "key RETURN", "snap w5", "key Z", "snap w5z"}));
    const std::pair<const char*, int> faelle[] = {{"k3", 3},    {"k4", 4},    {"k5", 5},    {"k6", 6},
                                                  {"k7", 7},    {"k7aus", 6}, {"k6aus", 4}, {"k4aus", 3},
                                                  {"w200", 4},  {"w5", 102},  {"w5z", 102}};
    for (auto [name, k] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_EQ(abweichungen(r.snap(name), {'K', k, 180, 0}), 0);
    }
    // The comparison tells the scales apart.
    EXPECT_GT(abweichungen(r.snap("k5"), {'K', 4, 180, 0}), 500);
    EXPECT_GT(abweichungen(r.snap("k5"), {'K', 5, 181, 0}), 500);
}

}  // namespace
