/*
 * Moves a position to the equinox of date and turns positions into azimuth and altitude by
 * rotating rectangular components. PRAEZESSION_ANWENDEN overwrites its own input in ZUSTAND, so a
 * second call would precess the result again. Precession itself only shifts the ecliptic
 * longitude; the latitude is carried through. AZIMUT_HOEHE changes nothing in ZUSTAND.
 */
#include "astro/koordinaten.h"

#include <cmath>

#include "astro/winkel.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"

real GRADMINUTEN_AUS_GRAD(real x) { return int_r(x) + 0.6L * frac(x); }

PraezessionsWinkel praezessions_winkel(real jul_datum) {
    // The two angles count from different epochs: precession in years from JD 2451545, negative
    // before it, and obliquity in centuries from JD 2415020.
    const real jahre = (jul_datum - 2451545) / 365.242199L;
    const real t = (jul_datum - 2415020) / 36525;
    return {0.0002436479633L * jahre, GRAD_ZU_RAD * (23.452L - 0.01301L * t - 1.6e-06L * t * t + 5e-07L * t * t * t)};
}

namespace {

// OBJ_REKTASZENSION and OBJ_DEKLINATION from J2000.0 to the mean equinox of
// JUL_DATUM, through the ecliptic.
void praezession_bis_datum(Zustand& z) {
    const real alpha = STUNDEN_ZU_RAD * GRAD_AUS_GRADMINUTEN(z.OBJ_REKTASZENSION);
    const real delta = GRAD_ZU_RAD * GRAD_AUS_GRADMINUTEN(z.OBJ_DEKLINATION);

    const PraezessionsWinkel w = praezessions_winkel(z.JUL_DATUM);
    const real p = w.laenge, eps = w.schiefe;
    const real ce = kosinus(eps), se = sinus(eps);

    // Equatorial to ecliptic.
    const real cd = kosinus(delta), sd = sinus(delta), sa = sinus(alpha);
    const real x = cd * kosinus(alpha);
    const real y = se * sd + ce * sa * cd;
    const real zz = ce * sd - se * sa * cd;
    const real lambda = arktan_vollkreis(y, x) + p;
    const real beta = arktan_quotient(zz, std::sqrt(x * x + y * y));

    const Aequatorial q = EKLIPTIK_ZU_AEQUATOR(lambda, beta, eps);
    z.OBJ_REKTASZENSION = GRADMINUTEN_AUS_GRAD(q.alpha / STUNDEN_ZU_RAD);
    z.OBJ_DEKLINATION = GRADMINUTEN_AUS_GRAD(q.delta / GRAD_ZU_RAD);
}

}  // namespace

void PRAEZESSION_ANWENDEN() {
    Zustand& z = ZUSTAND;
    // At J2000.0 itself the position stands as given: the two rotations would
    // leave a whole hour or degree a hair below it (12.00 as 11 h 60 min).
    if (z.JUL_DATUM != 2451545) praezession_bis_datum(z);
    // The array entry receives packed hours, whereas AZIMUT_HOEHE reads decimal ones, so it must
    // be unpacked in between. DEKLINATION is not touched here.
    if (z.OBJEKT_NR >= nr(KOERPER_NR::sonne) && z.OBJEKT_NR <= nr(KOERPER_NR::stern))
        z.REKTASZENSION[z.OBJEKT_NR] = z.OBJ_REKTASZENSION;
}

AzimutHoehe AZIMUT_HOEHE() {
    const Zustand& z = ZUSTAND;
    const int k = z.OBJEKT_NR;
    const real delta_grad = z.DEKLINATION[k];
    const real phi_grad = ORTS_BREITE_GRAD();
    // The hour angle needs no reduction, since only its sine and cosine are used.
    const real h = STUNDEN_ZU_RAD * z.STERNZEIT - STUNDEN_ZU_RAD * z.REKTASZENSION[k];
    const real delta = GRAD_ZU_RAD * delta_grad, phi = GRAD_ZU_RAD * phi_grad;
    const real cd = kosinus(delta), sd = sinus(delta), cp = kosinus(phi), sp = sinus(phi);
    const real ch = kosinus(h);

    real y = -cd * sinus(h);
    real x = cp * sd - sp * ch * cd;
    const real zz = cp * ch * cd + sp * sd;
    // In the zenith x and y both vanish and the altitude would divide by zero; with the two small
    // values it comes out near 89.9992 degrees.
    if (x == 0) x = 1e-05L;
    if (y == 0) y = 1e-05L;

    AzimutHoehe e;
    e.azimut = arktan_vollkreis(y, x) / GRAD_ZU_RAD;
    e.hoehe = arkustangens(zz / std::sqrt(x * x + y * y)) / GRAD_ZU_RAD;
    e.kulminations_hoehe = KULMINATIONS_HOEHE(delta_grad, phi_grad);
    return e;
}

real KULMINATIONS_HOEHE(real delta, real phi) {
    const real hc = delta + (90 - phi);
    // Beyond the zenith the altitude falls again: delta = 20 at phi = -30 gives 140, hence 40.
    return hc > 90 ? 180 - hc : hc;
}
