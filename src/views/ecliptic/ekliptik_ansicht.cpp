/*
 * Runs the ecliptic view as a loop: draw the chart, make the pointer ready, then stay in
 * GRAFIK_EINGABE until NEU_ZEICHNEN is set. The key left in TASTE then selects new scales or the
 * help screen, and the next pass draws with whatever scales ZUSTAND holds.
 */
#include "views/ecliptic/ekliptik_ansicht.h"

#include "input/maus.h"
#include "output/datums_zeile.h"
#include "output/grafik_eingabe.h"
#include "platform/graph.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_animation.h"
#include "views/ecliptic/ekliptik_karte.h"
#include "views/sky_common/himmel_hilfe.h"

namespace {

void bereich_setzen(const EkliptikBereich& b) {
    Zustand& z = ZUSTAND;
    z.EKLIPTIK_FAKTOR = b.faktor;
    z.MASSSTAB = b.massstab;
    z.PIXEL_MASSSTAB = b.pixel_massstab;
    z.HOEHEN_MASSSTAB = b.hoehen_massstab;
}

// The chart with its caption and legend on page 0, page 1 cleared.
void zeichnen() {
    Zustand& z = ZUSTAND;
    z.KARTE_WIEDERHOLEN = false;
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    gr::setvisualpage(0);
    gr::setactivepage(1);
    gr::cleardevice();
    gr::setactivepage(0);
    EKLIPTIK_KARTE();
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    DATUMS_ZEILE();
    HORIZONT_LEGENDE();
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setvisualpage(0);
    HERCULES_ANPASSUNG = true;
}

void zeiger_bereit() {
    const int x = DATUMS_KASTEN.links + 62, y = DATUMS_KASTEN.oben + 8;
    if (!ZUSTAND.MAUS_DA) {
        gr::outtextxy(x, y, "Cursor aktiv !");
        return;
    }
    MAUS_X_BEREICH(5, gr::getmaxx() - 5);
    MAUS_Y_BEREICH(1, 339);
    MAUS_SETZEN(360, 140);
    MAUS_ZEIGEN();
    gr::outtextxy(x, y, "Maus aktiv !");
}

void maus_weg() {
    if (ZUSTAND.MAUS_DA) MAUS_VERSTECKEN();
}

}  // namespace

void EKLIPTIK_ANSICHT() {
    Zustand& z = ZUSTAND;
    // Has to be set before the first GRAFIK_EINGABE, from which key A starts the animation.
    befehl_a_animation = EKLIPTIK_ANIMATION;
    do {
        zeichnen();
        zeiger_bereit();
        do GRAFIK_EINGABE();
        while (!NEU_ZEICHNEN);
        const unsigned char taste = z.TASTE;
        if (taste >= '0' && taste <= '5') {
            maus_weg();
            gr::cleardevice();
            // Stores the scales without drawing; X_FAKTOR is already valid here because zeichnen
            // has set it in this pass.
            bereich_setzen(ekliptik_bereich(taste, z.X_FAKTOR));
        } else if (taste == '?') {
            maus_weg();
            STERNBILD_HILFE();
        }
    } while (!ZUM_MENUE && z.TASTE != '7');
    TEXT_MODUS();
    // Puts the scales of region 0 back, so that a magnification chosen here does not carry over
    // into another view.
    bereich_setzen(ekliptik_bereich('0', z.X_FAKTOR));
}
