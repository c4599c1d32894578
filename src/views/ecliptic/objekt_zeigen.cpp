/*
 * Asks in text mode whether to show the sheet's object and, on J, switches to graphics, draws the
 * chart, marks the place and waits before going back to text. ZUSTAND.OBJEKT_NR selects the
 * coordinates and the name, so it is overwritten only after the drawing is done.
 */
#include "views/ecliptic/objekt_zeigen.h"

#include <string>

#include "input/maus.h"
#include "output/datums_zeile.h"
#include "output/grafik_eingabe.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/koerper_namen.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_karte.h"

// The 14 characters of the question start at column 10, which puts J at column 24 and N at 28;
// these ranges must move with the text.
constexpr TextFeld kZeigeFelder[] = {{23, 23, 21, 25, 'J'}, {23, 23, 27, 30, 'N'}};
const TextKontext ZEIGE_KLICKS{"Zeige", kZeigeFelder};

namespace {

constexpr std::uint16_t kZielMuster = 0x1010;

bool zeigen_gewuenscht() {
    con::gotoxy(10, 23);
    con::write("Zeigen ...?   ");
    con::textcolor(140);
    con::write("J / N");
    con::textcolor(ZUSTAND.TEXTFARBE);
    for (;;) {
        unsigned char taste = TEXT_ANTWORT(ZEIGE_KLICKS);
        if (taste == 27) taste = 'N';
        if (taste == 'J' || taste == 'N') return taste == 'J';
        FEHLER_KLICK();
    }
}

void beschriftung() {
    DATUMS_ZEILE();
    HORIZONT_LEGENDE();
}

// Rings, cross-hairs and an arrow head on the object's place.
void markieren(int x, int y) {
    gr::setcolor(14);
    for (int r = 2; r <= 5; ++r) gr::circle(x, y, r);
    gr::setcolor(15);
    gr::setlinestyle(gr::USERBIT_LINE, kZielMuster, gr::NORM_WIDTH);
    gr::line(x, 1, x, 320);
    gr::line(40, y, 719, y);
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    gr::line(x, 28, x + 5, 38);
    gr::line(x, 28, x - 5, 38);
    KENNZEILE();
}

// Any key (read whole) or, with a mouse, a click.
void taste_oder_klick_abwarten() {
    if (ZUSTAND.MAUS_DA) {
        TASTE_ODER_KLICK();
        // Takes the key out of the buffer, so that it does not answer the next prompt.
        if (con::keypressed()) con::read_key();
        return;
    }
    con::read_key();
}

void karte_mit_objekt() {
    Zustand& z = ZUSTAND;
    GRAFIK_MODUS_SETZEN();
    if (gr::graphresult() != gr::grOk) return;
    // Set only around this one call, so that later charts show their planets again.
    z.EKLIPTIK_MARKE = true;
    EKLIPTIK_KARTE();
    z.EKLIPTIK_MARKE = false;
    beschriftung();

    const int k = z.OBJEKT_NR;
    // Needs the X_VERSATZ that EKLIPTIK_KARTE has just derived. It is the projection with Z = 1
    // and S = 1: for X_FAKTOR 1 and X_VERSATZ 720, 6 h gives column 528, and declination 20 gives
    // row 120.
    const int x = round_even(z.X_FAKTOR * (X_VERSATZ - 24 * (z.REKTASZENSION[k] + 2)));
    const int y = round_even(160 - 2 * z.DEKLINATION[k]);
    const std::string& name = k < nr(KOERPER_NR::stern) ? KOERPER_NAMEN[k] : z.STERNBLATT_NAME;
    gr::outtextxy(DATUMS_KASTEN.links + 62, DATUMS_KASTEN.oben + 8, name);
    beschriftung();
    markieren(x, y);
    taste_oder_klick_abwarten();
    TEXT_MODUS();
}

}  // namespace

void OBJEKT_ZEIGEN() {
    if (zeigen_gewuenscht()) karte_mit_objekt();
    ZUSTAND.OBJEKT_NR = nr(Objekt::verlassen);
}
