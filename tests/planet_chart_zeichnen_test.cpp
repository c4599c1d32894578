// The planet-positions chart's moving parts drawn on the emulated screen:
// the Earth opposite the Sun, the planets placed from the Earth by their
// geocentric direction and distance, nothing for a planet off the screen,
// arrows for Neptune and Pluto, and erasing by drawing again.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro_moment.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/planet_chart/bahnen_endpunkt.h"
#include "views/planet_chart/bahnen_zeichnen.h"

namespace {

int pixel(int x, int y) { return pc::display().pages[0][y][x]; }

class Bahnen : public ::testing::Test {
   protected:
    void SetUp() override {
        int driver = gr::DETECT, mode = 0;
        gr::initgraph(driver, mode, "");
        gr::setgraphmode(gr::VGAMED);
        gr::graphresult();
        astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
        POSITIONEN_KARTE();
        ZUSTAND.FARBE_AN = true;
        ZUSTAND.HINTERGRUND = 1;
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
        gr::setactivepage(1);
        STARTBILDER_ZEICHNEN();
        gr::setactivepage(0);
        gr::cleardevice();
    }

    static BahnenKarte karte(unsigned char art) {
        BahnenKarte k;
        k.art = art;
        k.AE_MASSSTAB = art == 'I' ? 110 : 10;
        k.cx = 426;
        return k;
    }

    // Where body k stands from the point `von` at d pixels per unit of its
    // distance: its longitude turned a quarter on (longitude 0 up), the
    // vertical shortened by the aspect ratio.
    static void erwartet(int k, real d, BahnPunkt von, real& x, real& y) {
        int xasp, yasp;
        gr::getaspectratio(xasp, yasp);
        const real a = ZUSTAND.EKL_LAENGE[k] + std::numbers::pi_v<real> / 2;
        x = von.x + d * std::cos(a);
        y = von.y - d * xasp / yasp * std::sin(a);
    }

    // The arrow towards a point of radius r at chart angle a, 150 pixels
    // short, with its strokes and its 8 x 8 letter inside the innermost
    // frame rectangle (189, 4)-(634, 329).
    static bool pfeil_im_rahmen(const BahnenKarte& k, int a, int r, BahnPunkt p) {
        const BahnPunkt erde = erde_punkt(k);
        const int bx = p.x > k.cx ? p.x + 20 : p.x - 20;
        for (BahnPunkt q :
             {p, BAHN_ENDPUNKT(a, r - 180, erde), BAHN_ENDPUNKT(a + 2, r - 160, erde),
              BAHN_ENDPUNKT(a - 2, r - 160, erde), BahnPunkt{bx - 4, p.y - 4}, BahnPunkt{bx + 3, p.y + 3}})
            if (q.x <= 189 || q.x >= 634 || q.y <= 4 || q.y >= 329) return false;
        return true;
    }

    static int zaehlen(int x1, int y1, int x2, int y2, int farbe) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == farbe;
        return n;
    }
};

// 1 January 2000: the Earth stands one unit from the Sun opposite the
// Sun's direction, and each planet at the Earth's point plus its
// geocentric direction and distance, in both scales; seen from the Earth
// by the same rule the Sun lands on the Sun's disc, and Venus on its orbit.
TEST_F(Bahnen, EarthOppositeTheSunAndPlanetsFromTheEarth) {
    for (unsigned char art : {'I', 'U'}) {
        SCOPED_TRACE(art);
        const BahnenKarte k = karte(art);
        const BahnPunkt erde = erde_punkt(k);
        real x, y;
        erwartet(1, -k.AE_MASSSTAB, {k.cx, kSonneY}, x, y);
        EXPECT_NEAR(erde.x, x, 1.0);
        EXPECT_NEAR(erde.y, y, 1.0);
        for (int planet = art == 'I' ? 2 : 4; planet <= (art == 'I' ? 4 : 9); ++planet) {
            const BahnPunkt p = planet_punkt(k, planet, erde);
            const real d = ZUSTAND.ENTFERNUNG[planet] * k.AE_MASSSTAB;
            erwartet(planet, d, erde, x, y);
            // The angle goes in whole degrees.
            const real toleranz = 1 + d * std::numbers::pi / 360;
            EXPECT_NEAR(p.x, x, toleranz) << planet;
            EXPECT_NEAR(p.y, y, toleranz) << planet;
        }
        const BahnPunkt sonne = planet_punkt(k, 1, erde);
        EXPECT_LE(std::abs(sonne.x - k.cx) + std::abs(sonne.y - kSonneY), 3);
    }
    const BahnenKarte innen = karte('I');
    const BahnPunkt venus = planet_punkt(innen, 3, erde_punkt(innen));
    const real dx = venus.x - innen.cx, dy = (venus.y - kSonneY) / 0.7292L;
    EXPECT_NEAR(std::hypot(dx, dy), 80, 3);
}

// Mars put below the Earth with its point on the screen's last row
// (outside) gets neither letter nor disc nor orbit; one row higher it
// gets all three. Nothing else is drawn there.
TEST_F(Bahnen, PlanetOutsideTheScreenDrawsNothing) {
    BahnenKarte k = karte('I');
    const BahnPunkt erde = erde_punkt(k);
    ZUSTAND.EKL_LAENGE[4] = std::numbers::pi_v<real>;  // chart angle 270 (moved to 271): down
    for (int zeile : {349, 348}) {
        SCOPED_TRACE(zeile);
        BahnPunkt p{};
        for (int r = 150; r < 400 && p.y != zeile; ++r) {
            ZUSTAND.ENTFERNUNG[4] = r / 110.0L;
            p = planet_punkt(k, 4, erde);
        }
        ASSERT_EQ(p.y, zeile);
        ASSERT_LT(p.x, k.cx);
        gr::cleardevice();
        PLANETEN_ZEICHNEN(k);
        const bool drin = zeile < 349;
        // The letter left of the point, the disc at it, the lowest point
        // of the orbit of Mars.
        EXPECT_EQ(zaehlen(p.x - 19, 340, p.x - 11, 349, gr::LIGHTCYAN) > 4, drin);
        EXPECT_EQ(zaehlen(p.x - 4, 340, p.x + 4, 349, gr::WHITE) > 4, drin);
        int xasp, yasp;
        gr::getaspectratio(xasp, yasp);
        EXPECT_EQ(pixel(k.cx - 8, 178 + (167 * xasp + yasp / 2) / yasp) == gr::LIGHTCYAN, drin);
    }
}

// In the outer scale Neptune and Pluto are arrows with their letters,
// pointing out from the Earth 150 pixels short of their points, or 330
// when the arrow or its letter would leave the chart frame; never discs.
TEST_F(Bahnen, NeptuneAndPlutoAreArrows) {
    const BahnenKarte k = karte('U');
    for (real pluto : {ZUSTAND.ENTFERNUNG[9], 49.0L}) {
        SCOPED_TRACE(static_cast<double>(pluto));
        ZUSTAND.ENTFERNUNG[9] = pluto;
        gr::cleardevice();
        BahnenKarte zeichnen = k;
        PLANETEN_ZEICHNEN(zeichnen);
        const BahnPunkt erde = erde_punkt(k);
        for (int planet : {8, 9}) {
            const int r = static_cast<int>(std::lrint(ZUSTAND.ENTFERNUNG[planet] * 10));
            const int a = bahn_winkel(planet);
            BahnPunkt p = BAHN_ENDPUNKT(a, r - 150, erde);
            const bool kurz = pfeil_im_rahmen(k, a, r, p);
            EXPECT_EQ(kurz, planet == 8 || pluto < 40) << planet;
            if (!kurz) p = BAHN_ENDPUNKT(a, r - 330, erde);
            EXPECT_EQ(pixel(p.x, p.y), gr::LIGHTCYAN) << planet;
            EXPECT_EQ(zaehlen(p.x - 7, p.y - 7, p.x + 7, p.y + 7, gr::WHITE), 0) << planet;
            const int bx = p.x > k.cx ? p.x + 20 : p.x - 20;
            EXPECT_GT(zaehlen(bx - 4, p.y - 4, bx + 3, p.y + 3, gr::LIGHTCYAN), 4) << planet;
        }
    }
}

// Pluto and Neptune all round the Earth at several distances: drawing and
// erasing the outer scale leaves a panel left of the chart frame (colour
// 9 here) and the columns right of it untouched, and the letters and
// arrows erased in colour 0 leave no pixel of the background colour 1
// (which would print as dots).
TEST_F(Bahnen, ArrowsAndLettersStayInsideTheChartFrameAndEraseInColour0) {
    const BahnenKarte k = karte('U');
    for (real entfernung : {29.0L, 36.0L, 42.0L, 49.0L}) {
        for (int grad = 0; grad < 360; grad += 5) {
            SCOPED_TRACE(std::to_string(static_cast<double>(entfernung)) + " AU at " + std::to_string(grad));
            ZUSTAND.EKL_LAENGE[9] = grad * std::numbers::pi_v<real> / 180;
            ZUSTAND.ENTFERNUNG[9] = entfernung;
            ZUSTAND.EKL_LAENGE[8] = (grad + 180) * std::numbers::pi_v<real> / 180;
            ZUSTAND.ENTFERNUNG[8] = entfernung - 0.5L * (entfernung - 29);
            gr::cleardevice();
            gr::setcolor(9);
            for (int y = 0; y <= 333; ++y) gr::line(0, y, 184, y);
            BahnenKarte zeichnen = k;
            PLANETEN_ZEICHNEN(zeichnen);
            ASSERT_EQ(zaehlen(0, 0, 184, 333, 9), 185 * 334);
            ASSERT_EQ(zaehlen(637, 0, 639, 349, 0), 3 * 350);
            zeichnen.LOESCHEN = true;
            PLANETEN_ZEICHNEN(zeichnen);
            ASSERT_EQ(zaehlen(0, 0, 184, 333, 9), 185 * 334);
            ASSERT_EQ(zaehlen(0, 0, 639, 349, ZUSTAND.HINTERGRUND), 0);
        }
    }
}

// Drawing the same positions again with LOESCHEN takes off every image,
// letter and arrow: what stays (the orbits and the frame) is the same for
// another date; LOESCHEN is cleared. A third drawing gives the first
// picture again.
TEST_F(Bahnen, DrawingAgainErases) {
    for (unsigned char art : {'I', 'U'}) {
        SCOPED_TRACE(art);
        std::vector<std::vector<std::uint8_t>> geloescht;
        for (int monat : {1, 4}) {
            astro_test::moment(2000, static_cast<std::int16_t>(monat), 1, 12.00L, 1);
            POSITIONEN_KARTE();
            ZUSTAND.HINTERGRUND = 1;
            BahnenKarte k = karte(art);
            gr::cleardevice();
            PLANETEN_ZEICHNEN(k);
            const auto erstes = pc::display().pages[0];
            k.LOESCHEN = true;
            PLANETEN_ZEICHNEN(k);
            EXPECT_FALSE(k.LOESCHEN);
            const auto& seite = pc::display().pages[0];
            geloescht.emplace_back(&seite[0][0], &seite[0][0] + sizeof seite);
            PLANETEN_ZEICHNEN(k);
            EXPECT_TRUE(pc::display().pages[0] == erstes);
        }
        EXPECT_TRUE(geloescht[0] == geloescht[1]);
    }
}

// The chart's points are the ends of arcs from 270 degrees, and finding
// them draws on neither page.
TEST_F(Bahnen, EndPointsAreArcEndsAndDrawNothing) {
    struct Case {
        int winkel, radius;
        BahnPunkt mitte;
    };
    const Case cases[] = {{0, 110, {426, 167}}, {271, 25, {500, 80}}, {450, 96, {426, 167}}, {-45, 330, {300, 200}}};
    gr::setactivepage(1);
    gr::cleardevice();
    gr::setactivepage(0);
    for (const Case& c : cases) {
        gr::arc(c.mitte.x, c.mitte.y, 270, c.winkel, c.radius);
        gr::ArcCoords ac;
        gr::getarccoords(ac);
        gr::setactivepage(1);
        gr::cleardevice();
        gr::setactivepage(0);
        gr::cleardevice();
        const BahnPunkt p = BAHN_ENDPUNKT(c.winkel, c.radius, c.mitte);
        EXPECT_EQ(p.x, ac.xend) << c.winkel;
        EXPECT_EQ(p.y, ac.yend) << c.winkel;
        for (int seite : {0, 1})
            for (const auto& zeile : pc::display().pages[seite])
                for (std::uint8_t farbe : zeile) ASSERT_EQ(farbe, 0) << "page " << seite << ", angle " << c.winkel;
        EXPECT_EQ(pc::display().active_page, 0);
    }
}

}  // namespace
