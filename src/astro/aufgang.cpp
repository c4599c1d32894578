/*
 * Finds when and where a body crosses the horizon by way of sidereal time. AUFGANG_UNTERGANG reads
 * ZUSTAND without changing it, gets half the daily arc from the declination, adds it to the right
 * ascension for the set, takes it off for the rise, and turns both into zone time. Culmination is
 * counted back from the set. One position serves the whole day.
 */
#include "astro/aufgang.h"

#include <cmath>

#include "astro/koordinaten.h"
#include "astro/winkel.h"
#include "state/zustand.h"

namespace {

// Zenith distance of the geometric horizon, as the program holds it.
constexpr real kHorizont = 1.570796325L;

// Hour and minute of a time, the minute rounded, 60 carrying into the hour.
void stunde_minute(real t, int& stunde, int& minute) {
    stunde = trunc32(t);
    minute = round_even(60 * frac(t));
    if (minute > 59) {
        minute -= 60;
        stunde += 1;
    }
    // The wrap comes last because the carry, or an input of exactly 24, can make the hour 24:
    // 23.995 rounds to minute 60, becomes 24 h 0 min and ends as 0 h 0 min.
    if (stunde > 23) stunde -= 24;
}

}  // namespace

Halbbogen STUNDENWINKEL_HORIZONT(real phi, real delta) {
    const real p = GRAD_ZU_RAD * phi;
    return stundenwinkel_horizont({sinus(p), kosinus(p)}, delta);
}

Halbbogen stundenwinkel_horizont(SinCos breite, real delta) {
    const real d = GRAD_ZU_RAD * delta;
    const real x = ((kosinus(kHorizont) - breite.sin * sinus(d)) / breite.cos) / kosinus(d);
    Halbbogen h{0, false};
    real w = 1 - x * x;
    if (w <= 0) {
        h.zirkumpolar_oder_nie = true;
        // A small positive w keeps root and quotient finite, so the culmination still has an arc
        // to work with: about 0.012 h for x = 1 and 11.988 h for x = -1.
        w = 1e-05L;
    }
    h.stunden = (1.57079633L - arkustangens(x / std::sqrt(w))) * RAD_ZU_STUNDEN;
    return h;
}

real AUFGANG_AZIMUT(real phi, real delta) {
    const real a = GRAD_ZU_RAD * (90 - phi);    // co-latitude
    const real b = GRAD_ZU_RAD * (90 - delta);  // polar distance
    const real x = (kosinus(b) - kosinus(a) * kosinus(kHorizont)) / (sinus(a) * sinus(kHorizont));
    real w = 1 - x * x;
    if (w < 0) w = 0;
    real azimut = 1.5707963267948966L;
    // Near x = 0 the quotient would blow up, so the azimuth stays due east. A negative x needs the
    // second quadrant: phi = 0 and delta = -30 give x = -0.5, then -60 degrees, then 120.
    if (std::fabs(x) >= 0.001L) {
        azimut = arkustangens(std::sqrt(w) / x);
        if (azimut < 0) azimut += KREISZAHL;
    }
    return azimut / GRAD_ZU_RAD;
}

real sternzeit_null(real jd) {
    const real t0 = (jd - 2415020) / 36525;
    const real theta0 = 24 * frac((6.64607L + 2400.051262L * t0 + 2.581e-05L * t0 * t0) / 24);
    return theta0 < 0 ? theta0 + 24 : theta0;
}

real in_den_tag(real t) {
    if (t > 24) t -= 24;
    if (t < 0) t += 24;
    return t;
}

real zonenzeit_bei_sternzeit(real s, real theta0, real laenge_grad, real zone) {
    // With s = 1, theta0 = 23 and longitude 0, the difference of -22 h becomes 2 sidereal hours
    // after 0 h UT.
    real intervall = 24 * frac((laenge_grad / 15 + s - theta0) / 24);  // sidereal hours
    if (intervall < 0) intervall += 24;
    return in_den_tag(0.997269566L * intervall + zone);
}

AufgangDaten AUFGANG_UNTERGANG() {
    const Zustand& z = ZUSTAND;
    const int k = z.OBJEKT_NR;
    const real alpha = z.REKTASZENSION[k], delta = z.DEKLINATION[k];
    const real phi = ORTS_BREITE_GRAD(), lambda = ORTS_LAENGE_GRAD();

    // Greenwich sidereal time at 0 h UT.
    const real theta0 = sternzeit_null(z.JUL_DATUM - z.WELTZEIT / 24);

    const Halbbogen hb = STUNDENWINKEL_HORIZONT(phi, delta);
    const real h = hb.stunden;
    auto zonenzeit = [&](real s) { return zonenzeit_bei_sternzeit(s, theta0, lambda, z.ZONEN_DIFFERENZ); };

    real s_unter = alpha + h;
    if (s_unter > 24) s_unter -= 24;
    const real t_unter = zonenzeit(s_unter);
    real s_auf = alpha + (24 - h);
    if (s_auf > 24) s_auf -= 24;
    const real t_auf = zonenzeit(s_auf);
    const real t_kulm = in_den_tag(t_unter - h);

    AufgangDaten e{};
    e.halbbogen = h;
    e.ZIRKUMPOLAR_ODER_NIE = hb.zirkumpolar_oder_nie;
    stunde_minute(t_auf, e.aufgang_stunde, e.aufgang_minute);
    stunde_minute(t_kulm, e.kulmination_stunde, e.kulmination_minute);
    stunde_minute(t_unter, e.untergang_stunde, e.untergang_minute);

    // Time above the horizon from the rounded times; 58 and 59 minutes count
    // as the next full hour.
    const int r = 60 * e.aufgang_stunde + e.aufgang_minute;
    int u = 60 * e.untergang_stunde + e.untergang_minute;
    // A set before the rise belongs to the next day: 20:00 and 6:30 give 1830 - 1200 = 630
    // minutes, or 10 h 30 min.
    if (r > u) u += 1440;
    const int d = u - r;
    e.ueber_horizont_stunden = d / 60;
    e.ueber_horizont_minuten = d - 60 * e.ueber_horizont_stunden;
    if (e.ueber_horizont_minuten >= 58) {
        e.ueber_horizont_stunden += 1;
        e.ueber_horizont_minuten = 0;
    }

    if (e.ZIRKUMPOLAR_ODER_NIE) {
        e.aufgang_stunde = e.aufgang_minute = 0;
        e.untergang_stunde = e.untergang_minute = 0;
        // Folded like the culmination altitude, so that a body that never
        // rises at a southern site is not counted as circumpolar.
        const real hc = KULMINATIONS_HOEHE(delta, phi);
        // At phi = 60, delta = -40 culminates at -10 degrees and gets 0 h; delta = 50 culminates
        // at 80 and gets 24 h.
        e.ueber_horizont_stunden = hc < 1 ? 0 : hc > 1 ? 24 : e.ueber_horizont_stunden;
        e.ueber_horizont_minuten = 0;
    }

    e.aufgang_azimut = AUFGANG_AZIMUT(phi, delta);
    e.untergang_azimut = 360 - e.aufgang_azimut;
    return e;
}
