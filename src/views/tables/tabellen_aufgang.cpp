/*
 * Computes the rise, set, transit and culmination height of one body for the date of a row. The
 * half arc from stundenwinkel_horizont, added to or taken from the right ascension, gives the
 * sidereal times of set and rise, which zonenzeit_bei_sternzeit turns into zone time. A chart gets
 * the site once and the sidereal time once a row and passes both in.
 */
#include "views/tables/tabellen_aufgang.h"

#include <cmath>

#include "astro/aufgang.h"
#include "state/zustand.h"

namespace {

// Hour and rounded minute of a time.
struct StundeMinute {
    int stunde, minute;
};
// The minute can come out as 60: 5.995 h gives 5 and round_even(59.7).
StundeMinute stunde_minute(real t) { return {trunc32(int_r(t)), round_even(60 * frac(t))}; }

}  // namespace

TabellenOrt tabellen_ort() {
    const real phi = ORTS_BREITE_GRAD();
    const real p = GRAD_ZU_RAD * phi;
    return {phi, {sinus(p), kosinus(p)}, ORTS_LAENGE_GRAD(), ZUSTAND.ZONEN_DIFFERENZ};
}

real tabellen_kulminations_hoehe(real delta, real phi) {
    const real hc = delta + 90 - phi;
    // Past the zenith the height counts from the other horizon: delta 23 and phi 10 give 103, so
    // 77.
    return hc > 90 ? 180 - hc : hc;
}

AufUntergang AUF_UNTERGANG(int n) { return AUF_UNTERGANG(n, tabellen_ort(), sternzeit_null(ZUSTAND.JUL_DATUM)); }

AufUntergang AUF_UNTERGANG(int n, const TabellenOrt& ort, real theta0) {
    const Zustand& z = ZUSTAND;
    const real delta = z.DEKLINATION[n];
    const Halbbogen hb = stundenwinkel_horizont(ort.breite, delta);
    const real h = hb.stunden;
    const real alpha = z.REKTASZENSION[n];

    AufUntergang e;
    e.ohne_auf_untergang = hb.zirkumpolar_oder_nie;
    real t = alpha + h;
    if (t > 24) t -= 24;
    e.UNTERGANG = zonenzeit_bei_sternzeit(t, theta0, ort.laenge_grad, ort.zone);
    t = in_den_tag(alpha + 24 - h);
    e.AUFGANG = zonenzeit_bei_sternzeit(t, theta0, ort.laenge_grad, ort.zone);
    e.DURCHGANG = in_den_tag(e.UNTERGANG - h);

    // Time above the horizon from the rounded times; only the rise minute
    // carries into the hour.
    const StundeMinute unter = stunde_minute(e.UNTERGANG);
    StundeMinute auf = stunde_minute(e.AUFGANG);
    if (auf.minute > 59) {
        auf.minute -= 60;
        auf.stunde += 1;
    }
    if (auf.stunde > 23) auf.stunde -= 24;
    const int a = 60 * auf.stunde + auf.minute;
    int b = 60 * unter.stunde + unter.minute;
    // A set before the rise belongs to the next day: 20:00 to 6:00 gives 1800 - 1200 = 600
    // minutes.
    if (a > b) b += 1440;
    const int d = b - a;
    // Odd minutes are dropped unless they reach 58: 717 minutes give 11 hours, 718 give 12.
    e.SICHTBAR_STUNDEN = d / 60 + (d % 60 >= 58 ? 1 : 0);

    e.KULMINATIONS_HOEHE = tabellen_kulminations_hoehe(delta, ort.breite_grad);
    if (e.ohne_auf_untergang) {
        if (e.KULMINATIONS_HOEHE < 0) e.SICHTBAR_STUNDEN = 0;
        if (e.KULMINATIONS_HOEHE > 0) e.SICHTBAR_STUNDEN = 24;
    }
    return e;
}
