/*
 * Builds the sheet for the body already selected in OBJEKT_NR, from positions that must be in
 * ZUSTAND beforehand. The date panel comes first since it clears the screen and sets the layout
 * flag to the planet form; title, coordinates, data lines and the lower blocks are then written
 * into its frame.
 */
#include "views/sheets/datenblatt_planet.h"

#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/koerper_namen.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/ecliptic/objekt_zeigen.h"
#include "views/sheets/aufgang_block.h"
#include "views/sheets/blatt_text.h"
#include "views/sheets/datums_panel.h"
#include "views/sheets/sperrschrift.h"

namespace {

constexpr real kGrad = 57.2957777L;  // radians to degrees

// One line of the data block: label, value, unit.
struct Datenzeile {
    std::string_view name;
    real wert;
    int breite, stellen;
    std::string_view einheit;
};

// Angles held in radians are multiplied by kGrad, while HALBMESSER is multiplied by 60 to give arc
// minutes, so 0.267 prints as 16.020. The seven lines fill rows 16 to 22, right of the divider.
void daten(int k) {
    const Datenzeile zeilen[] = {
        {"Ekl. Länge     "_cp, EKL_LAENGE_GRAD(ZUSTAND.EKL_LAENGE[k]), 7, 3, "    Grad"},
        {"Ekl. Breite    ", kGrad * ZUSTAND.EKL_BREITE[k], 7, 3, "    Grad"},
        {"Entfernung     ", ZUSTAND.ENTFERNUNG[k], 7, 3, "    A.E."},
        {"Phasenwinkel   ", kGrad * ZUSTAND.PHASENWINKEL[k], 6, 2, "     Grad"},
        {"Elongation     ", kGrad * ZUSTAND.ELONGATION[k], 6, 2, "     Grad"},
        {"Halbmesser     ", 60 * ZUSTAND.HALBMESSER[k], 7, 3, "    Min."},
        {"Helligkeit     ", ZUSTAND.HELLIGKEIT[k], 6, 2, "     Mag."},
    };
    int zeile = 16;
    for (const Datenzeile& z : zeilen) {
        TEXT_AN(43, zeile++, z.name);
        con::write(fmt_real(z.wert, z.breite, z.stellen));
        con::write(z.einheit);
    }
}

// Uranus, Neptune and Pluto: their series hold only for the years around today.
bool ungenau(int k) {
    const std::int16_t jahr = ZUSTAND.JAHR;
    // Both limits are exclusive: 1900 and 2040 themselves bring no warning.
    return k >= nr(KOERPER_NR::uranus) && (jahr < 1900 || jahr > 2040);
}

}  // namespace

void DATENBLATT_PLANET() {
    const int k = ZUSTAND.OBJEKT_NR;
    BLATT_FARBE(14, ZUSTAND.HINTERGRUND);
    con::clrscr();
    DATUMS_PANEL();

    BLATT_FARBE(0, 15);
    // SPERRSCHRIFT is a shared variable: the name is put in, SPERRSCHRIFT_BILDEN works on it, and
    // the title is read from it afterwards.
    SPERRSCHRIFT = KOERPER_NAMEN[k];
    SPERRSCHRIFT_BILDEN();
    con::write("  " + SPERRSCHRIFT + "  ");
    BLATT_FARBE(15, ZUSTAND.HINTERGRUND);
    TEXT_AN(32, 2, "K O O R D I N A T E N   U N D   D A T E N ");

    BLATT_FARBE(0, 15);
    KOORDINATEN_ZEILEN(42, 13, k, false, " `   ");
    BLATT_FARBE(14, ZUSTAND.HINTERGRUND);
    daten(k);

    AUFGANG_BLOCK();
    HORIZONT_BLOCK();
    // Written after AUFGANG_BLOCK because both use row 25; from column 28 on it covers whatever
    // note stands there.
    if (ungenau(k)) TEXT_AN(28, 25, "  Koordinaten vor 1900 und nach 2040 ungenau !   ");
    OBJEKT_ZEIGEN();
}
