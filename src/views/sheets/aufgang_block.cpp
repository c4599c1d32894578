/*
 * Prints the lower part of a data sheet at fixed text positions, continuing each line from the
 * cursor that the previous write left. PHASEN_DATUM_GESETZT picks the rows and wording, so a sheet
 * must set it before calling either block. Row 25 is shared: the zone-time notice goes there first
 * and an eclipse message may then replace its tail.
 */
#include "views/sheets/aufgang_block.h"

#include <cmath>

#include "astro/aufgang.h"
#include "astro/koordinaten.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "views/sheets/blatt_text.h"

namespace {

std::string uhrzeit(int stunde, int minute) { return fmt_int(stunde, 2) + "." + fmt_int(minute, 2); }

void azimut(int spalte, int zeile, real grad) {
    TEXT_AN(spalte, zeile, "in");
    con::write(fmt_real(grad, 4, 0));
    con::write("°"_cp);
}

// Latitude is negative in the south and longitude negative in the east; the letter carries the
// sign, so -13.4 of longitude prints as 13.40 E.
void beobachtungsort() {
    const Zustand& z = ZUSTAND;
    TEXT_AN(5, 5, "BEOBACHTUNGS-ORT :   Breite = ");
    con::write(fmt_real(std::fabs(z.BREITE), 5, 2) + (z.BREITE < 0 ? " S" : " N"));
    con::write("    Länge = "_cp);
    con::write(fmt_real(std::fabs(z.LAENGE), 5, 2) + (z.LAENGE < 0 ? " E  " : " W  ") + "  " + z.ORT_NAME);
}

// Times at a named site are its zone time; summer time is not applied.
void zonenzeit_hinweis() {
    // A single blank as ORT_NAME marks a site without a name.
    if (ZUSTAND.ORT_NAME == " ") return;
    TEXT_AN(3, 25, "Angaben in ");
    con::textcolor(15);
    con::write("Zonen-Zeit");
    con::textcolor(14);
    con::write("  - etwaige Sommerzeit o.ä. "_cp);
    con::write("ist nicht berücksichtigt!"_cp);
}

// Runs after zonenzeit_hinweis because it clears row 25 from column 26 on. The words "Angaben in
// Zonen-Zeit" end at column 23 and so remain readable beside the message.
void finsternis() {
    if (ZUSTAND.FINSTERNIS_GROESSE == 0) return;
    const int farbe = con::textattr() & 0x0F;
    con::gotoxy(26, 25);
    con::clreol();
    con::gotoxy(35, 25);
    // 140 is colour 12 plus 128, the blink bit of text mode, so the star blinks and the words
    // after it do not.
    con::textcolor(140);
    con::write("*   ");
    con::textcolor(12);
    con::write("MONDFINSTERNIS !!  Größe = "_cp);
    con::write(fmt_real(ZUSTAND.FINSTERNIS_GROESSE, 3, 2));
    con::textcolor(farbe);
    // The size doubles as the flag for the message; zero keeps the next sheet from repeating it.
    ZUSTAND.FINSTERNIS_GROESSE = 0;
}

}  // namespace

void AUFGANG_BLOCK() {
    const bool mond = ZUSTAND.PHASEN_DATUM_GESETZT;
    const AufgangDaten a = AUFGANG_UNTERGANG();
    const int b = mond ? 17 : 16;
    TEXT_AN(4, b, "Aufgang  um  " + uhrzeit(a.aufgang_stunde, a.aufgang_minute) + " h");
    azimut(28, b, a.aufgang_azimut);
    TEXT_AN(4, b + 1, "Kulmination  " + uhrzeit(a.kulmination_stunde, a.kulmination_minute) + " h");
    TEXT_AN(4, b + 2, "Untergang    " + uhrzeit(a.untergang_stunde, a.untergang_minute) + " h");
    azimut(28, b + 2, a.untergang_azimut);
    // Left out for the Moon, where b + 4 would be row 21, the row HORIZONT_BLOCK fills with the
    // culmination altitude.
    if (!mond)
        TEXT_AN(4, b + 4,
                "Ueber Horizont  " + fmt_int(a.ueber_horizont_stunden, 5) + ":" + fmt_int(a.ueber_horizont_minuten, 2) +
                    "   H:M ");
    beobachtungsort();
    zonenzeit_hinweis();
    finsternis();
}

void HORIZONT_BLOCK() {
    const AzimutHoehe h = AZIMUT_HOEHE();
    if (ZUSTAND.PHASEN_DATUM_GESETZT) {
        TEXT_AN(4, 15, "Azimut  " + fmt_real(h.azimut, 5, 1));
        con::write("°"_cp);
        TEXT_AN(22, 15, "Höhe  "_cp);
        con::write(fmt_real(h.hoehe, 5, 1));
        con::write("°"_cp);
    } else {
        TEXT_AN(6, 13, "Azimut    " + fmt_real(h.azimut, 7, 1) + "  Grad");
        TEXT_AN(6, 14, "Höhe       "_cp);
        con::write(fmt_real(h.hoehe, 7, 1) + "  Grad");
    }
    TEXT_AN(4, 21, "Kulminations-Höhe = "_cp);
    con::write(fmt_real(GRADMINUTEN_AUS_GRAD(h.kulminations_hoehe), 5, 2));
    con::write(" ° "_cp);
}
