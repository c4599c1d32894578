/*
 * Leads from the menu to the ecliptic chart: a question for distant years, the star selection,
 * then the chart itself. The answers travel through the shared ZUSTAND, where the chart also asks
 * for its own restart.
 */
#include "shell/ekliptik_grafik.h"

#include "output/klick_leser.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "shell/hauptmenue.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_ansicht.h"
#include "views/sky_common/bahnen_frage.h"
#include "views/sky_common/himmel_auswahl.h"

namespace {

void praezession_frage() {
    Zustand& z = ZUSTAND;
    PLANETEN_FRAGE();
    TEXT_AN(26, 13, "  Praezession berücksichtigen ?  "_cp);
    TEXT_AN(38, 15, "J / N ");
    for (;;) {
        z.TASTE = TEXT_ANTWORT(PRAEZ_KLICKS);
        if (z.TASTE == 'J' || z.TASTE == 'N') break;
        FEHLER_KLICK();
    }
    // N leaves the flag as it was; only J changes it.
    if (z.TASTE == 'J') z.PRAEZESSION = true;
    TEXT_AN(68, 19, "[   ]  ");
    con::gotoxy(79, 15);
    con::write(static_cast<char>(z.TASTE));
}

}  // namespace

void EKLIPTIK_GRAFIK() {
    Zustand& z = ZUSTAND;
    if (z.JAHR < 1900 || z.JAHR > 2100) praezession_frage();
    // Cleared first, so that a cancellation left from an earlier dialog does not end this one.
    z.ABBRUCH = false;
    STERN_AUSWAHL_DIALOG();
    if (z.ABBRUCH) return;
    do {
        // Set anew on each pass, before the view draws.
        GRAFIK_MODUS_SETZEN();
        EKLIPTIK_ANSICHT();
    } while (z.KARTE_WIEDERHOLEN);
}
