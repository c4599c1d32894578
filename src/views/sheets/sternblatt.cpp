#include "views/sheets/sternblatt.h"

#include <cmath>
#include <string>

#include "astro/koordinaten.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/ecliptic/objekt_zeigen.h"
#include "views/sheets/aufgang_block.h"
#include "views/sheets/blatt_text.h"
#include "views/sheets/datums_panel.h"
#include "views/sheets/sperrschrift.h"
#include "views/sheets/stern_tabelle.h"

namespace {

constexpr int kStern = nr(KOERPER_NR::stern);

// Rounded minutes of 60 carry into the whole unit: 6 h 59.6 min is 7 h 0 min.
SternTeile uebertrag(real ganze, real minuten) {
    if (minuten >= 60) return {ganze + 1, minuten - 60};
    return {ganze, minuten};
}

// The J2000.0 position, packed, into OBJ_REKTASZENSION/OBJ_DEKLINATION: the
// table's for a star of the list, the typed one else.
void j2000_position() {
    Zustand& z = ZUSTAND;
    if (z.STERN_NR != 0) {
        const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(z.STERN_NR)];
        z.OBJ_REKTASZENSION = STERN_KOORDINATE(s.rektaszension);
        z.OBJ_DEKLINATION = STERN_KOORDINATE(s.deklination);
    } else {
        z.OBJ_REKTASZENSION = z.REKTASZENSION[kStern];
        z.OBJ_DEKLINATION = z.DEKLINATION[kStern];
    }
}

// The J2000.0 position beside the precessed one: whole units and the
// minute digits of the packed values.
void praezessions_zeilen() {
    const Zustand& z = ZUSTAND;
    TEXT_AN(40, 19, "Die Praezession im Vergleich zum");
    TEXT_AN(40, 20, "Äquinoktium 2000 wurde berücksichtigt"_cp);
    const real alpha = z.OBJ_REKTASZENSION;
    TEXT_AN(40, 22,
            "2000  = Rektaszension = " + fmt_real(int_r(alpha), 3, 0) + " H " +
                fmt_real(100 * std::fabs(frac(alpha)), 6, 2));
    const real delta = z.OBJ_DEKLINATION;
    TEXT_AN(40, 23, "        Deklination   = " + GRAD_TEXT(DEKLINATION_TEILE(delta), delta));
    con::write(" ° "_cp);
    con::write(fmt_real(100 * std::fabs(frac(delta)), 6, 2));
}

// Black on white: the name letter-spaced at (4, 2) and the constellation
// at (40, 17), or "S T E R N" for typed coordinates.
void name_und_sternbild() {
    Zustand& z = ZUSTAND;
    BLATT_FARBE(0, 15);
    con::gotoxy(4, 2);
    if (z.STERN_NR == 0) {
        z.STERNBLATT_NAME = " ";
        con::write("    S T E R N    ");
        return;
    }
    const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(z.STERN_NR)];
    z.STERNBLATT_NAME = s.name;
    SPERRSCHRIFT = s.name;
    SPERRSCHRIFT_BILDEN();
    con::write("   " + SPERRSCHRIFT + "   ");
    TEXT_AN(40, 16, "  Sternbild  = ");
    SPERRSCHRIFT = s.sternbild;
    SPERRSCHRIFT_BILDEN();
    TEXT_AN(40, 17, "   " + SPERRSCHRIFT + "   ");
}

// Black on white at (40, 13): the position of date in hours, degrees and
// minutes.
void koordinaten() {
    const Zustand& z = ZUSTAND;
    BLATT_FARBE(0, 15);
    const SternTeile a = REKTASZENSION_TEILE(z.REKTASZENSION[kStern]);
    TEXT_AN(40, 13, " Rektaszension   " + fmt_real(a.ganze, 3, 0) + " H " + fmt_real(a.minuten, 5, 2) + " Min ");
    const real delta = z.DEKLINATION[kStern];
    const SternTeile d = STERN_DEKLINATION_TEILE(delta);
    TEXT_AN(40, 14, " Deklination     " + GRAD_TEXT({d.ganze, d.minuten}, delta));
    con::write(" ° "_cp);
    con::write(fmt_real(d.minuten, 5, 2) + " Min ");
}

}  // namespace

bool OHNE_PRAEZESSION(real jul_datum) { return jul_datum >= 2449719 && jul_datum <= 2453371; }

SternTeile REKTASZENSION_TEILE(real alpha) {
    const real stunden = int_r(alpha);
    return uebertrag(stunden, round_even_r(60 * (alpha - stunden)));
}

SternTeile STERN_DEKLINATION_TEILE(real delta) {
    const GradMinuten d = DEKLINATION_TEILE(delta);
    if (delta < 0) return {d.grad, d.minuten};
    return uebertrag(d.grad, round_even_r(d.minuten));
}

void STERNBLATT() {
    Zustand& z = ZUSTAND;
    BLATT_FARBE(14, z.HINTERGRUND);
    con::clrscr();
    DATUMS_PANEL();

    j2000_position();
    if (!OHNE_PRAEZESSION(z.JUL_DATUM)) {
        praezessions_zeilen();
        PRAEZESSION_ANWENDEN();
    }
    z.REKTASZENSION[kStern] = GRAD_AUS_GRADMINUTEN(z.OBJ_REKTASZENSION);
    z.DEKLINATION[kStern] = GRAD_AUS_GRADMINUTEN(z.OBJ_DEKLINATION);

    name_und_sternbild();
    BLATT_FARBE(15, z.HINTERGRUND);
    TEXT_AN(32, 2, " K O O R D I N A T E N   U N D   D A T E N  ");
    koordinaten();

    BLATT_FARBE(14, z.HINTERGRUND);
    AUFGANG_BLOCK();
    HORIZONT_BLOCK();
    OBJEKT_ZEIGEN();
}
