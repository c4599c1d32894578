/*
 * Asks in a box for the clock step and stores the choice as text in ZEITSCHRITT. The picture
 * beneath is saved before the box is drawn and put back once an answer has arrived, before that
 * answer is evaluated. Mouse and keyboard answers both end up as one character.
 */
#include "sky/planetarium_zeitdialog.h"

#include <string_view>

#include "input/fehler_klick.h"
#include "output/relief_feld.h"
#include "output/startbilder.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "shell/bildschirm.h"
#include "shell/zustand.h"
#include "sky/planetarium_klicks.h"

namespace {

void kasten_zeichnen(int mx) {
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD(148, 148, mx - 148, 252, 9);
        return;
    }
    gr::setcolor(15);
    gr::rectangle(150, 150, mx - 150, 250);
    gr::rectangle(148, 148, mx - 148, 252);
    // The narrowed viewport confines the clearing to the inside of the frame. The full one must be
    // set again, because text coordinates count from the viewport's corner.
    gr::setviewport(151, 151, mx - 151, 249, true);
    gr::clearviewport();
    gr::setviewport(0, 0, mx, gr::getmaxy(), true);
}

// With a mouse the click reader's TASTE is returned unchecked; without one the loop repeats until
// ESC or A to D is pressed.
unsigned char antwort() {
    Zustand& z = ZUSTAND;
    for (;;) {
        if (z.MAUS_DA) {
            GRAFIK_KLICK_LESER(ZEIT_KLICKS);
            return z.TASTE;
        }
        // A whole key: the scan code of F7 .. F10 would answer A .. D.
        const unsigned char t = con::read_key().letter();
        if (t == key::ESC || (t >= 'A' && t <= 'D')) return t;
        FEHLER_KLICK();
    }
}

}  // namespace

void ZEITSCHRITT_DIALOG() {
    Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    StartBild& puffer = STARTBILDER.DIALOG_PUFFER;
    // The saved area reaches three pixels beyond the box on each side, so its frame disappears as
    // well when the picture returns.
    gr::getimage(145, 145, mx - 145, 255, puffer.daten());
    kasten_zeichnen(mx);
    const int m = round_even(mx / 2.0L);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setcolor(11);
    gr::outtextxy(m, 164, "Bitte bestimmen Sie den Zeitraum, um den");
    gr::outtextxy(m, 177, "die Uhr bei \"+\", \"-\" etc verstellt wird");
    gr::outtextxy(m, 197, "A = 10 min, B = 1 Stunde,");
    gr::outtextxy(m, 210, "C = 1 Tag,  D = 30 Tage  ");
    gr::setcolor(15);
    gr::outtextxy(m, 238, " A / B / C / D    [   ] ");
    const unsigned char t = antwort();
    puffer.setzen(145, 145, gr::COPY_PUT);
    TASTATUR_LEEREN();
    gr::setcolor(15);
    switch (t) {
        case 'A': z.ZEITSCHRITT = "10min"; break;
        case 'B': z.ZEITSCHRITT = "1Stde"; break;
        case 'C': z.ZEITSCHRITT = "1_Tag"; break;
        case 'D': z.ZEITSCHRITT = "1Mont"; break;
        default: break;
    }
}
