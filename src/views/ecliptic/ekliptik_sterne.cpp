/*
 * Walks the linked star catalogue, turns each record's packed coordinates into a pixel, stores
 * that pixel in the record and draws the star and its figure line. The ecliptic is drawn
 * separately and needs nothing but the projection. The star colour, the precession switch and the
 * star count come from ZUSTAND, whose OBJ_ fields also carry coordinates to and from the
 * precession routine.
 */
#include "views/ecliptic/ekliptik_sterne.h"

#include <cmath>

#include "astro/koordinaten.h"
#include "catalog/sterne.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

constexpr int kSterneBereich0 = 434;  // stars of the whole band, counted as STERN_ANZAHL
// One pixel in four is lit, which gives a dotted line.
constexpr std::uint16_t kFigurenMuster = 0x1111;

struct Bildpunkt {
    int x, y;
};

// Region 0: a cross, with rings for the bright stars.
void kreuz_mit_ringen(const STERN& s, Bildpunkt b, int z) {
    pixel_kreuz(b.x, b.y, ZUSTAND.STERN_FARBE);
    // A code of 20 or more keeps the bare cross, 0 to 19 adds one ring, and a negative code gets
    // three, with radii 2, 4 and 1 for z = 1.
    if (s.HELL_CODE >= 20) return;
    gr::circle(b.x, b.y, z + 1);
    if (s.HELL_CODE < 0) {
        gr::circle(b.x, b.y, z + 3);
        gr::circle(b.x, b.y, z);
    }
}

void bildort_merken(STERN& s, Bildpunkt b) {
    // Clearing first removes the place left by an earlier region. Each coordinate is then judged
    // on its own: (400, -5) is stored as (400, 0).
    s.BILD_X = 0;
    s.BILD_Y = 0;
    if (b.y < 330 && b.x > 20) {
        if (b.x < 720) s.BILD_X = static_cast<std::int16_t>(b.x);
        if (b.y > 0) s.BILD_Y = static_cast<std::int16_t>(b.y);
    }
}

// The line from this star to the next record, unless the two lie on
// opposite sides of 0 h.
void figurenlinie(const STERN& s, HorizontPunkt ort, Bildpunkt b, const EkliptikProjektion& p) {
    if (!s.NAECHSTER) return;
    const HorizontPunkt naechster = stern_ort(*s.NAECHSTER);
    // Neighbours at 23.5 h and 0.5 h differ by 23 h, and their line would run across the whole
    // chart.
    if (std::fabs(ort.rektaszension - naechster.rektaszension) > 10) return;
    gr::setlinestyle(gr::USERBIT_LINE, kFigurenMuster, gr::NORM_WIDTH);
    gr::line(b.x, b.y, p.x(naechster.rektaszension), p.y(naechster.deklination));
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
}

}  // namespace

void pixel_kreuz(int x, int y, int farbe) {
    gr::putpixel(x, y, farbe);
    gr::putpixel(x - 1, y, farbe);
    gr::putpixel(x + 1, y, farbe);
    gr::putpixel(x, y - 1, farbe);
    gr::putpixel(x, y + 1, farbe);
}

HorizontPunkt stern_ort(const STERN& stern) {
    // The packed 1830 becomes 18.30, hours before the point and minutes after it.
    real alpha = stern.REKT_HHMM / 100.0L;
    real delta = stern.DEKL_GGMM / 100.0L;
    // Overwrites OBJ_REKTASZENSION and OBJ_DEKLINATION, so a caller that still needs them must
    // save them.
    if (ZUSTAND.PRAEZESSION) {
        ZUSTAND.OBJ_REKTASZENSION = alpha;
        ZUSTAND.OBJ_DEKLINATION = delta;
        PRAEZESSION_ANWENDEN();
        alpha = ZUSTAND.OBJ_REKTASZENSION;
        delta = ZUSTAND.OBJ_DEKLINATION;
    }
    return {GRAD_AUS_GRADMINUTEN(alpha), GRAD_AUS_GRADMINUTEN(delta)};
}

void naeherungs_ekliptik(const EkliptikProjektion& p) {
    const bool gross = p.massstab == 3;
    const int schritt = gross ? 6 : 3;
    const int ende = gross ? 2080 : 680;
    // The step is the angle that schritt pixels cover: 24 h span 1728 pixels when magnified, so 6
    // pixels are 2 pi * 6 / 1728 = 0.0218. Offset u = 0 stands for -2 h, hence the start near
    // -0.5.
    const real l_schritt = gross ? 0.0218L : 0.0327L;
    real l = -0.5L;
    for (int u = schritt;; u += schritt) {
        // 2080 is no multiple of 6: after 2076 the last point is pulled back from 2082 to 2080,
        // and the loop ends there.
        if (gross && u > ende) u = ende;
        if (!gross && u > ende) break;
        const int d = round_even(2 * p.pixel * 23.5L * std::sin(l));
        const int x = round_even(p.k * (p.x_versatz - u));
        if (x > 30) gr::putpixel(x, p.y_mitte - d, 11);
        if (u == ende) break;
        l += l_schritt;
    }
}

void sterne_zeichnen(const EkliptikProjektion& p) {
    const bool ganz = p.massstab == 1;
    const int n = ganz ? kSterneBereich0 : ZUSTAND.STERN_ANZAHL;
    const int max_x = gr::getmaxx();
    STERN* s = STERN_KATALOG ? STERN_KATALOG->NAECHSTER : nullptr;
    for (int i = 1; i < n && s; ++i, s = s->NAECHSTER) {
        const HorizontPunkt ort = stern_ort(*s);
        const Bildpunkt b{p.x(ort.rektaszension), p.y(ort.deklination)};
        // Stored before the visibility tests, so stars left undrawn get a fresh entry too.
        bildort_merken(*s, b);
        if (ganz) {
            if (b.y < p.karten_unten) kreuz_mit_ringen(*s, b, p.massstab);
        } else if (b.y > 25 && b.y < p.karten_unten && b.x > 30 && b.x < max_x) {
            gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
            STERN_SYMBOL(*s, b.x, b.y);
        }
        // Only the starting star must lie inside these limits; the line may end outside them.
        if (verbindet_figur(*s, i) && b.y > 30 && b.y < p.karten_unten && b.x > 30 && b.x < max_x)
            figurenlinie(*s, ort, b, p);
    }
}
