/*
 * Builds the Moon's sheet from top to bottom: date panel, title, coordinates, data lines, phase
 * list, then the shared lower blocks and the closing question. The parts communicate through
 * ZUSTAND, mainly OBJEKT_NR and PHASEN_DATUM_GESETZT, so their order matters.
 */
#include "views/sheets/datenblatt_mond.h"

#include "platform/console.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/ecliptic/objekt_zeigen.h"
#include "views/sheets/aufgang_block.h"
#include "views/sheets/blatt_text.h"
#include "views/sheets/datums_panel.h"
#include "views/sheets/mondphasen_liste.h"

namespace {

constexpr int kMond = nr(KOERPER_NR::mond);

// The factor 3437.75 is 60 * 57.2958, arc minutes per radian: a radius of 0.0045 prints as 15.47.
void daten() {
    struct Datenzeile {
        const char* name;
        real wert;
        int stellen;
        const char* einheit;
    } const zeilen[] = {
        {"Mondhalbmesser  ", ZUSTAND.MOND_HALBMESSER * 3437.75L, 2, "   Min"},
        {"Mondalter       ", ZUSTAND.MONDALTER, 2, "   Tage"},
        {"SA-Terminator   ", static_cast<real>(ZUSTAND.TERMINATOR), 0, "   Grad"},
        {"SU-Terminator   ", static_cast<real>(ZUSTAND.TERMINATOR - 180), 0, "   Grad"},
    };
    int zeile = 12;
    for (const Datenzeile& z : zeilen) {
        TEXT_AN(40, zeile++, z.name);
        con::write(fmt_real(z.wert, 6, z.stellen) + z.einheit);
    }
}

}  // namespace

void DATENBLATT_MOND() {
    ZUSTAND.OBJEKT_NR = kMond;
    BLATT_FARBE(14, ZUSTAND.HINTERGRUND);
    con::clrscr();
    // Leaves the cursor at (4, 2), where the title is written next, and clears
    // PHASEN_DATUM_GESETZT, so raising the flag earlier would have no effect.
    DATUMS_PANEL();

    BLATT_FARBE(0, 15);
    con::write("  D E R   M O N D  ");
    BLATT_FARBE(15, ZUSTAND.HINTERGRUND);
    con::write("        K O O R D I N A T E N   U N D   D A T E N  ");

    BLATT_FARBE(0, 15);
    KOORDINATEN_ZEILEN(3, 12, kMond, true, " Min ");
    BLATT_FARBE(14, ZUSTAND.HINTERGRUND);
    daten();

    MONDPHASEN_LISTE();

    // The flag selects the Moon's layout of the lower blocks.
    ZUSTAND.PHASEN_DATUM_GESETZT = true;
    AUFGANG_BLOCK();
    HORIZONT_BLOCK();
    OBJEKT_ZEIGEN();
    // Lowered again so that later users of the blocks get the planet layout.
    ZUSTAND.PHASEN_DATUM_GESETZT = false;
}
