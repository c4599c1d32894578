// The planetarium in scripted sessions: the mode and parameter dialogs with
// their defaults and refusals, and the pictures of both projections, each
// compared with the same picture drawn here from the same moment and site.
#include "views/planetarium/planetarium.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "catalog/sterne.h"
#include "hardcopy_sitzung.h"
#include "katalog_datei.h"
#include "output/grafik_eingabe.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "support/golden.h"
#include "support/machine.h"
#include "support/session.h"
#include "views/planetarium/planetarium_bild.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

// Degrees to radians, about π/180: sonne needs it because AEQU_HORIZONT takes the declination in
// radians while ZUSTAND.DEKLINATION holds degrees.
constexpr real kGradZuRad = 0.0174532925L;

struct Art {
    bool maus = false;
    std::string monitor = "Color";
    int jahr = 0;             // 0: the clock's year, 2000
    bool menue_snap = false;  // "snap menue" before key P, "snap auswahl" after it
};

// Past the input screen (1 January 2000, 21.00, Münster 52.00 N 7.36 E),
// main-menu key P, all stars ("7"), then the given lines.
zvtest::Session sitzung(const std::vector<std::string>& danach, const Art& art = {}) {
    zvtest::Session s;
    s.clock = "2000-01-01T21:00";
    // The session brings its own ZV4.INI, so the monitor kind asked for in art reaches the program
    // through its configuration.
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", art.monitor);
    s.args = {"--printer drucker.prn"};
    if (!art.maus) s.args.push_back("--no-mouse");
    s.script = {"wait 2000"};
    if (art.jahr != 0) s.script.insert(s.script.end(), {"text " + std::to_string(art.jahr), "key RETURN"});
    // Six RETURNs pass the input screen either way: a typed year takes the first one with it and
    // leaves five, otherwise all six accept what is shown.
    s.script.insert(s.script.end(), art.jahr != 0 ? 5 : 6, "key RETURN");
    s.script.push_back("wait 500");
    // Both snapshots frame key P: the first holds the main menu with its moment, the second the
    // question about the stars that "key 7" then answers.
    if (art.menue_snap) s.script.push_back("snap menue");
    s.script.push_back("key P");
    if (art.menue_snap) s.script.push_back("snap auswahl");
    s.script.push_back("key 7");
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    return s;
}

// The same moment here: the main menu's positions, then the planetarium's.
void moment(int jahr = 2000) {
    // East longitude is negative here, so 7.36 E goes in as -7.36.
    astro_test::moment(static_cast<std::int16_t>(jahr), 1, 1, 21.00L, 1, 52.00L, -7.36L);
    POSITIONEN_BERECHNEN();
    POSITIONEN_KARTE();
    ZUSTAND.OBJEKT_NR = 14;
}

// Calls moment first, so it also puts ZUSTAND back to the start instant. Anything set in ZUSTAND
// beforehand for a comparison picture may be lost; zeichnen therefore calls it before its own
// settings.
Horizont sonne(int jahr = 2000) {
    moment(jahr);
    return AEQU_HORIZONT(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1] * kGradZuRad);
}

// Rounds by way of the decimal text, so an expected number is rounded exactly as fmt_real rounds
// it with no decimals. std::stoi skips leading blanks and throws when the text holds no number.
int ganz(real x) { return std::stoi(fmt_real(x, 0, 0)); }

// What a picture of the view should hold.
struct Sicht {
    // 'K' for the cartesian strip, 'P' for the polar view, the same letters as in the mode dialog.
    unsigned char wahl = 'K';
    // Scale 6 belongs to the dialog's default view angle of 120 degrees, so a default Sicht
    // describes the picture reached with three RETURNs.
    int massstab = 6;
    int blick_azimut = 0;   // 0: the Sun's
    int blick_hoehe = 999;  // 999: the Sun's, within -60..60
    // Polar scales across and down, for wahl 'P'. The regions use 2.5 and 1.8 for A, 5.0 and 3.6
    // for B, 10.0 and 7.2 for C; q is 0.72 times p each time.
    real p = 0, q = 0;
    bool spiegeln = false;
    bool farbe = true;
    int jahr = 2000;
    int stunden = 0;  // time steps of one hour taken
    // 'J' shows the coordinate grid, 'N' leaves it out; a letter rather than a bool because
    // ZUSTAND.GITTER is compared with 'J' too.
    unsigned char gitter = 'N';
    bool figuren = true;
};

// Draws the picture here as the view draws it.
void zeichnen(const Sicht& v) {
    // Taken before the hour steps below, so with stunden = 4 the view still points where the Sun
    // stood at the start. That matches a session in which time runs on while the view direction
    // stays.
    const Horizont s = sonne(v.jahr);
    // A failed ASSERT leaves only this function: the caller goes on and compares with whatever the
    // display holds, but the test is already marked as failed.
    ASSERT_FALSE(himmel_test::katalog_aus_datei().empty());
    STERN_KATALOG = himmel_test::katalog_aus_datei().data();
    Zustand& z = ZUSTAND;
    // One pass per hour: 1/24 day is added to the Julian date and the day number and 1 to the
    // hours, and only then are sidereal time and the chart positions derived again. The star
    // positions below depend on that sidereal time, so they must come after the loop.
    for (int i = 0; i < v.stunden; ++i) {
        z.JUL_DATUM += 1.0L / 24;
        z.TAGESNUMMER += 1.0L / 24;
        ZEITARGUMENT_AUS_JD();
        z.WELTZEIT += 1;
        STERNZEIT_BERECHNEN();
        POSITIONEN_KARTE();
    }
    // The star count for answer "7", which sitzung gives; a smaller number would leave the rest of
    // the list with old positions and the comparison would fail.
    z.STERN_ANZAHL = 6366;
    // Set before the stars are computed, because in text mode ALLE_STERNE_BERECHNEN writes its
    // percentage to the screen.
    z.GRAFIK_AKTIV = true;
    ALLE_STERNE_BERECHNEN();
    z.MONITOR_ART = v.farbe ? "Color" : "Mono ";
    z.HINTERGRUND = v.farbe ? 1 : 0;
    z.FARBE_AN = v.farbe;
    zvtest::start_graphics();
    gr::setbkcolor(z.HINTERGRUND);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    STARTBILDER_ZEICHNEN();
    // Set once more so that the picture starts on the wanted background whatever
    // STARTBILDER_ZEICHNEN leaves behind.
    gr::setbkcolor(z.HINTERGRUND);
    z.PLANETARIUM_WAHL = v.wahl;
    z.INFO_FELD = true;
    z.SPIEGELN = v.spiegeln;
    // With 639 as the largest x this is 0.8875, the same factor the command tests set by hand.
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    z.MASSSTAB = static_cast<std::int16_t>(v.massstab);
    // Whole pixels per degree of altitude: scale 6 gives 0.8875 * 6 = 5.325, so 5; scale 102 gives
    // 90.525, so 91.
    z.PIXEL_MASSSTAB = std::rint(z.X_FAKTOR * v.massstab);
    // Zero in Sicht stands for the Sun's azimuth. The lower bound of 1 keeps the result within the
    // dialog's range of 1 to 360 when the Sun stands almost due north.
    z.BLICK_AZIMUT = static_cast<std::int16_t>(v.blick_azimut ? v.blick_azimut : ganz(std::max<real>(s.azimut, 1)));
    const int hoehe = v.blick_hoehe != 999 ? v.blick_hoehe : ganz(std::clamp<real>(s.hoehe, -60, 60));
    // Looking up pushes the horizon down the screen, since y grows downwards: at scale 102 and
    // altitude 70 it lies at 160 + 91 * 70 = 6530, far below the visible rows.
    z.HORIZONT_Y = static_cast<std::int16_t>(std::lrint(160 + z.PIXEL_MASSSTAB * hoehe));
    z.POLAR_MASSSTAB = v.p;
    z.POLAR_Y_MASSSTAB = v.q;
    z.GITTER = v.gitter;
    z.FIGUREN = v.figuren;
    z.TASTE = 'K';
    gr::setcolor(15);
    planetarium_bild();
}

// Pixels of the sky (between the panels, without the pointer) that differ.
int abweichungen(const zvtest::Snapshot& s, const Sicht& v) {
    // Draws into this process's own display and overwrites ZUSTAND, so after the call both
    // describe v. A later region_abweichungen compares with this picture.
    zeichnen(v);
    const pc::Display& d = pc::display();
    int falsch = 0;
    for (int y = 40; y <= 290; ++y)
        for (int x = 200; x <= 500; ++x) {
            // The keyboard cross or the mouse arrow at the start position.
            if (x >= 326 && x <= 362 && y >= 108 && y <= 142) continue;
            // The page holds colour numbers, the snapshot finished colours. Each number goes
            // through the palette first, so a wrong palette entry counts as much as a wrong pixel.
            falsch += s.pixel(x, y) != pc::ega_rgb(d.palette[d.pages[0][y][x]]);
        }
    return falsch;
}

// An input box of five characters holding the text.
std::string kasten(const std::string& wert) { return "[" + wert + std::string(5 - wert.size(), ' ') + "]"; }

// The clock of the information lines: the zone time of the Julian date,
// also before JD 0 (1 January 4713 BC at zone +12 lies on the day before in
// UT), a moment a hundredth of a second before the hour showing that hour,
// and the sidereal time to the minute, 24.00 wrapping to 0.00. ZEIT takes
// the clock shown.
TEST(PlanetariumInfo, ClockAndSiderealTimeInHoursAndMinutes) {
    struct Fall {
        std::int16_t jahr, monat, tag;
        real zeit, zone;
        real sekunden;   // added to the Julian date, seconds
        real sternzeit;  // hours
        const char* text;
        real gezeigt;  // hours.minutes
    };
    const Fall faelle[] = {
        {-4713, 1, 1, 0.00L, 12, 0, 10.5L, "0.00h 10.30 SZ", 0.00L},
        {-4713, 1, 1, 5.30L, 12, 0, 23.99999L, "5.30h 0.00 SZ", 5.30L},
        {-4713, 1, 2, 11.59L, 12, 0, 0.01L, "11.59h 0.01 SZ", 11.59L},
        {2000, 1, 1, 21.00L, 0, -0.01L, 20.99999L, "21.00h 21.00 SZ", 21.00L},
        {2000, 1, 1, 22.00L, 1, 0, 6.25L, "22.00h 6.15 SZ", 22.00L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        astro_test::moment(f.jahr, f.monat, f.tag, f.zeit, f.zone);
        ZUSTAND.JUL_DATUM += f.sekunden / 86400;
        ZUSTAND.STERNZEIT = f.sternzeit;
        EXPECT_EQ(zeit_text(), f.text);
        EXPECT_EQ(ZUSTAND.ZEIT, f.gezeigt);
    }
}

// Calls befehl_ausfuehren directly, without a session or a screen, so each expected number follows
// from the few ZUSTAND fields set here and from the commands before it: the order of the steps
// matters.
TEST(PlanetariumBefehle, ViewDirectionAltitudeAndSwitches) {
    Zustand& z = ZUSTAND;
    z = Zustand{};
    z.X_FAKTOR = 639.0L / 720;
    z.MASSSTAB = 6;
    z.PIXEL_MASSSTAB = 5;
    z.BLICK_AZIMUT = 1;
    bool verstellt = false;
    // L from north goes on west without reduction into 1..360.
    std::vector<int> links;
    // Each press turns the view by 17 degrees at scale 6: 1, -16, -33, -50. R then takes one such
    // step back to -33.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(befehl_ausfuehren('L', verstellt));
        links.push_back(z.BLICK_AZIMUT);
    }
    EXPECT_EQ(links, (std::vector<int>{-16, -33, -50}));
    befehl_ausfuehren('R', verstellt);
    EXPECT_EQ(z.BLICK_AZIMUT, -33);
    const std::pair<unsigned char, int> richtungen[] = {{'N', 1}, {'E', 90}, {'S', 180}, {'W', 270}};
    for (auto [t, a] : richtungen) {
        befehl_ausfuehren(t, verstellt);
        EXPECT_EQ(z.BLICK_AZIMUT, a) << t;
    }
    // The horizon sits at 160 plus 5 pixels per degree of view altitude: 'a' looks up 10 degrees
    // (210), 'e' 50 (410), 'f' down 10 (110), 'j' down 50 (-90).
    const std::pair<unsigned char, int> hoehen[] = {{'0', 160}, {'a', 210}, {'e', 410}, {'f', 110}, {'j', -90}};
    for (auto [t, y] : hoehen) {
        befehl_ausfuehren(t, verstellt);
        EXPECT_EQ(z.HORIZONT_Y, y) << t;
    }
    // O and U move from the current place, here the -90 left by 'j'. O adds 45 and U takes off 55,
    // so one of each does not lead back to the start.
    befehl_ausfuehren('O', verstellt);
    EXPECT_EQ(z.HORIZONT_Y, -45);
    befehl_ausfuehren('U', verstellt);
    EXPECT_EQ(z.HORIZONT_Y, -100);
    // Switching the grid or the figures on keeps the picture.
    z.OHNE_LOESCHEN = false;
    befehl_ausfuehren('K', verstellt);
    EXPECT_EQ(z.GITTER, 'J');
    EXPECT_TRUE(z.OHNE_LOESCHEN);
    z.OHNE_LOESCHEN = false;
    // Taking the figures away means removing lines already drawn, so here OHNE_LOESCHEN has to
    // stay false and the picture is built anew.
    befehl_ausfuehren('B', verstellt);
    EXPECT_FALSE(z.FIGUREN);
    EXPECT_FALSE(z.OHNE_LOESCHEN);
    befehl_ausfuehren('I', verstellt);
    EXPECT_TRUE(z.INFO_FELD);
    EXPECT_TRUE(z.OHNE_LOESCHEN);
    // The pixel scale must follow the scale: 0.8875 * 7 = 6.2125, so 6.
    befehl_ausfuehren('Z', verstellt);
    EXPECT_EQ(z.MASSSTAB, 7);
    EXPECT_EQ(z.PIXEL_MASSSTAB, 6);
    // 26 is the character of Ctrl-Z and zooms out, from 7 back to 6.
    befehl_ausfuehren(26, verstellt);
    EXPECT_EQ(z.MASSSTAB, 6);
    // None of the view commands above may report a changed time through this flag; a key that is
    // no command is answered with false.
    EXPECT_FALSE(verstellt);
    EXPECT_FALSE(befehl_ausfuehren('7', verstellt));
}

// Holding L, R, O or U, or zooming in far off north, never lets the strip's
// 16-bit offset or the horizon's y wrap round: the command stops first.
TEST(PlanetariumBefehle, PanningAndZoomStopBeforeTheOffsetOverflows) {
    Zustand& z = ZUSTAND;
    z = Zustand{};
    z.X_FAKTOR = 639.0L / 720;
    bool verstellt = false;
    // Reads ZUSTAND afresh on each call, so it judges the view as the last command left it. 639 is
    // the largest x of the screen.
    const auto passt = [&] { return blick_passt(z.X_FAKTOR, z.MASSSTAB, z.BLICK_AZIMUT, 639); };
    struct Fall {
        int massstab, azimut;
        unsigned char taste;
        int grenze;  // the last view direction the command reaches
    };
    // 0.8875 * (102 * 365 - 320) = 32757, one degree further overflows.
    const Fall faelle[] = {{102, 360, 'R', 365}, {102, -300, 'L', -358}, {3, 1, 'L', -12200}, {3, 1, 'R', 12410}};
    for (const Fall& f : faelle) {
        z.MASSSTAB = static_cast<std::int16_t>(f.massstab);
        z.BLICK_AZIMUT = static_cast<std::int16_t>(f.azimut);
        // Many more presses than needed: at scale 3, with about 33 degrees a press, the way from 1
        // to 12410 takes some 380. The remaining presses show that the command stays put at its
        // limit.
        for (int i = 0; i < 2000; ++i) befehl_ausfuehren(f.taste, verstellt);
        EXPECT_TRUE(passt()) << f.taste << f.massstab;
        // The view may stop up to one step short of the limit. At scale 3 that is 33 degrees; at
        // scale 102 the integer division gives 0, so 365 and -358 must be met exactly.
        EXPECT_NEAR(z.BLICK_AZIMUT, f.grenze, 100 / f.massstab) << f.taste << f.massstab;
    }
    // Far west of north a closer view would overflow: the scale stays.
    z.MASSSTAB = 3;
    // At scale 4 the offset would be 0.8875 * (4 * -12000 - 320) = -42884, beyond 16 bits, while
    // at scale 3 it is -32234 and fits. Facing south at 180 the same command has room and goes to
    // 4.
    z.BLICK_AZIMUT = -12000;
    befehl_ausfuehren('Z', verstellt);
    EXPECT_EQ(z.MASSSTAB, 3);
    EXPECT_TRUE(passt());
    z.BLICK_AZIMUT = 180;
    befehl_ausfuehren('Z', verstellt);
    EXPECT_EQ(z.MASSSTAB, 4);
    for (auto [taste, grenze] : {std::pair{'O', 32767}, std::pair{'U', -32768}}) {
        z.HORIZONT_Y = 160;
        for (int i = 0; i < 2000; ++i) befehl_ausfuehren(taste, verstellt);
        // The last whole step must still fit into 16 bits, so the horizon may halt a little before
        // the end of the range; 55 pixels are allowed for that.
        EXPECT_LE(std::abs(grenze - z.HORIZONT_Y), 55) << taste;
    }
}

// One step of each ZEITSCHRITT forward ("*") and back ("/") from 1 January
// 2000, 21.00 CET (20.00 UT) at 7 deg 36 min east. The clock and the date
// are those of the information lines. The sidereal time moves by the step
// in sidereal hours: the local mean time, 20.30 before the step, stays on
// whole minutes, so 10 min give 10 / 0.997269566 min = 0.167123 h, 1 hour
// 1.002738 h; a whole day moves the sidereal time at 0 h UT by
// 2400.05126 / 36525 h = 0.0657098 h, 30 days by 1.971295 h.
TEST(PlanetariumBefehle, TimeSteps) {
    struct Fall {
        const char* schritt;
        unsigned char taste;
        const char* uhr;
        const char* datum;
        real weltzeit;   // hours
        real sternzeit;  // change of STERNZEIT, hours
    };
    const Fall faelle[] = {
        {"10min", '*', "21.10h", "  1.  1. 2000", 20.1666667L, 0.1671230L},
        {"10min", '/', "20.50h", "  1.  1. 2000", 19.8333333L, -0.1671230L},
        {"1Stde", '*', "22.00h", "  1.  1. 2000", 21, 1.0027379L},
        {"1Stde", '/', "20.00h", "  1.  1. 2000", 19, -1.0027379L},
        {"1_Tag", '*', "21.00h", "  2.  1. 2000", 20, 0.0657098L},
        {"1_Tag", '/', "21.00h", " 31. 12. 1999", 20, -0.0657098L},
        {"1Mont", '*', "21.00h", " 31.  1. 2000", 20, 1.9712946L},
        {"1Mont", '/', "21.00h", "  2. 12. 1999", 20, -1.9712946L},
    };
    ASSERT_FALSE(himmel_test::katalog_aus_datei().empty());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.schritt) + " " + static_cast<char>(f.taste));
        moment();
        Zustand& z = ZUSTAND;
        STERN_KATALOG = himmel_test::katalog_aus_datei().data();
        z.STERN_ANZAHL = 450;
        zvtest::start_graphics();
        STARTBILDER_ZEICHNEN();
        z.ZEITSCHRITT = f.schritt;
        const real sternzeit = z.STERNZEIT;
        bool verstellt = false;
        EXPECT_TRUE(befehl_ausfuehren(f.taste, verstellt));
        EXPECT_TRUE(verstellt);
        EXPECT_EQ(zeit_text().substr(0, 6), f.uhr);
        EXPECT_EQ(datum_text(), f.datum);
        EXPECT_NEAR(z.WELTZEIT, f.weltzeit, 1e-6L);
        EXPECT_NEAR(z.STERNZEIT - sternzeit, f.sternzeit, 1e-6L);
    }
}

TEST(PlanetariumDialog, ModeDialogAndTheCartesianDefaultsFromTheSun) {
    const auto r = zvtest::run(
        sitzung({"snap modus", "key K", "snap winkel", "key RETURN", "snap azimut", "key RETURN", "snap hoehe"}));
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
    const auto r = zvtest::run(
        sitzung({"key X",     "key 1",      "key RETURN",      "snap modus", "key K",       "text 4",      "key RETURN",
                 "text 340",  "key RETURN", "text -5",         "key RETURN", "snap winkel", "text 5",      "key RETURN",
                 "text 0",    "key RETURN", "text 361",        "key RETURN", "snap azimut", "text 200",    "key RETURN",
                 "text 71",   "key RETURN", "text -71",        "key RETURN", "snap hoehe",  "text 70",     "key RETURN",
                 "wait 3000", "snap bild",  "key ESC",         "key P",      "key D",       "key ESC",     "snap polar",
                 "key A",     "wait 3000",  "snap polar_bild", "key ESC",    "key ESC",     "snap zurueck"}));
    EXPECT_EQ(r.snap("modus").at(4, 18, 25), "M / K / P    ?      [   ]");
    // X, 1 and RETURN in the mode dialog, D and ESC in the polar one.
    EXPECT_EQ(zvtest::beeps(r.tones), 5) << r.tones;
    EXPECT_EQ(r.snap("winkel").at(47, 11, 22), "(in Grad)   =  [120  ]");
    EXPECT_EQ(r.snap("azimut").at(41, 16, 10), std::string(10, ' ')) << "still asking for the azimuth";
    EXPECT_EQ(r.snap("hoehe").at(41, 16, 17), "Blick-Höhe (Grad)");
    EXPECT_EQ(r.snap("polar").at(44, 16, 21), "A / B / C  ?    [   ]");
    // ESC leaves the picture, ESC in the mode dialog the planetarium.
    EXPECT_NE(r.snap("zurueck").text().find("Ihre Auswahl"), std::string::npos);
    // Angle 5 at azimuth 200 and view altitude 70.
    EXPECT_EQ(abweichungen(r.snap("bild"), {'K', 102, 200, 70}), 0);
    EXPECT_EQ(r.exit_code, 3);
}

// Cursor and function keys are wrong answers: one beep each and the
// question stays, though their scan codes are the codes of P, K, M, A, B.
TEST(PlanetariumDialog, ExtendedKeysAnswerNothing) {
    for (bool mit_maus : {false, true}) {
        Art art;
        art.maus = mit_maus;
        // Each wrong key after the beep of the one before.
        std::vector<std::string> zeilen = {"key DOWN", "wait 100",   "key LEFT",   "wait 100", "key RIGHT",
                                           "wait 100", "snap modus", "key P",      "key F7",   "wait 100",
                                           "key F8",   "wait 100",   "snap polar", "key A",    "wait 3000"};
        // With a mouse the time-step dialog reads through the click reader.
        if (!mit_maus) zeilen.insert(zeilen.end(), {"key D", "key F7", "wait 100", "snap zeit", "key ESC"});
        zeilen.insert(zeilen.end(), {"key ESC", "key ESC"});
        const auto r = zvtest::run(sitzung(zeilen, art));
        EXPECT_EQ(r.snap("modus").at(4, 18, 25), "M / K / P    ?      [   ]") << mit_maus;
        EXPECT_EQ(r.snap("polar").at(44, 16, 21), "A / B / C  ?    [   ]") << mit_maus;
        EXPECT_EQ(zvtest::beeps(r.tones), mit_maus ? 5 : 6) << mit_maus << r.tones;
        EXPECT_EQ(r.exit_code, 3);
    }
}

// With a mouse every answer of the two dialogs can be clicked on its letter.
TEST(PlanetariumDialog, ClicksOnTheLettersAnswer) {
    Art maus;
    maus.maus = true;
    const auto r = zvtest::run(sitzung({"snap modus", "click 12 18", "snap polar", "click 48 16", "wait 3000", "snap b",
                                        "key ESC", "click 8 18", "snap kartesisch"},
                                       maus));
    const zvtest::Snapshot& m = r.snap("modus");
    EXPECT_EQ(m.at(12, 18, 1), "P");
    EXPECT_EQ(r.snap("polar").at(48, 16, 1), "B");
    EXPECT_EQ(r.snap("polar").at(41, 10, 28), "Abzubildende Himmelsregion :");
    EXPECT_EQ(abweichungen(r.snap("b"), {'P', 6, 0, 999, 5.0L, 3.6L}), 0);
    EXPECT_EQ(m.at(8, 18, 1), "K");
    EXPECT_EQ(r.snap("kartesisch").at(41, 10, 24), "Horizontaler Blickwinkel");
}

TEST(PlanetariumBild, FirstCartesianPictureInColourAndMonochrome) {
    for (const char* monitor : {"Color", "Mono "}) {
        SCOPED_TRACE(monitor);
        Art art;
        art.monitor = monitor;
        const auto r =
            zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "snap bild"}, art));
        Sicht v;
        v.farbe = art.monitor == "Color";
        EXPECT_EQ(abweichungen(r.snap("bild"), v), 0);
        EXPECT_EQ(r.snap("bild").at(41, 19, 35), "Berechnungen zu 100 % abgeschlossen");
        EXPECT_EQ(r.snap("bild").at(26, 25, 28), " ≡≡  Bitte etwas Geduld  ≡≡ ");
    }
}

TEST(PlanetariumBild, GridOnFiguresOffAndMirrored) {
    const auto r =
        zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "key K", "snap gitter",
                             "key K", "key B", "snap ohne_figuren", "key X", "snap gespiegelt"}));
    EXPECT_EQ(abweichungen(r.snap("gitter"), {.gitter = 'J'}), 0);
    EXPECT_EQ(abweichungen(r.snap("ohne_figuren"), {.figuren = false}), 0);
    EXPECT_EQ(abweichungen(r.snap("gespiegelt"), {.spiegeln = true, .figuren = false}), 0);
    EXPECT_GT(abweichungen(r.snap("ohne_figuren"), {}), 100) << "the figures make a difference";
}

// Pixels of the whole screen that differ between two snapshots.
int unterschied(const zvtest::Snapshot& a, const zvtest::Snapshot& b) {
    int n = 0;
    // Pixels beyond the end of the shorter snapshot are not counted: an empty snapshot compared
    // with a full one gives 0, not a difference.
    for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
}

TEST(PlanetariumBild, BothHelpPagesWithAndWithoutAMouse) {
    std::vector<zvtest::Snapshot> seite2;
    for (bool mit_maus : {false, true}) {
        SCOPED_TRACE(mit_maus);
        Art art;
        art.maus = mit_maus;
        // F1 and a cursor key end the pages; their second codes must not
        // reach the picture (LEFT's would arrive as "K", the grid).
        const auto r = zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "key F1",
                                            "snap seite1", "key F1", "snap seite2", "key LEFT", "snap zurueck", "key ?",
                                            "snap wieder1", mit_maus ? "clickxy 300 200" : "key SPACE", "snap wieder2"},
                                           art));
        EXPECT_GT(unterschied(r.snap("seite1"), r.snap("seite2")), 1000);
        EXPECT_EQ(unterschied(r.snap("seite1"), r.snap("wieder1")), 0);
        EXPECT_EQ(unterschied(r.snap("seite2"), r.snap("wieder2")), 0);
        EXPECT_EQ(abweichungen(r.snap("zurueck"), {}), 0);
        seite2.push_back(r.snap("seite2"));
    }
    EXPECT_GT(unterschied(seite2[0], seite2[1]), 100) << "the key summary depends on the mouse";
}

TEST(PlanetariumBild, PolarRegionsAndAMirroredView) {
    const auto r =
        zvtest::run(sitzung({"key P", "key A", "wait 3000", "snap a", "key X", "snap a_gespiegelt", "key ESC", "key P",
                             "key B", "wait 1000", "snap b", "key ESC", "key P", "key C", "wait 1000", "snap c"}));
    EXPECT_EQ(abweichungen(r.snap("a"), {'P', 6, 0, 999, 2.5L, 1.8L}), 0);
    EXPECT_EQ(abweichungen(r.snap("a_gespiegelt"), {'P', 6, 0, 999, 2.5L, 1.8L, true}), 0);
    EXPECT_EQ(abweichungen(r.snap("b"), {'P', 6, 0, 999, 5.0L, 3.6L}), 0);
    EXPECT_EQ(abweichungen(r.snap("c"), {'P', 6, 0, 999, 10.0L, 7.2L}), 0);
}

// Every projection pixel for pixel against its golden picture, the panels,
// scales and keyboard cross included: the first cartesian picture and the
// polar regions A, B and C, in the colour and the monochrome look.
TEST(PlanetariumBild, EveryProjectionInBothLooksAsItsGoldenPicture) {
    const char* bilder[] = {"kartesisch", "polar_a", "polar_b", "polar_c"};
    for (const zvtest::Look& look : zvtest::kLooks) {
        const auto r = zvtest::run(sitzung(
            {"key K",     "key RETURN",   "key RETURN", "key RETURN",   "wait 3000", "snap kartesisch", "key ESC",
             "key P",     "key A",        "wait 3000",  "snap polar_a", "key ESC",   "key P",           "key B",
             "wait 1000", "snap polar_b", "key ESC",    "key P",        "key C",     "wait 1000",       "snap polar_c"},
            {.monitor = look.monitor}));
        for (const char* bild : bilder)
            EXPECT_TRUE(zvtest::matches_golden_png(r.snap(bild), std::string("planetarium/") + bild + "_" + look.name));
    }
}

TEST(PlanetariumBild, ViewAnglesAndZoomSteps) {
    // 339 degrees give scale 3; zoom in 4, 5, 6, 7; out from 7 gives 6,
    // then 4 (from 6) and 3 (from 5 would; from 4 too).
    const auto r = zvtest::run(sitzung(
        {"key K",   "text 339",   "key RETURN", "text 180",   "key RETURN", "text 0",     "key RETURN", "wait 3000",
         "snap k3", "key Z",      "snap k4",    "key PGUP",   "snap k5",    "key Z",      "snap k6",    "key Z",
         "snap k7", "key CTRL-Z", "snap k7aus", "key PGDN",   "snap k6aus", "key CTRL-Z", "snap k4aus", "key ESC",
         "key K",   "text 200",   "key RETURN", "text 180",   "key RETURN", "text 0",     "key RETURN", "snap w200",
         "key ESC", "key K",      "text 5",     "key RETURN", "text 180",   "key RETURN", "text 0",     "key RETURN",
         "snap w5", "key Z",      "snap w5z"}));
    const std::pair<const char*, int> faelle[] = {{"k3", 3},   {"k4", 4},    {"k5", 5},    {"k6", 6},
                                                  {"k7", 7},   {"k7aus", 6}, {"k6aus", 4}, {"k4aus", 3},
                                                  {"w200", 4}, {"w5", 102},  {"w5z", 102}};
    for (auto [name, k] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_EQ(abweichungen(r.snap(name), {'K', k, 180, 0}), 0);
    }
    // The comparison tells the scales apart.
    EXPECT_GT(abweichungen(r.snap("k5"), {'K', 4, 180, 0}), 500);
    EXPECT_GT(abweichungen(r.snap("k5"), {'K', 5, 181, 0}), 500);
}

// The differing pixels of a region between the snapshot and the page here.
int region_abweichungen(const zvtest::Snapshot& s, int x1, int y1, int x2, int y2) {
    const pc::Display& d = pc::display();
    int falsch = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) falsch += s.pixel(x, y) != pc::ega_rgb(d.palette[d.pages[0][y][x]]);
    return falsch;
}

// The first star of the list drawn well inside the sky, away from the
// pointer's start, that is also the first record found at its place.
int stern_in_der_mitte() {
    zeichnen({});
    const STERN* s = STERN_KATALOG->NAECHSTER;
    std::vector<const STERN*> vorher;
    for (int i = 1; i <= 6366; ++i, s = s->NAECHSTER) {
        const bool mitte = s->BILD_X > 220 && s->BILD_X < 480 && s->BILD_Y > 50 && s->BILD_Y < 280 &&
                           (std::abs(s->BILD_X - 340) > 20 || std::abs(s->BILD_Y - 120) > 20);
        bool frei = true;
        for (const STERN* v : vorher)
            frei = frei && !(std::abs(v->BILD_X - s->BILD_X) < 3 && std::abs(v->BILD_Y - s->BILD_Y) < 3);
        if (mitte && frei) return i;
        vorher.push_back(s);
    }
    return 0;
}

const STERN& satz(int i) {
    // Number 0 is the anchor and 1 the first star, the counting used by stern_in_der_mitte. The
    // list must hold at least i records after the anchor, as the walk does not look for its end.
    const STERN* s = STERN_KATALOG;
    while (i-- > 0) s = s->NAECHSTER;
    return *s;
}

// The date box and the coordinate panel as the input loop fills them.
void meldung_zeichnen(const std::string& name, const std::string& koordinaten) {
    // Needs zeichnen before it: the pieces come from STARTBILDER, and the texts are centred on
    // their points only through the justification set there. Each piece replaces what stood in its
    // place, so an older message disappears.
    STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(1, 1, gr::COPY_PUT);
    STARTBILDER.INFO_SCHILD.gewaehlt().setzen(1, 14, gr::COPY_PUT);
    gr::setcolor(15);
    gr::outtextxy(63, 9, name);
    // Without coordinates the panel stays empty, as when nothing was found.
    if (!koordinaten.empty()) gr::outtextxy(93, 22, koordinaten);
}

TEST(PlanetariumBild, AStarNamedByAClickAndByReturnOnTheKeyboardCross) {
    const int i = stern_in_der_mitte();
    ASSERT_GT(i, 0);
    const STERN stern = satz(i);
    const std::string koordinaten =
        ("RA " + fmt_real(stern.REKT_HHMM / 100.0L, 5, 2) + "  Dekl " + fmt_real(stern.DEKL_GGMM / 100.0L, 5, 2))
            .substr(0, 20);
    const std::vector<std::string> bild = {"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000"};

    Art maus;
    maus.maus = true;
    std::vector<std::string> klick = bild;
    klick.push_back("clickxy " + std::to_string(stern.BILD_X) + " " + std::to_string(stern.BILD_Y + 1));
    klick.push_back("snap gefunden");
    const auto r1 = zvtest::run(sitzung(klick, maus));

    std::vector<std::string> tasten = bild;
    const int dx = stern.BILD_X - 340, dy = static_cast<int>(std::lrint((stern.BILD_Y - 120) / 3.0));
    tasten.insert(tasten.end(), static_cast<std::size_t>(std::abs(dx)), dx > 0 ? "key RIGHT" : "key LEFT");
    tasten.insert(tasten.end(), static_cast<std::size_t>(std::abs(dy)), dy > 0 ? "key DOWN" : "key UP");
    tasten.insert(tasten.end(), {"key RETURN", "snap gefunden"});
    const auto r2 = zvtest::run(sitzung(tasten));

    zeichnen({});
    meldung_zeichnen(stern.NAME, koordinaten);
    EXPECT_EQ(region_abweichungen(r1.snap("gefunden"), 1, 1, 190, 28), 0) << stern.NAME;
    EXPECT_EQ(region_abweichungen(r2.snap("gefunden"), 1, 1, 190, 28), 0) << stern.NAME;
    EXPECT_EQ(zvtest::beeps(r1.tones), 0);
}

TEST(PlanetariumBild, NothingFoundBeepsAndSaysSo) {
    zeichnen({});
    // A place of the sky with no star within two pixels.
    int x = 0, y = 0;
    for (int yy = 200; yy < 280 && !x; ++yy)
        for (int xx = 220; xx < 480 && !x; ++xx) {
            bool frei = true;
            const STERN* s = STERN_KATALOG->NAECHSTER;
            for (int i = 1; i <= 6366 && frei; ++i, s = s->NAECHSTER)
                frei = !(std::abs(s->BILD_X - xx) < 3 && std::abs(s->BILD_Y - yy) < 3);
            if (frei) x = xx, y = yy;
        }
    ASSERT_GT(x, 0);
    Art maus;
    maus.maus = true;
    const auto r = zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000",
                                        "clickxy " + std::to_string(x) + " " + std::to_string(y), "snap nichts"},
                                       maus));
    zeichnen({});
    meldung_zeichnen("Nicht gefunden", "");
    EXPECT_EQ(region_abweichungen(r.snap("nichts"), 1, 1, 190, 28), 0);
    EXPECT_EQ(zvtest::beeps(r.tones), 1);
}

// Pixels of the sky region in the trail colour (cyan).
int spur_pixel(const zvtest::Snapshot& s) {
    // Counts the exact colour over the same region as abweichungen, but without leaving out the
    // pointer's place.
    int n = 0;
    for (int y = 40; y <= 290; ++y)
        for (int x = 200; x <= 500; ++x) n += s.pixel(x, y) == 0x00AAAA;
    return n;
}

TEST(PlanetariumBild, ThreeTrailsWithOneHourStepsAndStarErasesThem) {
    const auto r = zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "key D",
                                        "snap zeitdialog", "key X", "key 1", "key B", "wait 200", "snap nach_dialog",
                                        "key +", "snap spur1", "key +", "key +", "snap spur3", "key *", "snap weg"}));
    const zvtest::Snapshot& d = r.snap("zeitdialog");
    zeichnen({});
    // The box of the time-step dialog as it should stand over the picture.
    EXPECT_EQ(r.snap("nach_dialog").at(1, 1, 1).empty(), false);
    EXPECT_EQ(abweichungen(r.snap("nach_dialog"), {}), 0) << "the picture comes back after the dialog";
    EXPECT_GT(region_abweichungen(d, 200, 150, 440, 250), 1000);
    const int eine = spur_pixel(r.snap("spur1"));
    const int drei = spur_pixel(r.snap("spur3"));
    EXPECT_GT(eine, 500);
    EXPECT_GT(drei, 2 * eine);
    EXPECT_EQ(spur_pixel(r.snap("weg")), 0);
    EXPECT_EQ(zvtest::beeps(r.tones), 2) << "X and 1 refused in the time-step dialog";
    EXPECT_EQ(abweichungen(r.snap("weg"), {.stunden = 4}), 0);
}

TEST(PlanetariumBild, BeforeNineteenHundredThePositionsArePrecessed) {
    Art art;
    art.jahr = 1850;
    const auto r =
        zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 5000", "snap bild"}, art));
    EXPECT_EQ(r.snap("bild").at(11, 25, 58), "Die Präzession wird berechnet !   Bitte etwas Geduld ... !");
    EXPECT_EQ(abweichungen(r.snap("bild"), {.jahr = 1850}), 0);
}

TEST(PlanetariumBild, LeavingAfterManyStepsGivesTheMomentBack) {
    Art art;
    art.menue_snap = true;
    const auto r = zvtest::run(
        sitzung({"key K",      "key RETURN", "key RETURN",  "key RETURN", "wait 3000", "key D",      "key C",
                 "key *",      "key *",      "key /",       "key +",      "key -",     "key D",      "key D",
                 "key *",      "key +",      "key M",       "snap modus", "key K",     "key RETURN", "key RETURN",
                 "key RETURN", "wait 3000",  "snap wieder", "key ESC",    "key ESC",   "snap menue2"},
                art));
    EXPECT_NE(r.snap("auswahl").text().find("S / 5 / 6 / 7  ?"), std::string::npos);
    for (int zeile : {22, 23}) EXPECT_EQ(r.snap("menue2").at(1, zeile, 80), r.snap("menue").at(1, zeile, 80));
    EXPECT_EQ(r.snap("modus").at(4, 18, 25), "M / K / P    ?      [   ]");
    EXPECT_EQ(abweichungen(r.snap("wieder"), {}), 0) << "the next pass shows the instant from before";
}

TEST(PlanetariumBild, PrintToTheConfiguredPrinterAndToAPictureFile) {
    const auto r =
        zvtest::run(sitzung({"key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "key P", "snap dialog",
                             "key N", "wait 2000", "snap danach", "key P", "key D", "wait 2000", "snap datei"}));
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
    EXPECT_GT(r.file("01_01_01.PCX").size(), 1000u);
    EXPECT_EQ(abweichungen(r.snap("danach"), {}), 0);
    EXPECT_EQ(abweichungen(r.snap("datei"), {}), 0);
}

// Every key and many clicks in the picture: the view stays and ESC leaves.
// The keys that open a dialog (print, time step, help) are left out: the
// dialogs take the keys after them as their answers.
TEST(PlanetariumBild, NoInputTrapsOrBreaksTheView) {
    for (bool mit_maus : {false, true}) {
        SCOPED_TRACE(mit_maus);
        std::vector<std::string> s = {"snap modus", "key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000"};
        for (char c = '!'; c <= '~'; ++c)
            if (std::string_view("MmDdPp?").find(c) == std::string_view::npos) s.push_back(std::string("key ") + c);
        for (const char* k : {"F2", "F4", "F5", "F10", "HOME", "PGUP", "PGDN", "UP", "DOWN", "LEFT", "RIGHT", "INS",
                              "TAB", "BACKSPACE", "SPACE", "RETURN", "CTRL-A", "CTRL-U", "CTRL-Z"})
            s.push_back(std::string("key ") + k);
        s.insert(s.end(), 40, "key Z");
        s.insert(s.end(), 300, "key L");
        s.insert(s.end(), 800, "key O");
        if (mit_maus)
            for (int y = 2; y < 349; y += 23)
                for (int x = 3; x < 590; x += 37)
                    if (!(y > 294 && x < 60)) s.push_back("clickxy " + std::to_string(x) + " " + std::to_string(y));
        // ESC closes a dialog left open (print, time step) or leaves the
        // picture for the mode dialog.
        s.insert(s.end(), {"wait 2000", "key ESC", "wait 2000", "snap a", "key ESC", "wait 2000", "snap b"});
        Art art;
        art.maus = mit_maus;
        const auto r = zvtest::run(sitzung(s, art));
        EXPECT_EQ(r.exit_code, 3) << r.stderr_text;
        const auto& modus = r.snap("modus").rgb;
        EXPECT_TRUE(r.snap("a").rgb == modus || r.snap("b").rgb == modus);
    }
}

}  // namespace
