/*
 * Draws everything on the planet chart except the planets. BAHNEN_FESTE_TEILE runs once when the
 * chart opens, BAHNEN_STERNE_UND_DATUM again on each pass of the menu loop in karte_zeigen. The
 * left panel sits at fixed pixels, while most sign labels stretch with X_FAKTOR, which must be set
 * beforehand. Text style, colour and justification carry over from one step to the next, so the
 * order of the steps matters.
 */
#include "views/planet_chart/bahnen_teile.h"

#include <string>

#include "output/datums_zeile.h"
#include "output/relief_feld.h"
#include "platform/graph.h"
#include "runtime/real.h"
#include "runtime/rng.h"
#include "state/zustand.h"

// Each text is padded to 17 characters, so that centred output in a fixed-width font still lines
// up on the left. The order is that of the keys 1 to 9, P and M and of the date steps in kSchritt.
const std::string_view BAHNEN_MENUE[11] = {
    "1 Tag vor        ", "1 Tag zurueck    ", "10 Tage vor      ", "10 Tage zurueck  ",
    "100 Tage vor     ", "100 Tage zurueck ", "1000 Tage vor    ", "1000 Tage zurueck",
    "Ausgangsdatum    ", "Ausdrucken       ", "Menue            ",
};

namespace {

// A raised panel in the colour look, a plain frame (rahmen) otherwise.
void feld(int x1, int y1, int x2, int y2, int farbe, int rx1, int ry1, int rx2, int ry2) {
    if (ZUSTAND.FARBE_AN)
        RELIEF_FELD(x1, y1, x2, y2, farbe);
    else
        gr::rectangle(rx1, ry1, rx2, ry2);
}

void menue() {
    feld(2, 66, 183, 331, gr::LIGHTBLUE, 2, 66, 183, 331);
    for (int i = 1; i <= 11; ++i) {
        // Button 1 starts at row 72 and button 11 at row 292; kMenueFelder holds the matching
        // click areas.
        const int y = 22 * i;
        feld(18, 50 + y, 39, 67 + y, gr::CYAN, 20, 51 + y, 38, 66 + y);
        const std::string marke = i <= 9 ? std::to_string(i) : i == 10 ? "P" : "M";
        gr::outtextxy(29, 60 + y, marke);
        gr::outtextxy(110, 60 + y, BAHNEN_MENUE[i - 1]);
    }
}

void titel() {
    feld(1, 1, 184, 63, gr::LIGHTBLUE, 2, 2, 183, 62);
    auto schreiben = [](int farbe, int x4, int y4, int x3, int y3) {
        gr::setcolor(farbe);
        gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 4);
        gr::outtextxy(x4, y4, "ZENITHOVAR");
        gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 3);
        gr::outtextxy(x3, y3, "Planetenbahnen");
    };
    // The shadow goes down first, twice and one pixel apart, so that the white title written
    // afterwards lies on top of it.
    if (ZUSTAND.FARBE_AN) {
        schreiben(gr::DARKGRAY, 96, 17, 96, 46);
        schreiben(gr::DARKGRAY, 97, 18, 97, 47);
    }
    schreiben(gr::WHITE, 93, 16, 95, 45);
    gr::line(0, 64, 185, 64);
}

struct Marke {
    std::string_view text;
    int x, y;
};

void marken(int cx) {
    // Positions are given for a 720-pixel width: at maxX = 639 the factor is 0.8875, and column
    // 275 becomes 244.
    const real f = ZUSTAND.X_FAKTOR;
    const int max_x = gr::getmaxx();
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    const Marke waagrecht[] = {
        {"18", max_x - 14, 160},
        {"RA 6 h ", 220, 160},
        {"0", cx, 13},
        {"12", cx, 320},
        {"ARI", round_even(f * 275), 13},
        {"PSC", round_even(f * 420), 13},
        {"AQR", round_even(f * 580), 13},
        {"CAP", round_even(f * 680), 13},
        {"CNC", round_even(f * 231), 320},
        {"LEO", round_even(f * 350), 320},
        {"VIR", round_even(f * 550), 320},
        {"LIB", round_even(f * 660), 320},
    };
    for (const Marke& m : waagrecht) gr::outtextxy(m.x, m.y, m.text);
    // The labels at the two sides are written vertically; the direction holds until it is set back
    // below.
    gr::settextstyle(gr::DEFAULT_FONT, gr::VERT_DIR, 1);
    const int rechts = round_even(f * 704);
    const Marke senkrecht[] = {
        {"ARI", 200, 23},     {"TAU", 200, 90},     {"GEM", 200, 180},    {"CNC", 200, 290},
        {"LIB", rechts, 290}, {"SCO", rechts, 230}, {"SGR", rechts, 120}, {"CAP", rechts, 23},
    };
    for (const Marke& m : senkrecht) gr::outtextxy(m.x, m.y, m.text);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
}

void rahmen_und_sonne(const BahnenKarte& karte) {
    const int max_x = gr::getmaxx(), cx = karte.cx;
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 1);
    gr::setcolor(gr::WHITE);
    gr::rectangle(0, 0, max_x, 333);
    gr::rectangle(0, 0, max_x, 347);
    // The small circle has radius 11 at scale 110 and radius 1 at scale 10; the larger one has the
    // scale itself as its radius.
    gr::circle(cx, kSonneY, round_even(0.1L * karte.AE_MASSSTAB));
    gr::circle(cx, kSonneY, karte.AE_MASSSTAB);
    gr::line(cx, 20, cx, 310);
    gr::line(190, kSonneY, 710, kSonneY);
    gr::line(185, 1, 185, 333);
    gr::rectangle(187, 2, max_x - 3, 331);
    gr::rectangle(189, 4, max_x - 5, 329);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::setcolor(gr::LIGHTCYAN);
}

}  // namespace

void BAHNEN_FESTE_TEILE(const BahnenKarte& karte) {
    // The menu comes first because it sets no text style of its own: after titel its labels would
    // appear in the large title font.
    menue();
    titel();
    marken(karte.cx);
    rahmen_und_sonne(karte);
}

void BAHNEN_STERNE_UND_DATUM() {
    const Zustand& z = ZUSTAND;
    const int max_x = gr::getmaxx(), max_y = gr::getmaxy();
    // Coordinates now count from (185, 2), and clipping keeps the points off the menu. The random
    // range is the full screen, so some points fall outside and vanish: at maxX = 639 those with x
    // from 455 on.
    gr::setviewport(185, 2, max_x, 320, true);
    // The fixed seed repeats the same sequence, so each redraw hits the same pixels and the sky
    // neither changes nor fills up.
    rng::randseed(1991);
    for (int i = 0; i < 500; ++i) {
        const int x = rng::random(static_cast<std::uint16_t>(max_x));
        const int y = rng::random(static_cast<std::uint16_t>(max_y));
        gr::putpixel(x, y, gr::LIGHTCYAN);
    }
    // Back to the whole screen, since the date bar below uses absolute coordinates.
    gr::setviewport(0, 0, max_x, max_y, true);
    gr::setcolor(gr::LIGHTCYAN);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    if (z.FARBE_AN) {
        RELIEF_FELD(1, max_y - 15, max_x - 1, max_y - 1, gr::LIGHTBLUE);
    } else {
        // clearviewport wipes the whole current viewport, so it is first narrowed to the inside of
        // the bar; this removes the old date and spares the chart.
        gr::setviewport(3, max_y - 15, max_x - 2, max_y - 3, true);
        gr::clearviewport();
        gr::setviewport(0, 0, max_x, max_y, true);
    }
    gr::setcolor(gr::LIGHTCYAN);
    gr::outtextxy(round_even(z.X_FAKTOR * 195), 342, "Planetenkonstellation am");
    DATUMS_ZEILE();
    gr::setcolor(gr::WHITE);
    gr::line(0, max_y, max_x, max_y);
}
