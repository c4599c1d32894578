// The horizon of the site on the ecliptic chart and its legend.
#include <cstdlib>
#include <string>

#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_karte.h"

// Filled by HORIZONT_BERECHNEN and kept, so that HORIZONT_LINIE can later trace the same line in
// the background colour to remove it.
std::array<HorizontPunkt, kHorizontPunkte> HORIZONT_PUNKTE{};

namespace {

// The value as stored (degrees.minutes) without its sign, 7 characters with
// 2 decimals, and the letter of its side.
std::string koordinate(real wert, const char* positiv, const char* negativ) {
    // The sign becomes a letter: a longitude of -7.0 is written as "   7.00 E", and 0 counts as
    // positive.
    return fmt_real(wert < 0 ? -wert : wert, 7, 2) + (wert >= 0 ? positiv : negativ);
}

}  // namespace

void HORIZONT_BERECHNEN() { HORIZONT_PUNKTE = horizont_punkte(ORTS_BREITE_GRAD(), ZUSTAND.STERNZEIT); }

void HORIZONT_LINIE(int farbe) {
    const EkliptikProjektion p = EKLIPTIK_PROJEKTION();
    gr::moveto(p.x(HORIZONT_PUNKTE[0].rektaszension), p.y(HORIZONT_PUNKTE[0].deklination));
    gr::setcolor(farbe);
    for (std::size_t i = 1; i < kHorizontPunkte - 1; ++i) {
        const int x = p.x(HORIZONT_PUNKTE[i].rektaszension);
        const int y = p.y(HORIZONT_PUNKTE[i].deklination);
        // A jump of more than 200 pixels means that the right ascension has wrapped round to the
        // other edge; a line there would cut across the chart.
        if (std::abs(x - gr::getx()) > 200)
            gr::moveto(x, y);
        else
            gr::lineto(x, y);
    }
    gr::setcolor(15);
}

void HORIZONT_LEGENDE() {
    const Zustand& z = ZUSTAND;
    gr::outtextxy(round_even(630 * z.X_FAKTOR), 342,
                  koordinate(z.BREITE, " N", " S") + koordinate(z.LAENGE, " W", " E"));
    // This style is still set on return, also on the early one; zeichnen goes back to solid lines
    // afterwards.
    gr::setlinestyle(gr::CENTER_LINE, 0, gr::NORM_WIDTH);
    const int y = horizont_legende_y(ORTS_BREITE_GRAD(), z.HOEHEN_MASSSTAB);
    if (y <= 20 || y >= 320) return;
    gr::setcolor(7);
    gr::outtextxy(100, y, "Horizont -> ");
    gr::line(150, y, 719, y);
    gr::setcolor(15);
}
