/*
 * Asks for latitude, longitude and time zone on a text screen and repeats a question until its
 * answer is in range. Each pass writes the label, puts the cursor on the field, hands the default
 * text and the box picture over in ZUSTAND, runs the input routine and fetches the number from
 * REAL_ZAHL or INTEGER_ZAHL.
 */
#include "input/ort_fragen.h"

#include <string_view>

#include "input/eingabe.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

namespace {

void beschriften(int text_spalte, int zeile, std::string_view text, int feld_spalte) {
    TEXT_AN(text_spalte, zeile, text);
    con::gotoxy(feld_spalte, zeile);
}

// A degrees.minutes value from -grenze to grenze (grenze itself only when
// grenze_erlaubt), with minutes below 60 on either side of zero.
void gradminuten_fragen(int text_spalte, int zeile, int feld_spalte, std::string_view text, real& wert, real grenze,
                        bool grenze_erlaubt) {
    Zustand& z = ZUSTAND;
    auto gueltig = [&] {
        // Longitude excludes the upper limit because 180 and -180 are the same meridian; latitude
        // keeps both, since 90 and -90 are different poles.
        return wert >= -grenze && (grenze_erlaubt ? wert <= grenze : wert < grenze) && MINUTEN_GUELTIG(wert);
    };
    do {
        beschriften(text_spalte, zeile, text, feld_spalte);
        // Two decimals, so that RETURN keeps the minutes of the previous site.
        z.UEBERGABE_ZAHL_STRING = fmt_real(wert, 5, 2);
        // Seven places between the brackets are enough for the longest valid entry, such as
        // -179.59.
        z.EINGABE_KASTEN = "  [       ]   ";
        REAL_EINGABE();
        // wert refers to the field in ZUSTAND itself, so a rejected number is already stored and
        // comes back as the default of the next pass. The field is in range only after the loop.
        wert = z.REAL_ZAHL;
    } while (!gueltig());
}

}  // namespace

void BREITE_FRAGEN(int text_spalte, int zeile, int feld_spalte) {
    gradminuten_fragen(text_spalte, zeile, feld_spalte, "Breite                     ", ZUSTAND.BREITE, 90, true);
}

void LAENGE_FRAGEN(int text_spalte, int zeile, int feld_spalte) {
    gradminuten_fragen(text_spalte, zeile, feld_spalte, "Länge                      "_cp, ZUSTAND.LAENGE, 180, false);
}

void ZONE_FRAGEN(int text_spalte, int zeile, int feld_spalte) {
    Zustand& z = ZUSTAND;
    do {
        beschriften(text_spalte, zeile, "Differenz zu UTC  ", feld_spalte);
        z.UEBERGABE_ZAHL_STRING = fmt_real(z.ZONEN_DIFFERENZ, 3, 0);
        z.EINGABE_KASTEN = "  [   ]   ";
        GANZZAHL_EINGABE();
        z.ZONEN_DIFFERENZ = z.INTEGER_ZAHL;
    } while (z.ZONEN_DIFFERENZ < -12 || z.ZONEN_DIFFERENZ > 12);
}
