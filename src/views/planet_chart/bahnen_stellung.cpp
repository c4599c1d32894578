#include "views/planet_chart/bahnen_stellung.h"

#include <cstdint>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "input/maus.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "runtime/real.h"
#include "screen/bildschirm.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/planet_chart/bahnen_klicks.h"
#include "views/planet_chart/bahnen_teile.h"
#include "views/planet_chart/bahnen_zeichnen.h"
#include "views/sky_common/bahnen_frage.h"

namespace {

constexpr int kZeilen = 11;
constexpr int kDrucken = 10;
constexpr int kMenue = 11;
constexpr int kAusgang = 9;
// Days each row moves the date; "Ausgangsdatum", printing and "Menue" none.
constexpr std::int16_t kSchritt[kZeilen] = {1, -1, 10, -10, 100, -100, 1000, -1000, 0, 0, 0};

// "I", "U" or ESC, by click or key.
unsigned char antwort() {
    Zustand& z = ZUSTAND;
    for (;;) {
        z.TASTE = TEXT_ANTWORT(INAUS_KLICKS);
        if (z.TASTE == 'I' || z.TASTE == 'U' || z.TASTE == key::ESC) return z.TASTE;
    }
}

// The row of a menu key or button, 0 for none.
int zeile_der_taste(unsigned char taste) {
    if (taste >= '1' && taste <= '9') return taste - '0';
    if (taste == 'P') return kDrucken;
    if (taste == 'M' || taste == key::ESC) return kMenue;
    return 0;
}

// Waits for a menu key or a click on a button and gives its row. A click
// left of x 50 beside every button waits again, as does any other key
// (an extended key whole, so that no scan code reads as a menu letter);
// clicks further right are not taken.
int befehl(BahnPunkt& zeiger) {
    for (;;) {
        if (ZUSTAND.MAUS_DA) {
            const MausFreigabe f = MAUS_LOSGELASSEN(0);
            if (f.anzahl > 0 && f.x < 50) {
                zeiger = {f.x, f.y};
                if (const int zeile = zeile_der_taste(GRAFIK_KLICK_TASTE(BAHNEN_KLICKS, f.x, f.y, gr::getmaxx())))
                    return zeile;
            }
        }
        if (con::keypressed())
            if (const int zeile = zeile_der_taste(con::read_key().letter())) return zeile;
    }
}

void zeiger_zeigen(BahnPunkt zeiger) {
    if (!ZUSTAND.MAUS_DA) return;
    MAUS_SETZEN(zeiger.x, zeiger.y);
    MAUS_FORM(1);
    MAUS_Y_BEREICH(1, 330);
    MAUS_X_BEREICH(5, gr::getmaxx() - 5);
    MAUS_ZEIGEN();
}

void drucken(BahnenKarte& karte) {
    Zustand& z = ZUSTAND;
    const unsigned char taste = z.TASTE;
    DRUCK_KARTE();
    z.TASTE = taste;
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    PLANETEN_ZEICHNEN(karte);
}

// The chart in graphics mode until "Menue"; the moment shown is ZUSTAND's,
// the starting date and time argument are given.
void karte_zeigen(BahnenKarte& karte, real jul_datum, real tagesnummer, real zeit_t) {
    Zustand& z = ZUSTAND;
    karte.cx = round_even(2 * gr::getmaxx() / 3.0L);
    gr::setcolor(gr::WHITE);
    gr::setbkcolor(z.HINTERGRUND);
    gr::setvisualpage(0);
    gr::setactivepage(0);
    BahnPunkt zeiger{50, 300};
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    BAHNEN_FESTE_TEILE(karte);
    for (;;) {
        BAHNEN_STERNE_UND_DATUM();
        PLANETEN_ZEICHNEN(karte);
        zeiger_zeigen(zeiger);
        const int zeile = befehl(zeiger);
        if (zeile == kDrucken) {
            drucken(karte);
        } else {
            karte.LOESCHEN = true;
            PLANETEN_ZEICHNEN(karte);
        }
        if (zeile == kAusgang || zeile == kMenue) {
            z.JUL_DATUM = jul_datum;
            z.TAGESNUMMER = tagesnummer;
        }
        zeitpunkt_verschieben(kSchritt[zeile - 1]);
        DATUM_AUS_TAGESNUMMER();
        POSITIONEN_KARTE();
        if (zeile == kMenue) {
            z.ZEIT_T = zeit_t;
            return;
        }
    }
}

}  // namespace

void PLANETEN_STELLUNG() {
    Zustand& z = ZUSTAND;
    BahnenKarte karte;
    PLANETEN_FRAGE();
    karte.art = antwort();
    if (karte.art == key::ESC) return;
    karte.AE_MASSSTAB = karte.art == 'I' ? 110 : 10;
    const ZeitpunktSicherung sicherung;
    const real jul_datum = z.JUL_DATUM, tagesnummer = z.TAGESNUMMER;
    z.TAGESNUMMER += 0.5L;
    const real zeit_t = z.ZEIT_T;
    GRAFIK_MODUS_SETZEN();
    HERCULES_ANPASSUNG = true;
    if (z.MAUS_DA) MAUS_FORM(1);
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    const bool gezeigt = z.GRAFIK_FEHLER == gr::grOk;
    if (gezeigt) karte_zeigen(karte, jul_datum, tagesnummer, zeit_t);
    if (z.MAUS_DA) MAUS_VERSTECKEN();
    gr::setvisualpage(0);
    gr::setactivepage(0);
    TEXT_MODUS();
    if (gezeigt) z.OBJEKT_NR = nr(Objekt::verlassen);
}
