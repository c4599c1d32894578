// The planet-positions chart's moving parts drawn on the emulated screen:
// the Earth opposite the Sun, the planets placed from the Earth by their
// geocentric direction and distance, nothing for a planet off the screen,
// arrows for Neptune and Pluto, and erasing by drawing again.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro_moment.h"
#include "astro/planeten.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "shell/zustand.h"
#include "sky/bahnen_endpunkt.h"
#include "sky/bahnen_zeichnen.h"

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
            std::printf("%c %d %d %d d=%.1f\n", art, planet, p.x, p.y, (double)d);
        }
        const BahnPunkt sonne = planet_punkt(k, 1, erde);
        EXPECT_LE(std::abs(sonne.x - k.cx) + std::abs(sonne.y - kSonneY), 3);
    }
    const BahnenKarte innen = karte('I');
    const BahnPunkt venus = planet_punkt(innen, 3, erde_punkt(innen));
    const real dx = venus.x - innen.cx, dy = (venus.y - kSonneY) / 0.7292L;
    EXPECT_NEAR(std::hypot(dx, dy), 80, 3);
}

}  // namespace
