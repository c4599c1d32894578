/*
 * Lays a box over the running graphics picture, asks for one of four time steps and stores the
 * answer as text in ZEITSCHRITT. The pixels under the box go into DIALOG_PUFFER before anything is
 * drawn and come back from there once a key is accepted, so the save has to stay ahead of the box
 * and both must use the corner 145, 145.
 */
#include "views/planetarium/planetarium_zeitdialog.h"

#include <string_view>

#include "output/relief_feld.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_klicks.h"

namespace {

void kasten_zeichnen(int mx) {
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD(148, 148, mx - 148, 252, 9);
        return;
    }
    gr::setcolor(15);
    gr::rectangle(150, 150, mx - 150, 250);
    gr::rectangle(148, 148, mx - 148, 252);
    // clearviewport empties just the current viewport, so it is narrowed to the inside of the
    // frame and then widened again; otherwise the dialog's texts would count from 151, 151.
    gr::setviewport(151, 151, mx - 151, 249, true);
    gr::clearviewport();
    gr::setviewport(0, 0, mx, gr::getmaxy(), true);
}

unsigned char antwort() {
    for (;;) {
        // With a mouse only an answer ends the reader's wait.
        const unsigned char t = GRAFIK_ANTWORT(ZEIT_KLICKS);
        if (t == key::ESC || key::one_of(ZEIT_KLICKS.endtasten, t)) return t;
        FEHLER_KLICK();
    }
}

}  // namespace

void ZEITSCHRITT_DIALOG() {
    Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    StartBild& puffer = STARTBILDER.DIALOG_PUFFER;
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
    // ESC has no case here, so the old step stays.
    switch (t) {
        case 'A': z.ZEITSCHRITT = "10min"; break;
        case 'B': z.ZEITSCHRITT = "1Stde"; break;
        case 'C': z.ZEITSCHRITT = "1_Tag"; break;
        case 'D': z.ZEITSCHRITT = "1Mont"; break;
        default: break;
    }
}
