/*
 * Asks which stars the sky charts should draw and leaves the answer in ZUSTAND.
 * STERN_AUSWAHL_DIALOG draws the frame and the texts first, then repeats the answer field until a
 * valid answer arrives, and sterne_bei turns that answer into a record count.
 */
#include "views/sky_common/himmel_auswahl.h"

#include <cstdint>
#include <string>

#include "input/eingabe.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"
#include "views/sky_common/himmel_klicks.h"

namespace {

constexpr int kKastenHintergrund = 3;

void kasten() {
    const std::string doppelt(35, "═"_cp[0]);
    const std::string leer(35, ' ');
    con::textcolor(13);
    TEXT_AN(17, 10, std::string("╔"_cp) + doppelt + std::string("╗"_cp));
    SCHATTEN();
    for (int zeile = 11; zeile <= 16; ++zeile) {
        TEXT_AN(17, zeile, std::string("║"_cp) + leer + std::string("║"_cp));
        SCHATTEN();
    }
    TEXT_AN(17, 17, std::string("╚"_cp) + doppelt + std::string("╝"_cp));
    SCHATTEN();
}

void texte() {
    con::textcolor(15);
    TEXT_AN(20, 11, " Abbildung der Sternbilder oder");
    TEXT_AN(20, 12, " Darstellung aller Sterne bis zur");
    TEXT_AN(20, 13, " 5., 6. oder 7. Größenklasse  ? "_cp);
    TEXT_AN(20, 14, " (Q = Abbruch)                   ");
    TEXT_AN(20, 16, " S / 5 / 6 / 7  ?  ");
    con::textbackground(ZUSTAND.HINTERGRUND);
    con::textcolor(0);
    TEXT_AN(19, 18, std::string(39, "█"_cp[0]));
}

// The default branch serves '7': the dialog lets no other answer through except Q and ESC, and for
// those it does not call this function.
std::int16_t sterne_bei(unsigned char wahl) {
    switch (wahl) {
        case 'S': return 450;
        case '5': return 1545;
        case '6': return 3340;
        default: return 6366;
    }
}

// The box stands on cyan on a colour monitor, else on the screen background.
void kasten_hintergrund() {
    if (ZUSTAND.MONITOR_ART == "Color") con::textbackground(kKastenHintergrund);
}

}  // namespace

void STERN_AUSWAHL_DIALOG() {
    Zustand& z = ZUSTAND;
    kasten_hintergrund();
    kasten();
    texte();
    // texte() ends with the black shadow row on the screen background, so the box colour has to be
    // set again before the answer field is written.
    kasten_hintergrund();
    // Only capitals are listed, so a small s or q counts only if TEXT_ANTWORT returns it as a
    // capital.
    const std::string gueltig = "567SQ\x1b";
    unsigned char wahl;
    for (;;) {
        con::textcolor(140);
        TEXT_AN(45, 16, "[   ]");
        wahl = TEXT_ANTWORT(GROSS_TEXT_KLICKS);
        if (key::one_of(gueltig, wahl)) break;
        FEHLER_KLICK();
    }
    z.STERN_AUSWAHL = wahl;
    con::textbackground(z.HINTERGRUND);
    con::textcolor(z.TEXTFARBE);
    if (wahl == 'Q' || wahl == key::ESC)
        z.ABBRUCH = true;
    else
        z.STERN_ANZAHL = sterne_bei(wahl);
}
