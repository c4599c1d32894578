/*
 * Small helpers for printing on the data sheets: two set position and colours on the console, the
 * others only compute.
 */
#include "sheets/blatt_text.h"

#include <cmath>

#include "platform/console.h"
#include "platform/number_text.h"

void BLATT_TEXT(int spalte, int zeile, std::string_view text) {
    con::gotoxy(spalte, zeile);
    con::write(text);
}

void BLATT_FARBE(int vordergrund, int hintergrund) {
    con::textcolor(vordergrund);
    con::textbackground(hintergrund);
}

GradMinuten DEKLINATION_TEILE(real deklination) {
    if (deklination >= 0) {
        const real grad = int_r(deklination);
        return {grad, 60 * (deklination - grad)};
    }
    // Truncates the magnitude and negates it, so for -23.5 the minutes are 60 * (23.5 - 23) = 30.
    const real grad = -int_r(-deklination);
    return {grad, 60 * (std::fabs(deklination) + grad)};
}

std::string GRAD_TEXT(const GradMinuten& teile, real deklination) {
    if (deklination < 0 && teile.grad == 0) return " -0";
    return fmt_real(teile.grad, 3, 0);
}

real EKL_LAENGE_GRAD(real laenge) {
    // 7 radians are about 401.07 degrees and give 41.07; -7 gives -41.07.
    const real l = 57.2957777L * laenge;
    return l - 360 * trunc32(l / 360);
}
