#include "state/zustand.h"

Zustand ZUSTAND;

real GRAD_AUS_GRADMINUTEN(real x) { return int_r(x) + frac(x) / 0.6L; }

real ORTS_BREITE_GRAD() {
    // The north pole itself is never used in a computation.
    if (ZUSTAND.BREITE == 90.0L) return 89.999L;
    return GRAD_AUS_GRADMINUTEN(ZUSTAND.BREITE);
}

real ORTS_LAENGE_GRAD() { return GRAD_AUS_GRADMINUTEN(ZUSTAND.LAENGE); }
