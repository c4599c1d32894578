/*
 * Sets sheet colours and turns angles into printable parts. KOORDINATEN_ZEILEN reads the position
 * of a body from ZUSTAND and passes the declination through DEKLINATION_TEILE and GRAD_TEXT, which
 * needs the unsplit value as well to keep the sign.
 */
#include "views/sheets/blatt_text.h"

#include <cmath>

#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

void BLATT_FARBE(int vordergrund, int hintergrund) {
    con::textcolor(vordergrund);
    con::textbackground(hintergrund);
}

GradMinuten DEKLINATION_TEILE(real deklination) {
    if (deklination >= 0) {
        const real grad = int_r(deklination);
        return {grad, 60 * (deklination - grad)};
    }
    // The split works on the positive value and puts the sign on the degrees alone: -23.5 gives
    // -23 and 60 * (23.5 - 23) = 30.
    const real grad = -int_r(-deklination);
    return {grad, 60 * (std::fabs(deklination) + grad)};
}

std::string GRAD_TEXT(const GradMinuten& teile, real deklination) {
    if (deklination < 0 && teile.grad == 0) return " -0";
    return fmt_real(teile.grad, 3, 0);
}

void KOORDINATEN_ZEILEN(int spalte, int zeile, int k, bool ganze_minuten, std::string_view ende) {
    const real alpha = ZUSTAND.REKTASZENSION[k];
    const real stunden = int_r(alpha);
    const real minuten = 60 * (alpha - stunden);
    TEXT_AN(spalte, zeile, " Rektaszension  ");
    con::write(fmt_real(stunden, 3, 0) + " H " + fmt_real(ganze_minuten ? round_even_r(minuten) : minuten, 5, 1) +
               " Min ");

    const real delta = ZUSTAND.DEKLINATION[k];
    const GradMinuten d = DEKLINATION_TEILE(delta);
    TEXT_AN(spalte, zeile + 1, " Deklination    ");
    con::write(GRAD_TEXT(d, delta));
    con::write(" ° "_cp);
    con::write(fmt_real(d.minuten, 5, 1));
    con::write(ende);
}

real EKL_LAENGE_GRAD(real laenge) {
    // Radians become degrees first; -400 degrees then loses one whole turn and leaves -40.
    const real l = 57.2957777L * laenge;
    return l - 360 * trunc32(l / 360);
}
