/*
 * Moves the Sun, Moon and planet marks over an ecliptic chart that is already on the screen. Each
 * step recomputes the positions into ZUSTAND; the old places are then put back there for a moment,
 * so that their marks can be redrawn in the background colour before the new ones appear.
 * EKLIPTIK_ANIMATION repeats this with a pause and handles a key between two steps.
 */
#include "views/ecliptic/ekliptik_animation.h"

#include <array>
#include <cmath>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "output/druck.h"
#include "output/grafik_eingabe.h"
#include "output/startbilder.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_karte.h"

namespace {

// Right ascension (hours) and declination (degrees) of bodies 1..10.
struct Orte {
    std::array<real, 11> rektaszension{};
    std::array<real, 11> deklination{};
};

Orte orte_lesen() {
    Orte o;
    for (std::size_t n = 1; n <= 10; ++n) {
        o.rektaszension[n] = ZUSTAND.REKTASZENSION[n];
        o.deklination[n] = ZUSTAND.DEKLINATION[n];
    }
    return o;
}

void orte_setzen(const Orte& o) {
    for (std::size_t n = 1; n <= 10; ++n) {
        ZUSTAND.REKTASZENSION[n] = o.rektaszension[n];
        ZUSTAND.DEKLINATION[n] = o.deklination[n];
    }
}

void legende_zeigen() {
    const StartBildPaar& legende = STARTBILDER.ANIMATIONS_LEGENDE;
    if (ZUSTAND.FARBE_AN)
        legende.farbe.setzen(301, 334, gr::COPY_PUT);
    else
        legende.mono.setzen(299, 334, gr::NOT_PUT);
}

// The key waiting after a step, upper case; an extended key is a blank.
unsigned char taste_lesen() {
    const key::Key k = con::read_key();
    const unsigned char c = k.letter();
    // A blank matches none of the commands, so a function or arrow key leaves the animation
    // running.
    return c == 0 ? ' ' : c;
}

}  // namespace

void animation_einen_schritt(real s) {
    zeitpunkt_verschieben(s);
    // Copied before POSITIONEN_KARTE puts the new places into the same arrays; later the old marks
    // could not be found again.
    const Orte alt = orte_lesen();
    DATUM_AUS_TAGESNUMMER();
    STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(DATUMS_KASTEN.links, DATUMS_KASTEN.oben, gr::COPY_PUT);
    ANIMATIONS_DATUM();
    POSITIONEN_KARTE();
    const Orte neu = orte_lesen();
    orte_setzen(alt);
    gr::setcolor(ZUSTAND.HINTERGRUND);
    PLANETEN_MARKEN();
    planeten_spuren();
    gr::setcolor(15);
    orte_setzen(neu);
    PLANETEN_MARKEN();
}

real animations_schritt(real s, unsigned char taste) {
    const real richtung = taste == '+' ? 1 : -1;
    if (std::fabs(s) > 1.1L) return s + richtung;
    s += 0.25L * richtung;
    // From 0.25 the key "-" would land on 0 and the date would stand still, so the step goes
    // straight to -0.25.
    if (s > -0.1L && s < 0.1L) s = 0.25L * richtung;
    return s;
}

void EKLIPTIK_ANIMATION() {
    Zustand& z = ZUSTAND;
    const ZeitpunktSicherung sicherung;
    real s = 0.5L;
    // The horizon holds for the chart's own moment and would be wrong after the first step, so it
    // is painted over.
    HORIZONT_LINIE(z.HINTERGRUND);
    legende_zeigen();
    for (;;) {
        animation_einen_schritt(s);
        con::delay(kAnimationsPause_ms);
        if (!con::keypressed()) continue;
        const unsigned char taste = taste_lesen();
        if (taste == '+' || taste == '-') {
            s = animations_schritt(s, taste);
        } else if (taste == 'W') {
            // The key that ends the wait stays unread, so after the next step it acts as a command
            // itself.
            while (!con::keypressed()) {
            }
        } else if (taste == 'P') {
            HORIZONT_LINIE(0);
            DRUCK_BILD();
            HORIZONT_LINIE(z.HINTERGRUND);
        } else if (taste == 'M') {
            z.KARTE_WIEDERHOLEN = false;
            ZUM_MENUE = true;
            return;
        } else if (taste == 'Q' || taste == key::ESC) {
            return;
        }
    }
}

void ANIMATIONS_DATUM() {
    const Zustand& z = ZUSTAND;
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::outtextxy(DATUMS_KASTEN.links + 60, DATUMS_KASTEN.oben + 8,
                  fmt_real(z.KALENDER_TAG, 2, 0) + "." + fmt_real(z.KALENDER_MONAT, 3, 0) + "." +
                      fmt_real(z.KALENDER_JAHR, 5, 0));
}
