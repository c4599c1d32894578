// The ecliptic chart drawn on the emulated screen: stars, planet marks,
// figure lines, horizon and region bar where the projection puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro_moment.h"
#include "catalog/sterne.h"
#include "katalog_datei.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "support/view_test.h"
#include "views/ecliptic/ekliptik_karte.h"
#include "views/ecliptic/ekliptik_sterne.h"

namespace {

// Catalogue position to decimal hours or degrees as the chart takes it:
// x = hhmm / 100, then int(x) + frac(x) / 0.6 (so 40 15' can land a hair
// below 40.25).
real stunden(int hhmm) {
    const real x = hhmm / 100.0L;
    return std::trunc(x) + (x - std::trunc(x)) / 0.6L;
}

struct Punkt {
    int x, y;
};

// The projection written out: x = nearest(k (X0 - 24 Z (alpha + 2))),
// y = nearest(Y0 - 2 S delta), Y0 = 160 on the 350-line screen.
Punkt erwartet(real alpha, real delta, real r, int z, real s) {
    const real k = 639.0L / 720;
    return {static_cast<int>(std::lrint(k * (std::lrint(720 * r) - 24 * z * (alpha + 2)))),
            static_cast<int>(std::lrint(160 - 2 * s * delta))};
}

// The colour index at (x, y) of page 0; -1 off the screen.
int pixel(int x, int y) { return x < 0 || x > 639 || y < 0 || y > 349 ? -1 : pc::display().pages[0][y][x]; }

// The star's projected place, and BILD_X/BILD_Y as the chart leaves them:
// the place when x > 20 and y < 330 (x below 720, y above 0), else 0.
Punkt bildort_geprueft(const STERN& s, real r, int z, real pixel_massstab) {
    const Punkt p = erwartet(stunden(s.REKT_HHMM), stunden(s.DEKL_GGMM), r, z, pixel_massstab);
    const bool sichtbar = p.x > 20 && p.y < 330;
    EXPECT_EQ(s.BILD_X, sichtbar && p.x < 720 ? p.x : 0) << s.NAME;
    EXPECT_EQ(s.BILD_Y, sichtbar && p.y > 0 ? p.y : 0) << s.NAME;
    return p;
}

// A record of a small catalogue at hhmm, +-ddmm with its brightness code.
STERN stern(int rekt, int dekl, int code) {
    STERN s;
    s.REKT_HHMM = static_cast<std::int16_t>(rekt);
    s.DEKL_GGMM = static_cast<std::int16_t>(dekl);
    s.HELL_CODE = static_cast<std::int8_t>(code);
    return s;
}

class Karte : public zvtest::ViewTest {
   protected:
    static std::vector<STERN>& katalog() { return himmel_test::katalog_aus_datei(); }

    void SetUp() override {
        ViewTest::SetUp();
        zvtest::start_graphics();
        astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
        POSITIONEN_BERECHNEN();
        ZUSTAND.SONNEN_REKTASZENSION = ZUSTAND.REKTASZENSION[1];
        ZUSTAND.SONNEN_DEKLINATION = ZUSTAND.DEKLINATION[1];
        ZUSTAND.OBJEKT_NR = 13;
        farbe(true);
        for (STERN& s : katalog()) s.BILD_X = s.BILD_Y = -7;  // not walked yet
        STERN_KATALOG = katalog().data();
    }

    static void farbe(bool an) {
        ZUSTAND.FARBE_AN = an;
        ZUSTAND.HINTERGRUND = an ? 1 : 0;
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
        gr::setactivepage(1);
        STARTBILDER_ZEICHNEN();
        gr::setactivepage(0);
    }

    static void bereich(real r, int z, real s) {
        ZUSTAND.EKLIPTIK_FAKTOR = r;
        ZUSTAND.MASSSTAB = static_cast<std::int16_t>(z);
        ZUSTAND.PIXEL_MASSSTAB = s;
        ZUSTAND.HOEHEN_MASSSTAB = s;
    }
};

// Region 0 walks the first 433 records after the anchor (434 counted
// with it), region 1 on the 640-pixel screen (R = 2.9) STERN_ANZAHL - 1 of
// them; each walked record keeps its projected pixel, the next one is not
// touched. In region 0 the cross of each star in STERN_FARBE stands there
// unless a later drawing covers it.
TEST_F(Karte, StarsStandWhereTheFormulaPutsThem) {
    struct Fall {
        real r;
        int z;
        real s;
        int anzahl;  // STERN_ANZAHL; region 0 takes 434
        int gegangen;
    } faelle[] = {{1.0L, 1, 1.0L, 6366, 433}, {2.9L, 3, 1.7L, 1545, 1544}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.r));
        for (STERN& st : katalog()) st.BILD_X = st.BILD_Y = -7;
        bereich(f.r, f.z, f.s);
        ZUSTAND.STERN_ANZAHL = static_cast<std::int16_t>(f.anzahl);
        ZUSTAND.STERN_FARBE = 15;
        gr::cleardevice();
        EKLIPTIK_KARTE();
        const std::vector<STERN>& k = katalog();
        int weiss = 0, im_fenster = 0;
        for (int i = 1; i <= f.gegangen; ++i) {
            const Punkt p = bildort_geprueft(k[static_cast<std::size_t>(i)], f.r, f.z, f.s);
            weiss += pixel(p.x, p.y) == 15;
            im_fenster += p.x > 30 && p.x < 639 && p.y > 25 && p.y < 321;
        }
        if (f.z == 1) {
            EXPECT_GT(weiss, 433 * 9 / 10);
        } else {
            EXPECT_GT(im_fenster, 100);
        }
        EXPECT_EQ(k[static_cast<std::size_t>(f.gegangen + 1)].BILD_X, -7);
        EXPECT_EQ(k[static_cast<std::size_t>(f.gegangen + 1)].BILD_Y, -7);
    }
}

// The crosses of Mercury to Pluto at the projected place; taking the marks
// off as the animation does (a second call in the background colour, then
// the tracks) takes off every image, circle and letter and leaves only the
// crosses, each in its mark colour, white marks too, in the colour and the
// monochrome look. Without the tracks the discs of Mercury to Saturn,
// put with exclusive-or over their crosses, leave them in the mark colour
// xor 15.
TEST_F(Karte, PlanetCrossesStayInTheirColourWhenTheMarksAreTakenOff) {
    constexpr int kFarbe[10] = {0, 0, 10, 13, 12, 11, 3, 15, 15, 15};
    constexpr Punkt kKreuz[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (bool weiss : {false, true}) {
        for (bool farbig : {true, false}) {
            SCOPED_TRACE(std::string(weiss ? "white marks" : "colour marks") + (farbig ? ", colour" : ", monochrome"));
            ZUSTAND.WEISSE_MARKEN = weiss;
            farbe(farbig);
            for (const real r : {1.0L, 2.0L}) {
                const int z = r == 1.0L ? 1 : 3;
                const real s = z == 1 ? 1.0L : 1.7L;
                bereich(r, z, s);
                for (bool spuren : {false, true}) {
                    gr::cleardevice();
                    gr::setcolor(15);
                    PLANETEN_MARKEN();
                    // The Sun's disc: a ring of radius 8 in yellow around its place.
                    const Punkt sonne = erwartet(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1], r, z, s);
                    if (sonne.x > 10 && sonne.x < 630) {
                        EXPECT_EQ(pixel(sonne.x + 8, sonne.y), 14);
                    }
                    gr::setcolor(ZUSTAND.HINTERGRUND);
                    PLANETEN_MARKEN();
                    if (spuren) planeten_spuren();
                    int gesetzt = 0;
                    for (int n = 2; n <= 9; ++n) {
                        const Punkt p = erwartet(ZUSTAND.REKTASZENSION[n], ZUSTAND.DEKLINATION[n], r, z, s);
                        if (p.x < 1 || p.x > 638 || p.y < 1 || p.y > 348) continue;
                        const int marke = weiss ? 15 : kFarbe[n];
                        const int f = spuren || n > 6 ? marke : marke ^ 15;
                        // The pointers cross the middle column too; the tracks cover it.
                        for (const Punkt d : kKreuz)
                            if (spuren || (d.y == 0 && d.x != 0)) {
                                EXPECT_EQ(pixel(p.x + d.x, p.y + d.y), f)
                                    << "body " << n << " region R " << static_cast<double>(r)
                                    << (spuren ? " tracks" : "");
                            }
                        for (const Punkt d : kKreuz) gesetzt += pixel(p.x + d.x, p.y + d.y) != 0;
                    }
                    int lit = 0;
                    for (const auto& row : pc::display().pages[0])
                        for (std::uint8_t v : row) lit += v != 0 && v != ZUSTAND.HINTERGRUND;
                    EXPECT_EQ(lit, gesetzt) << static_cast<double>(r);
                }
            }
        }
    }
}

// A small catalogue: figure lines join odd-coded stars to the next record
// unless the two lie on opposite sides of 0 h; crosses with rings by
// brightness in region 0.
TEST_F(Karte, FigureLinesAndCrossesInRegion0) {
    std::vector<STERN> klein = {stern(0, 0, 0),         stern(2350, 1000, 21), stern(10, 1000, 60),  // across 0 h
                                stern(600, -2000, 21),  stern(700, -2000, 60),                       // one hour apart
                                stern(1200, 4000, -10), stern(1300, 4000, 60)};
    for (std::size_t i = 0; i + 1 < klein.size(); ++i) klein[i].NAECHSTER = &klein[i + 1];
    STERN_KATALOG = klein.data();
    bereich(1.0L, 1, 1.0L);
    ZUSTAND.STERN_FARBE = 14;
    gr::cleardevice();
    gr::setcolor(11);
    sterne_zeichnen(EKLIPTIK_PROJEKTION());

    auto zeile_zaehlen = [](int y, int von, int bis, int farbe) {
        int n = 0;
        for (int x = von; x <= bis; ++x) n += pixel(x, y) == farbe;
        return n;
    };
    const Punkt a = erwartet(stunden(2350), 10, 1, 1, 1), b = erwartet(stunden(10), 10, 1, 1, 1);
    EXPECT_EQ(zeile_zaehlen(a.y, a.x + 3, b.x - 3, 11), 0);
    const Punkt c = erwartet(6, -20, 1, 1, 1), d = erwartet(7, -20, 1, 1, 1);
    EXPECT_GE(zeile_zaehlen(c.y, d.x + 3, c.x - 3, 11), 3);  // every fourth pixel
    // Crosses in STERN_FARBE; a code below 20 adds a ring of radius 2, a
    // negative one also rings of radius 4 and 1 (the last over the cross).
    const Punkt e = erwartet(12, 40, 1, 1, 1);
    EXPECT_EQ(pixel(e.x, e.y), 14);
    EXPECT_EQ(pixel(e.x - 1, e.y), 11);
    EXPECT_EQ(pixel(e.x - 2, e.y), 11);
    EXPECT_EQ(pixel(e.x - 3, e.y), 0);
    EXPECT_EQ(pixel(e.x - 4, e.y), 11);
    EXPECT_EQ(pixel(c.x + 1, c.y), 14);  // code 21: a cross without a ring
    EXPECT_EQ(pixel(c.x + 2, c.y), 0);
}

// Only records with the figure flag (odd code below 50) start a figure
// line: not a special object (99) nor an odd code of 50 or more, in the
// magnified regions and in region 0. The pair stands at declination 10,
// two hours apart; the row between their symbols is dotted or dark.
TEST_F(Karte, FigureLinesOnlyFromRecordsWithTheFigureFlag) {
    struct Fall {
        int code;
        bool linie;
    } faelle[] = {{21, true}, {-11, true}, {41, true}, {20, false}, {51, false}, {99, false}};
    ZUSTAND.STERN_ANZAHL = 1545;
    for (const real r : {2.5L, 1.0L}) {
        const int z = r == 2.5L ? 3 : 1;
        const real ps = z == 3 ? 1.7L : 1.0L;
        bereich(r, z, ps);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(f.code) + " region R " + std::to_string(static_cast<double>(r)));
            std::vector<STERN> klein = {stern(0, 0, 0), stern(1800, 1000, f.code), stern(1600, 1000, 60),
                                        stern(0, 0, 60)};
            for (std::size_t i = 0; i + 1 < klein.size(); ++i) klein[i].NAECHSTER = &klein[i + 1];
            STERN_KATALOG = klein.data();
            gr::cleardevice();
            gr::setcolor(11);
            sterne_zeichnen(EKLIPTIK_PROJEKTION());
            const Punkt a = erwartet(18, 10, r, z, ps), b = erwartet(16, 10, r, z, ps);
            int gesetzt = 0;
            for (int x = a.x + 12; x <= b.x - 12; ++x) gesetzt += pixel(x, a.y) != 0;
            if (f.linie) {
                EXPECT_GE(gesetzt, (b.x - a.x - 24) / 4 - 1);
            } else {
                EXPECT_EQ(gesetzt, 0);
            }
        }
    }
}

// A horizon segment that jumps more than 200 pixels (around 0 h) is left
// out: the middle of such a jump stays dark.
TEST_F(Karte, HorizonLeavesOutTheJumpAround0h) {
    bereich(1.0L, 1, 1.0L);
    gr::cleardevice();
    HORIZONT_BERECHNEN();
    HORIZONT_LINIE(10);
    const EkliptikProjektion p = EKLIPTIK_PROJEKTION();
    int spruenge = 0;
    for (std::size_t i = 1; i + 1 < kHorizontPunkte; ++i) {
        const HorizontPunkt& u = HORIZONT_PUNKTE[i - 1];
        const HorizontPunkt& v = HORIZONT_PUNKTE[i];
        const int x1 = p.x(u.rektaszension), x2 = p.x(v.rektaszension);
        if (std::abs(x2 - x1) <= 200) continue;
        ++spruenge;
        const int ym = (p.y(u.deklination) + p.y(v.deklination)) / 2;
        EXPECT_NE(pixel((x1 + x2) / 2, ym), 10) << i;
    }
    EXPECT_GE(spruenge, 1);
    int gruen = 0;
    for (const auto& row : pc::display().pages[0])
        for (std::uint8_t v : row) gruen += v == 10;
    EXPECT_GT(gruen, 400);
}

// The region bar: the current region's button filled (colour look) or
// framed (monochrome look); the marker variant has none.
TEST_F(Karte, RegionButtonOfTheCurrentRegion) {
    struct Fall {
        real r;
        int z;
        int knopf_x;
    } faelle[] = {{2.9L, 3, 81}, {2.5L, 3, 105}, {2.0L, 3, 129}, {1.5L, 3, 153}, {1.0L, 3, 177}, {1.0L, 1, 201}};
    for (const Fall& f : faelle) {
        bereich(f.r, f.z, f.z == 1 ? 1.0L : 1.7L);
        farbe(true);
        gr::cleardevice();
        EKLIPTIK_KARTE();
        for (const Fall& g : faelle)
            EXPECT_EQ(pixel(g.knopf_x + 1, 338), g.knopf_x == f.knopf_x ? 9 : 3) << f.knopf_x << " " << g.knopf_x;
        farbe(false);
        gr::cleardevice();
        EKLIPTIK_KARTE();
        for (const Fall& g : faelle) EXPECT_EQ(pixel(g.knopf_x + 7, 335), g.knopf_x == f.knopf_x ? 11 : 0);
    }
    ZUSTAND.EKLIPTIK_MARKE = true;
    gr::cleardevice();
    EKLIPTIK_KARTE();
    EXPECT_EQ(pixel(208, 335), 0);
    const Punkt sonne = erwartet(ZUSTAND.REKTASZENSION[1], ZUSTAND.DEKLINATION[1], 1, 1, 1);
    EXPECT_NE(pixel(sonne.x + 8, sonne.y), 14);
}

}  // namespace
