// The sky of the planetarium pixel by pixel: stars in both projections with
// their visibility rules and copies across north, figure lines, bodies,
// mirroring, and the letters of the polar background.
#include "views/planetarium/planetarium_zeichnen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/sterne.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "support/view_test.h"
#include "views/planetarium/planetarium_hintergrund.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

using Punkte = std::set<std::pair<int, int>>;

constexpr real kF = 639.0L / 720;

// The drawing routines take their input from the global ZUSTAND and the list behind STERN_KATALOG,
// so each test sets those, calls a routine and then inspects two outputs: the pixels on the page
// and the BILD_X and BILD_Y stored in the records. Expected places come from the projection
// functions themselves, so these tests check which stars are drawn, where and with which symbol,
// not the projection formula.
class Himmel : public zvtest::ViewTest {
   protected:
    // Owns the records the global catalogue points into. Resizing it after linking would leave
    // STERN_KATALOG and the NAECHSTER pointers dangling.
    std::vector<STERN> saetze;

    void SetUp() override {
        ViewTest::SetUp();
        zvtest::start_graphics();
        Zustand& z = ZUSTAND;
        z.X_FAKTOR = kF;
        z.MASSSTAB = 3;
        z.PIXEL_MASSSTAB = 3;
        z.BLICK_AZIMUT = 180;
        z.HORIZONT_Y = 160;
        // Derived from the factor, the scale and the viewing azimuth, so a test that changes
        // MASSSTAB or BLICK_AZIMUT must compute it again. PIXEL_MASSSTAB acts on the vertical only
        // and can change alone.
        z.X_VERSATZ = static_cast<std::int16_t>(x_versatz(kF, 3, 180, 639));
        z.PLANETARIUM_WAHL = 'K';
        z.STERN_FARBE = 15;
        z.MONITOR_ART = "Mono ";
        gr::setcolor(15);
        // Text is placed by its centre, which the windows around the polar letters rely on.
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    }
    // The records die with the fixture object, so the global pointer is cleared before it can
    // dangle.
    void TearDown() override { STERN_KATALOG = nullptr; }

    // Records 1..n after an anchor, each at (azimuth, altitude) in tenths
    // of a degree with its code.
    struct Satz {
        int az10, h10, code;
    };
    void katalog(std::initializer_list<Satz> liste) {
        // Starts from fresh records, so positions stored by an earlier case are gone. The tests
        // read a BILD_X or BILD_Y of 0 as "not stored".
        saetze.assign(liste.size() + 1, STERN{});
        std::size_t i = 1;
        for (const Satz& s : liste) {
            saetze[i].AZIMUT10 = static_cast<std::int16_t>(s.az10);
            saetze[i].HOEHE10 = static_cast<std::int16_t>(s.h10);
            saetze[i].HELL_CODE = static_cast<std::int8_t>(s.code);
            ++i;
        }
        // Links the anchor to record 1 and so on; the last record gets no successor. The pointers
        // go into the vector's buffer, so this must come after the assign.
        for (std::size_t k = 0; k + 1 < saetze.size(); ++k) saetze[k].NAECHSTER = &saetze[k + 1];
        STERN_KATALOG = saetze.data();
        ZUSTAND.STERN_ANZAHL = static_cast<std::int16_t>(liste.size());
    }

    // Selects the polar view with p as horizontal and q as vertical pixels per degree from the
    // zenith; p is further multiplied by kF. The tests use p = 2.5 for region A and p = 5 for
    // region B.
    void polar_region(real p, real q) {
        ZUSTAND.PLANETARIUM_WAHL = 'P';
        ZUSTAND.POLAR_MASSSTAB = p;
        ZUSTAND.POLAR_Y_MASSSTAB = q;
    }

    // Collects the lit pixels of a rectangle, edges included; a negative farbe accepts any colour
    // but 0. The rectangle is clipped to the 640 x 350 screen, so a window wholly outside it gives
    // an empty set instead of reading beyond the page.
    static Punkte lit(int x1, int y1, int x2, int y2, int farbe = -1) {
        Punkte p;
        for (int y = std::max(0, y1); y <= std::min(349, y2); ++y)
            for (int x = std::max(0, x1); x <= std::min(639, x2); ++x) {
                const int c = gr::getpixel(x, y);
                if (c != 0 && (farbe < 0 || c == farbe)) p.insert({x, y});
            }
        return p;
    }
    static Punkte um(Punkt m, int r = 6) { return lit(m.x - r, m.y - r, m.x + r, m.y + r); }
    static Punkte plus(Punkt m) { return {{m.x - 1, m.y}, {m.x, m.y}, {m.x + 1, m.y}, {m.x, m.y - 1}, {m.x, m.y + 1}}; }
    static Punkt polar_punkt(real p, real q, real az, real h) { return polar({kF, p, q, 320, 174}, az, h); }
    // Reads scale, offset and horizon from ZUSTAND at the moment of the call, so it has to be
    // called after the test has set them, or it gives the place for the old view.
    static Punkt kart_punkt(real az, real h) {
        return kartesisch({kF, ZUSTAND.MASSSTAB, ZUSTAND.PIXEL_MASSSTAB, ZUSTAND.X_VERSATZ, ZUSTAND.HORIZONT_Y}, az, h);
    }
};

TEST_F(Himmel, BrightnessCodesInPolarRegionAAndOutsideIt) {
    struct Fall {
        const char* name;
        int code;
        real p, q;
    };
    for (const Fall& f : {Fall{"code 0, region A", 0, 2.5L, 1.8L}, Fall{"code 0, region B", 0, 5.0L, 3.6L},
                          Fall{"code 55, region A", 55, 2.5L, 1.8L}, Fall{"code 55, region B", 55, 5.0L, 3.6L}}) {
        SCOPED_TRACE(f.name);
        gr::cleardevice();
        katalog({{900, 600, f.code}});
        polar_region(f.p, f.q);
        STERNE_POLAR();
        const Punkt m = polar_punkt(f.p, f.q, 90, 60);
        Punkte erwartet;
        // Altitude 60 is 30 degrees from the zenith, so the star stands 1.8 * 30 = 54 rows from
        // the centre in region A and 3.6 * 30 = 108 in region B. Both places are on the screen, so
        // a difference in the picture comes from the symbol rule: code 0 is one pixel in A and a
        // plus in B, code 55 nothing in A and two pixels in B.
        if (f.code == 0) erwartet = f.p == 2.5L ? Punkte{{m.x, m.y}} : plus(m);
        if (f.code == 55 && f.p != 2.5L) erwartet = {{m.x - 1, m.y}, {m.x, m.y}};
        EXPECT_EQ(um(m), erwartet);
        EXPECT_EQ(saetze[1].BILD_X, m.x) << "stored even when the symbol shows nothing";
        EXPECT_EQ(saetze[1].BILD_Y, m.y);
    }
}

TEST_F(Himmel, SpecialObjectInRedWithColourAndInTheTrailColour) {
    ZUSTAND.FARBE_AN = true;
    katalog({{1800, 100, 99}});
    const Punkt m = kart_punkt(180, 10);
    STERNE_KARTESISCH();
    // The symbol fills 11 of the 15 pixels in this 5 x 3 window. Counting by colour also shows
    // that no part of it is drawn in another one.
    EXPECT_EQ(lit(m.x - 2, m.y - 1, m.x + 2, m.y + 1, 12).size(), 11u);
    // The routine must put the drawing colour back, since whatever is drawn next uses the current
    // one.
    EXPECT_EQ(gr::getcolor(), 15);
    gr::cleardevice();
    ZUSTAND.SPUR = true;
    STERNE_KARTESISCH();
    EXPECT_EQ(lit(m.x - 2, m.y - 1, m.x + 2, m.y + 1, 3).size(), 11u);
    EXPECT_TRUE(lit(m.x - 2, m.y - 1, m.x + 2, m.y + 1, 12).empty());
}

TEST_F(Himmel, StarsNearNorthAreDrawnAgainOneTurnAway) {
    // Facing north the strip spans about 225..135 degrees across north.
    ZUSTAND.BLICK_AZIMUT = 1;
    ZUSTAND.X_VERSATZ = static_cast<std::int16_t>(x_versatz(kF, 3, 1, 639));
    katalog({{3000, 100, 0}, {500, 200, 0}, {1800, 100, 0}});
    STERNE_KARTESISCH();
    const Punkt west = kart_punkt(300 - 360, 10);
    // A turn is 958.5 pixels at this scale, more than the screen is wide, so a star and its copy
    // can never both be visible. That is why one BILD_X per record is enough.
    const Punkt ost = kart_punkt(50 + 360, 20);
    const Punkt ost_direkt = kart_punkt(50, 20);
    EXPECT_EQ(um(west, 3), plus(west)) << "A = 300 one turn to the left";
    EXPECT_EQ(saetze[1].BILD_X, west.x);
    EXPECT_EQ(um(ost_direkt, 3), plus(ost_direkt)) << "A = 50 at its azimuth";
    EXPECT_GT(ost.x, 639) << "and one turn to the right, beyond the screen";
    EXPECT_EQ(saetze[2].BILD_X, ost_direkt.x);
    // South lies beyond the right edge: x is not stored, so no symbol,
    // while y is (the rule stores each coordinate on its own).
    EXPECT_EQ(saetze[3].BILD_X, 0);
    EXPECT_EQ(saetze[3].BILD_Y, 130);

    // Facing north-east a star at A = 50 shows at its azimuth and one
    // at 300 only as its copy.
    gr::cleardevice();
    ZUSTAND.BLICK_AZIMUT = 360;
    ZUSTAND.X_VERSATZ = static_cast<std::int16_t>(x_versatz(kF, 3, 360, 639));
    // The catalogue is not rebuilt, so the records still hold the places of the first view. The
    // check on record 2 passes only if this call overwrites the old column with that of the copy.
    STERNE_KARTESISCH();
    const Punkt kopie = kart_punkt(50 + 360, 20);
    EXPECT_EQ(um(kopie, 3), plus(kopie));
    EXPECT_EQ(saetze[2].BILD_X, kopie.x);
}

// The stored places are those of the 80-bit projection for every tenth,
// also where a pixel falls on a tie (odd tenths at a whole vertical scale
// of 5) and after the horizon or the scale has moved.
TEST_F(Himmel, StoredPlacesAreThoseOfTheProjectionForEveryTenth) {
    std::vector<Satz> liste;
    // Steps of 7 and 37 tenths share no factor with 10, so every last digit occurs. The grid has
    // 515 * 33 = 16995 stars, which still fits the 16-bit STERN_ANZAHL.
    for (int az = 0; az < 3600; az += 7)
        for (int h = -300; h <= 900; h += 37) liste.push_back({az, h, 0});
    struct Fall {
        char wahl;
        int k, horizont_y;
        real s, p, q;
    };
    // The first case yields ties: altitude -26.3 at vertical scale 5 gives y = 160 + 131.5 =
    // 291.5, where the slightest difference in precision would move the star by a row.
    for (const Fall f : {Fall{'K', 6, 160, 5, 0, 0}, Fall{'K', 6, 203, 5, 0, 0}, Fall{'K', 11, 203, 10, 0, 0},
                         Fall{'K', 3, 400, 3, 0, 0}, Fall{'P', 0, 0, 0, 2.5L, 1.9L}, Fall{'P', 0, 0, 0, 5, 3.75L}}) {
        SCOPED_TRACE(testing::Message() << f.wahl << f.k << " " << f.horizont_y);
        katalog({});
        // The records are filled by hand because katalog() takes only an initializer list. The
        // assign may move the buffer, so the links and STERN_KATALOG are set again afterwards.
        saetze.assign(liste.size() + 1, STERN{});
        for (std::size_t i = 0; i < liste.size(); ++i) {
            saetze[i + 1].AZIMUT10 = static_cast<std::int16_t>(liste[i].az10);
            saetze[i + 1].HOEHE10 = static_cast<std::int16_t>(liste[i].h10);
        }
        for (std::size_t i = 0; i + 1 < saetze.size(); ++i) saetze[i].NAECHSTER = &saetze[i + 1];
        STERN_KATALOG = saetze.data();
        Zustand& z = ZUSTAND;
        z.STERN_ANZAHL = static_cast<std::int16_t>(liste.size());
        int gesetzt = 0;
        if (f.wahl == 'K') {
            z.MASSSTAB = static_cast<std::int16_t>(f.k);
            z.PIXEL_MASSSTAB = f.s;
            z.HORIZONT_Y = static_cast<std::int16_t>(f.horizont_y);
            z.X_VERSATZ = static_cast<std::int16_t>(x_versatz(kF, f.k, 180, 639));
            STERNE_KARTESISCH();
        } else {
            polar_region(f.p, f.q);
            STERNE_POLAR();
        }
        for (std::size_t i = 1; i < saetze.size(); ++i) {
            const real az = saetze[i].AZIMUT10 / 10.0L, h = saetze[i].HOEHE10 / 10.0L;
            const Punkt soll = f.wahl == 'K' ? kart_punkt(az, h) : polar_punkt(f.p, f.q, az, h);
            // Stars near north may keep the column of their copy a turn away.
            const bool kopie = f.wahl == 'K' && (saetze[i].AZIMUT10 > 2800 || saetze[i].AZIMUT10 < 800);
            // A 0 means the coordinate was not stored, so there is nothing to compare. Each
            // coordinate is tested on its own because one can be stored without the other.
            if (saetze[i].BILD_X != 0 && !kopie) {
                ASSERT_EQ(saetze[i].BILD_X, soll.x) << i;
            }
            if (saetze[i].BILD_Y != 0) {
                ASSERT_EQ(saetze[i].BILD_Y, soll.y) << i;
            }
            gesetzt += saetze[i].BILD_Y != 0;
        }
        // Unstored places are skipped above, so without this minimum the test would also pass if
        // the routine stored nothing at all.
        EXPECT_GT(gesetzt, 100);
    }
}

TEST_F(Himmel, CartesianVisibilityStopsAtTheFrame) {
    // Below y 330 or left of x 31 nothing is drawn and nothing stored.
    const Punkt unten = kart_punkt(180, -57);
    ASSERT_GE(unten.y, 330);
    katalog({{1800, -570, 0}, {1800, 0, 0}});
    STERNE_KARTESISCH();
    EXPECT_EQ(saetze[1].BILD_X, 0);
    EXPECT_EQ(saetze[1].BILD_Y, 0);
    EXPECT_TRUE(um(unten, 2).empty());
    EXPECT_EQ(saetze[2].BILD_Y, 160);
}

TEST_F(Himmel, PolarRegionBStartsAboveTenDegrees) {
    polar_region(5.0L, 3.6L);
    katalog({{1800, 100, 0}, {900, 101, 0}});
    STERNE_POLAR();
    EXPECT_EQ(saetze[1].BILD_X, 0);
    EXPECT_TRUE(um(polar_punkt(5.0L, 3.6L, 180, 10), 2).empty());
    // 10.1 degrees lie above the screen in region B: the record is
    // projected (x stored, y above the top not), but no symbol shows.
    const Punkt m = polar_punkt(5.0L, 3.6L, 90, 10.1L);
    ASSERT_LT(m.y, 0);
    EXPECT_EQ(saetze[2].BILD_X, m.x);
    EXPECT_EQ(saetze[2].BILD_Y, 0);
    EXPECT_TRUE(lit(0, 0, 639, 349).empty());
}

TEST_F(Himmel, PolarRegionAStartsAboveMinusThirtyDegrees) {
    polar_region(2.5L, 1.8L);
    // At -30 degrees the star is 120 degrees from the zenith, 0.8875 * 2.5 * 120 = 266 pixels from
    // the centre and well inside the screen. Only the altitude limit keeps it out, and one tenth
    // of a degree higher it appears.
    katalog({{0, -300, 0}, {0, -299, 0}});
    STERNE_POLAR();
    EXPECT_EQ(saetze[1].BILD_X, 0);
    const Punkt m = polar_punkt(2.5L, 1.8L, 0, -29.9L);
    EXPECT_EQ(saetze[2].BILD_X, m.x);
    EXPECT_EQ(saetze[2].BILD_Y, m.y);
    EXPECT_EQ(lit(0, 0, 639, 349), (Punkte{{m.x, m.y}}));
}

TEST_F(Himmel, FigureLinesDottedAndOnlyWhenShortEnough) {
    struct Fall {
        const char* name;
        int az10_zweiter, code;
        bool figuren;
        bool gezogen;
    };
    // The names give the distance between the two stars: 180 degrees * 2.6625 = 479 pixels and 200
    // degrees * 2.6625 = 532, so the longest line allowed lies between these. The code that
    // decides is that of the first star, where the line starts.
    const Fall faelle[] = {
        {"479 pixels", 2700, 1, true, true},    {"532 pixels", 2900, 1, true, false},
        {"even code", 2700, 0, true, false},    {"code 51", 2700, 51, true, false},
        {"figures off", 2700, 1, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gr::cleardevice();
        ZUSTAND.FIGUREN = f.figuren;
        katalog({{900, 0, f.code}, {f.az10_zweiter, 0, 0}});
        STERNE_KARTESISCH();
        const Punkte linie = lit(60, 160, 400, 160);
        if (f.gezogen) {
            // Every fourth pixel (pattern 0x1111).
            EXPECT_NEAR(static_cast<double>(linie.size()), 341 / 4.0, 1.0);
            // The set is ordered by x first, so begin() is the leftmost pixel and the pattern is
            // measured from there, wherever the line starts.
            for (auto [x, y] : linie) EXPECT_EQ((x - linie.begin()->first) % 4, 0);
        } else {
            EXPECT_TRUE(linie.empty());
        }
    }
}

TEST_F(Himmel, FigureLinesSteeperThan300PixelsAreLeftOut) {
    ZUSTAND.PIXEL_MASSSTAB = 4;
    ZUSTAND.HORIZONT_Y = 0;
    // With the horizon at 0 and 4 pixels per degree the stars stand at y = 8 and y = 320. They are
    // 312 rows but only about 3 columns apart, so it is the height that rules the line out.
    katalog({{1800, -20, 1}, {1810, -800, 0}});
    STERNE_KARTESISCH();
    EXPECT_TRUE(lit(150, 10, 450, 320).size() <= 5u) << "only the plus of the first star";
}

TEST_F(Himmel, MirroredStarsAreStoredAtTheirMirroredPlace) {
    ZUSTAND.SPIEGELN = true;
    katalog({{1800, 100, 0}});
    STERNE_KARTESISCH();
    const Punkt p = kart_punkt(180, 10);
    // Mirroring turns the picture half a turn about the screen centre: (x, y) becomes (639 - x,
    // 349 - y). The symbol itself is symmetric, so it looks the same afterwards.
    EXPECT_EQ(saetze[1].BILD_X, 639 - p.x);
    EXPECT_EQ(saetze[1].BILD_Y, 349 - p.y);
    EXPECT_EQ(um({639 - p.x, 349 - p.y}, 3), plus({639 - p.x, 349 - p.y}));
}

// Mars at the zenith of the equator, every other body far below the horizon.
class Koerper : public Himmel {
   protected:
    void SetUp() override {
        Himmel::SetUp();
        polar_region(2.5L, 1.8L);
        Zustand& z = ZUSTAND;
        z.BREITE = 0;
        z.STERNZEIT = 0;
        // At latitude 0 and sidereal time 0, right ascension 12 hours is opposite the zenith; with
        // declination -10 the body stands at altitude -80, far below the -30 degree limit of
        // region A.
        for (int k = 1; k <= 10; ++k) {
            z.REKTASZENSION[k] = 12;
            z.DEKLINATION[k] = -10;
        }
        z.DEKLINATION[4] = 0;
        z.REKTASZENSION[4] = 0;
    }
};

TEST_F(Koerper, MarsSymbolAndItsMirrorImage) {
    KOERPER_ZEICHNEN();
    // The window lies up and right of the zenith point (320, 174), clear of the centre of the
    // symbol, so it holds only the arrow. The opposite window below must stay empty.
    const Punkte oben_rechts = lit(323, 165, 330, 171);
    EXPECT_FALSE(oben_rechts.empty()) << "the arrow points up and right";
    EXPECT_TRUE(lit(310, 179, 317, 185).empty());
    EXPECT_EQ(gr::getcolor(), 15);
    gr::cleardevice();
    ZUSTAND.SPIEGELN = true;
    KOERPER_ZEICHNEN();
    // Mirrored through the screen centre: the centre moves to (319, 174)
    // and the arrow points down and left.
    Punkte gedreht;
    for (auto [x, y] : oben_rechts) gedreht.insert({639 - x, 349 - y});
    // This is the first window turned half a turn: its corner (323, 165) goes to (316, 184). The
    // whole set of pixels is compared, so the arrow must be rotated and not merely moved.
    EXPECT_EQ(lit(309, 178, 316, 184), gedreht);
    EXPECT_TRUE(lit(322, 164, 329, 170).empty());
}

TEST_F(Koerper, LettersStandOnTheOtherSideWhenMirrored) {
    // Mercury's "m" stands 10 pixels below its centre, mirrored 10 above.
    ZUSTAND.REKTASZENSION[4] = 12;
    ZUSTAND.DEKLINATION[4] = -10;
    ZUSTAND.REKTASZENSION[2] = 0;
    ZUSTAND.DEKLINATION[2] = 0;
    KOERPER_ZEICHNEN();
    const std::size_t unten = lit(314, 182, 326, 189).size();
    EXPECT_GT(unten, 3u);
    gr::cleardevice();
    ZUSTAND.SPIEGELN = true;
    KOERPER_ZEICHNEN();
    // The window is the mirror image of the one above. Only the number of pixels is compared, so
    // this checks where the letter stands and not which way up it is.
    EXPECT_EQ(lit(313, 160, 325, 167).size(), unten);
    EXPECT_TRUE(lit(313, 181, 325, 188).empty());
}

TEST_F(Koerper, InColourTheBodiesAreYellowAndCyanInATrail) {
    ZUSTAND.MONITOR_ART = "Color";
    KOERPER_ZEICHNEN();
    EXPECT_FALSE(lit(300, 155, 340, 195, 14).empty());
    gr::cleardevice();
    ZUSTAND.SPUR = true;
    KOERPER_ZEICHNEN();
    EXPECT_FALSE(lit(300, 155, 340, 195, 3).empty());
    EXPECT_TRUE(lit(300, 155, 340, 195, 14).empty());
}

// The text as the default font draws it at (x, y), alone on the page.
Punkte text_allein(int x, int y, const std::string& t) {
    gr::cleardevice();
    gr::setcolor(15);
    gr::outtextxy(x, y, t);
    Punkte p;
    for (int yy = y - 6; yy <= y + 6; ++yy)
        for (int xx = std::max(0, x - 8); xx <= std::min(639, x + 8); ++xx)
            if (gr::getpixel(xx, yy)) p.insert({xx, yy});
    return p;
}

TEST_F(Himmel, PolarLettersSwapWhenMirrored) {
    polar_region(2.5L, 1.8L);
    for (bool spiegeln : {false, true}) {
        SCOPED_TRACE(spiegeln);
        const Punkte s_links = text_allein(6, 174, spiegeln ? "N" : "S");
        const Punkte n_rechts = text_allein(633, 174, spiegeln ? "S" : "N");
        const Punkte e_oben = text_allein(320, 7, spiegeln ? "W" : "E");
        gr::cleardevice();
        ZUSTAND.SPIEGELN = spiegeln;
        polarer_hintergrund();
        auto feld = [](int x, int y) {
            Punkte p;
            // Leaves out the horizontal axis, row 174 from x 10 to 629, which runs through the
            // letters at both sides. The reference sets drop the same pixels, otherwise letter and
            // axis could not be told apart.
            for (int yy = y - 6; yy <= y + 6; ++yy)
                for (int xx = std::max(0, x - 8); xx <= std::min(639, x + 8); ++xx)
                    if (gr::getpixel(xx, yy) == 15 && !(yy == 174 && xx >= 10 && xx <= 629)) p.insert({xx, yy});
            return p;
        };
        Punkte ohne_achse;
        for (auto pt : s_links)
            if (!(pt.second == 174 && pt.first >= 10)) ohne_achse.insert(pt);
        EXPECT_EQ(feld(6, 174), ohne_achse);
        EXPECT_FALSE(n_rechts.empty());
        Punkte e_ohne;
        for (auto pt : e_oben)
            if (pt.first != 320 || pt.second < 10) e_ohne.insert(pt);
        Punkte e_feld;
        for (auto pt : feld(320, 7))
            if (pt.first != 320 || pt.second < 10) e_feld.insert(pt);
        EXPECT_EQ(e_feld, e_ohne);
        // The polar background must leave the scale of the other projection as SetUp() set it.
        EXPECT_EQ(ZUSTAND.MASSSTAB, 3);
    }
}

TEST_F(Himmel, PolarRingsOfSinglePixels) {
    polar_region(5.0L, 3.6L);
    polarer_hintergrund();
    // z = 30 at t = 1 degree, in light cyan.
    const real t = 0.0174532925L;
    // With the numbers put in, x = 320 + 133 = 453 and y = 174 + 2 = 176. One degree off the axis,
    // the pixel belongs to the ring and not to the axis in row 174.
    EXPECT_EQ(gr::getpixel(320 + std::lrint(kF * 5 * 30 * std::cos(t)), 174 + std::lrint(30 * std::sin(t) * 3.6L)), 11);
}

TEST(Beschriftung, AzimuthLabels) {
    // Values outside 0 to 359 are brought back by a turn: -10 gives 350, 370 gives 10, and 450
    // gives the letter of 90. The exception is 360, which keeps its number while 0 is N.
    const std::pair<int, const char*> faelle[] = {{-90, "W"}, {0, "N"},     {-10, "350"}, {90, "E"}, {180, "S"},
                                                  {270, "W"}, {360, "360"}, {370, "10"},  {450, "E"}};
    for (auto [a, t] : faelle) EXPECT_EQ(azimut_beschriftung(a), t) << a;
}

}  // namespace
