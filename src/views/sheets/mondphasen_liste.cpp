/*
 * Prints the seven phases from MONDPHASEN_BERECHNEN in the order they come, one row each, from row
 * 17 down to 23.
 */
#include "views/sheets/mondphasen_liste.h"

#include "astro/mondphasen.h"
#include "platform/console.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

void MONDPHASEN_LISTE() {
    const std::array<Mondphase, 7> phasen = MONDPHASEN_BERECHNEN();
    int zeile = 17;
    for (const Mondphase& p : phasen) {
        TEXT_AN(40, zeile++, MONDPHASEN_TEXTE[static_cast<std::size_t>(p.art)]);
        con::write(fmt_int(p.tag, 2) + "." + fmt_int(p.monat, 2) + "." + fmt_int(p.jahr, 5) + "   " +
                   fmt_int(p.stunde, 2) + "." + fmt_int(p.minute, 2) + "  h");
        if (p.finsternis) {
            // The bell rings; the blinking star marks the eclipsed full moon.
            const int farbe = con::textattr() & 0x0F;
            // 140 is light red (12) plus the blink bit (128); the four bits saved above bring the
            // old colour back without blinking.
            con::textcolor(140);
            con::write("\a *");
            con::textcolor(farbe);
        }
    }
}
