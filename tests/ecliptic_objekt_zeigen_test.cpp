// "Zeigen ...?" J on the data sheets: the ecliptic chart without planets,
// the object ringed at its projected place and named in the date box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "katalog_datei.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "screen/bildschirm.h"
#include "state/koerper_namen.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/session.h"
#include "support/view_test.h"
#include "views/ecliptic/objekt_zeigen.h"

namespace {

using Zeilen = std::vector<std::string>;

constexpr std::uint32_t kGelb = 0xFFFF55;
constexpr std::uint32_t kWeiss = 0xFFFFFF;

// Berlin from the site list, 1 January 2000 12.00 h zone time +1; the
// sheet of the menu key, J, a snapshot, and a key back.
zvtest::Result zeigen(const std::string& taste, const Zeilen& args = {"--no-mouse"}, const Zeilen& ende = {"key x"}) {
    zvtest::Session s;
    s.script = zvtest::to_main_menu({"key " + taste, "wait 500", "key j", "wait 500", "snap karte"},
                                    {.site = zvtest::site_from_list(9)});
    s.script.insert(s.script.end(), ende.begin(), ende.end());
    s.script.insert(s.script.end(), {"wait 500", "snap danach"});
    s.args = args;
    return zvtest::run(s);
}

struct Punkt {
    int x, y;
};

// Where the marker puts body n: x = nearest(k (720 - 24 (alpha + 2))),
// y = nearest(160 - 2 delta) on the 640-pixel screen.
Punkt ort(int n) {
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_BERECHNEN();
    const real k = 639.0L / 720;
    return {static_cast<int>(std::lrint(k * (720 - 24 * (ZUSTAND.REKTASZENSION[n] + 2)))),
            static_cast<int>(std::lrint(160 - 2 * ZUSTAND.DEKLINATION[n]))};
}

int zaehlen(const zvtest::Snapshot& s, Punkt m, int r, std::uint32_t farbe) {
    int n = 0;
    for (int y = m.y - r; y <= m.y + r; ++y)
        for (int x = m.x - r; x <= m.x + r; ++x) n += s.pixel(x, y) == farbe;
    return n;
}

// The white pixels of the name as the date box of region 0 (441, 281)
// shows it, drawn here, against the snapshot.
int namens_abweichungen(const zvtest::Snapshot& s, const std::string& name) {
    zvtest::start_graphics();
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setcolor(15);
    gr::outtextxy(441 + 62, 281 + 8, name);
    int falsch = 0;
    for (int y = 284; y <= 291; ++y)
        for (int x = 444; x <= 562; ++x) falsch += (pc::display().pages[0][y][x] == 15) != (s.pixel(x, y) == kWeiss);
    return falsch;
}

using ObjektMarke = zvtest::ViewTest;

TEST_F(ObjektMarke, VenusAndMoonRingedAtTheirPlaces) {
    struct Fall {
        const char* taste;
        int nr;
    } faelle[] = {{"3", 3}, {"m", 10}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        const zvtest::Result r = zeigen(f.taste);
        const zvtest::Snapshot& s = r.snap("karte");
        const Punkt p = ort(f.nr);
        EXPECT_GE(zaehlen(s, p, 5, kGelb), 12);
        // Nothing yellow at the same place one hour of right ascension east.
        EXPECT_EQ(zaehlen(s, {p.x - 21, p.y}, 5, kGelb), 0);
        EXPECT_EQ(namens_abweichungen(s, KOERPER_NAMEN[f.nr]), 0);
        EXPECT_NE(r.snap("danach").text().find("Graphische Darstellungen"), std::string::npos);  // the main menu
    }
}

// With a mouse a click ends the picture as a key does; the sheet's
// question is not asked again.
TEST_F(ObjektMarke, ClickEndsThePicture) {
    const zvtest::Result r = zeigen("3", {}, {"clickxy 300 200"});
    EXPECT_GE(zaehlen(r.snap("karte"), ort(3), 5, kGelb), 12);
    EXPECT_NE(r.snap("danach").text().find("Graphische Darstellungen"), std::string::npos);
}

// The star of the star sheet (body 11): its position from element 11 of
// the lists, its name from STERNBLATT_NAME.
TEST_F(ObjektMarke, TableStarOfTheStarSheet) {
    const zvtest::ChildResult r =
        zvtest::run_in_child({"wait 100", "key j", "wait 300", "snap karte", "key x"}, {"--no-mouse"}, [] {
            astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
            POSITIONEN_BERECHNEN();
            DATUM_AUS_TAGESNUMMER();
            Zustand& z = ZUSTAND;
            z.MONITOR_ART = "Color";
            z.HINTERGRUND = 1;
            z.FARBE_AN = true;
            STERN_KATALOG = himmel_test::katalog_aus_datei().data();
            GRAFIK_MODUS_SETZEN();
            gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
            gr::setactivepage(1);
            STARTBILDER_ZEICHNEN();
            TEXT_MODUS();
            z.OBJEKT_NR = 11;
            z.REKTASZENSION[11] = 4.6L;  // Aldebaran, 4 h 36 min, +16 deg 30 min
            z.DEKLINATION[11] = 16.5L;
            z.STERNBLATT_NAME = "Aldebaran";
            OBJEKT_ZEIGEN();
            std::fprintf(stderr, "%d\n", z.OBJEKT_NR);
        });
    const zvtest::Snapshot s = r.snap("karte");
    // 639/720 (720 - 24 (4.6 + 2)) = 498.42; 160 - 2 16.5 = 127.
    const Punkt p{498, 127};
    EXPECT_GE(zaehlen(s, p, 5, kGelb), 12);
    EXPECT_LE(namens_abweichungen(s, "Aldebaran"), 2);  // the dotted line through the star crosses the box
    EXPECT_EQ(r.stderr_text, "99\n");
}

}  // namespace
