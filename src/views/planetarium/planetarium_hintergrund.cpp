/*
 * Draws what lies beneath the stars in each of the two projections. The cartesian path draws the
 * frame, margins and horizon line, stores X_VERSATZ in ZUSTAND and then hands one Kartesisch value
 * to both scale functions, so the offset has to be fixed before they run. The polar path sets
 * MASSSTAB to 3 and draws axes, diagonals, letters and three rings about the screen centre. Both
 * end with a solid line style and colour 15.
 */
#include "views/planetarium/planetarium_hintergrund.h"

#include <cmath>

#include "astro/winkel.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

int skalen_farbe() { return ZUSTAND.FARBE_AN ? 7 : 15; }

// The grey margins left of and below the strip.
void raender() {
    const Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx(), my = gr::getmaxy();
    gr::setcolor(8);
    if (!z.INFO_FELD) {
        for (int x = 1; x <= 29; ++x) gr::line(x, 27, x, 339);
        for (int y = 337; y <= 348; ++y) gr::line(2, y, mx - 1, y);
        gr::line(2, 336, 29, 336);
    } else {
        for (int x = 1; x <= 29; ++x) gr::line(x, 27, x, my - 53);
        for (int y = 337; y <= 348; ++y) gr::line(67, y, mx - 48, y);
    }
    gr::setcolor(15);
}

void azimut_skala(const Kartesisch& p, int mx, int my, bool spiegeln) {
    const int schritt = p.k < 4 ? 3 : 1;
    // The marks run from -90 to 450 degrees, a quarter turn past either end of the circle, so a
    // view facing north has marks on both sides of "N".
    for (int i = -9; i <= 45; i += schritt) {
        const int a = 10 * i;
        const int x = round_even(p.f * a * p.k) - p.x0;
        if (x <= 30) continue;
        const int xs = spiegeln ? mx - x : x;
        gr::setcolor(skalen_farbe());
        gr::outtextxy(xs, 343, azimut_beschriftung(a));
        // The test above was made on the unmirrored x. Mirrored, an x near or beyond mx lands in
        // the left margin or off the screen, so xs is tested again.
        if (ZUSTAND.GITTER == 'J' && xs > 30) {
            gr::setcolor(11);
            gr::line(xs, 1, xs, my - 20);
        }
    }
}

void hoehen_skala(const Kartesisch& p, int mx, int my, bool spiegeln) {
    for (int i = -9; i <= 9; ++i) {
        const int b = 10 * i;
        const int y = p.horizont_y - round_even(p.s * b);
        gr::setcolor(skalen_farbe());
        gr::outtextxy(15, spiegeln ? my - y : y, fmt_int(b));
        if (ZUSTAND.GITTER == 'J' && y < 330) {
            gr::setcolor(11);
            const int ys = spiegeln ? my - y : y;
            gr::line(30, ys, mx - 1, ys);
        }
    }
}

// A ring of single pixels at zenith distance z, every schritt degrees from 1.
void ring(const Polar& p, int z, int schritt) {
    for (int t = 1; t < 360; t += schritt) {
        const SinCos w = sinus_kosinus(t * GRAD_ZU_RAD);
        gr::putpixel(p.cx + round_even(p.f * p.p * z * w.cos), p.cy + round_even(z * w.sin * p.q), 11);
    }
}

}  // namespace

std::string azimut_beschriftung(int a) {
    // One turn is enough for the range azimut_skala passes: 450 becomes 90, "E", and -90 becomes
    // 270, "W".
    if (a > 360) a -= 360;
    if (a < 0) a += 360;
    switch (a) {
        case 0: return "N";
        case 90: return "E";
        case 180: return "S";
        case 270: return "W";
        default: return fmt_int(a);
    }
}

void kartesischer_hintergrund() {
    Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx(), my = gr::getmaxy();
    gr::setcolor(15);
    gr::rectangle(30, 1, mx, 336);
    if (z.FARBE_AN && z.TASTE != 'P') raender();
    gr::setcolor(skalen_farbe());
    const int hy = z.SPIEGELN ? my - z.HORIZONT_Y : z.HORIZONT_Y;
    gr::line(30, hy, mx, hy);
    // The cast keeps the offset only if it fits 16 bits, the condition blick_passt tests.
    z.X_VERSATZ = static_cast<std::int16_t>(x_versatz(z.X_FAKTOR, z.MASSSTAB, z.BLICK_AZIMUT, mx));
    const Kartesisch p{z.X_FAKTOR, z.MASSSTAB, z.PIXEL_MASSSTAB, z.X_VERSATZ, z.HORIZONT_Y};
    gr::setlinestyle(gr::DOTTED_LINE, 0, gr::NORM_WIDTH);
    azimut_skala(p, mx, my, z.SPIEGELN);
    hoehen_skala(p, mx, my, z.SPIEGELN);
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    gr::setcolor(15);
}

void polarer_hintergrund() {
    Zustand& z = ZUSTAND;
    z.MASSSTAB = 3;
    const int mx = gr::getmaxx(), my = gr::getmaxy();
    const int cx = round_even(mx / 2.0L), cy = round_even(my / 2.0L);
    gr::setcolor(15);
    gr::setlinestyle(gr::DOTTED_LINE, 0, gr::NORM_WIDTH);
    gr::line(10, cy, mx - 10, cy);
    const bool sp = z.SPIEGELN;
    // The letters follow polar_richtung: azimuth 0 points right, and azimuth 90 has sine -1, which
    // is up.
    gr::outtextxy(6, cy, sp ? "N" : "S");
    gr::outtextxy(mx - 6, cy, sp ? "S" : "N");
    gr::outtextxy(cx, my - 5, sp ? "E" : "W");
    gr::outtextxy(cx, 7, sp ? "W" : "E");
    gr::line(cx, 10, cx, my - 10);
    gr::line(cx, cy, cx + 270, cy + 180);
    gr::line(cx, cy, cx + 270, cy - 180);
    gr::line(cx, cy, cx - 270, cy + 180);
    gr::line(cx, cy, cx - 270, cy - 180);
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    const Polar p{z.X_FAKTOR, z.POLAR_MASSSTAB, z.POLAR_Y_MASSSTAB, cx, cy};
    // Zenith distances 90, 60 and 30 are altitudes 0, 30 and 60. The steps give 180, 120 and 60
    // dots, so the spacing stays alike on each ring.
    ring(p, 90, 2);
    ring(p, 60, 3);
    ring(p, 30, 6);
    gr::setcolor(15);
}
