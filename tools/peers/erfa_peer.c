/* Peer comparison: geocentric apparent right ascension and declination
   (true equator and equinox of date) of the Sun, the Moon and the planets
   Mercury to Neptune with ERFA (Debian's liberfa): Earth from eraEpv00, the
   planets from eraPlan94 with one light-time step, the Moon from eraMoon98,
   annual aberration with eraAb, precession-nutation IAU 2000B (the short
   nutation series, good to a milliarcsecond). ERFA has no theory of Pluto:
   nine bodies. Reads Julian dates from the file given, computes all of them
   RUNS times and prints the median time per moment. */
#include <erfa.h>
#include <erfam.h>
#include <math.h>

#include "peer_zeit.h"

static double summe;

static void aequator(double rnpb[3][3], double p[3]) {
    double q[3], ra, dec;
    eraRxp(rnpb, p, q);
    eraC2s(q, &ra, &dec);
    summe += eraAnp(ra) + dec;
}

static void moment(int i, double jd) {
    (void)i;
    const double d1 = 2400000.5, d2 = jd - 2400000.5;
    double pvh[2][3], pvb[2][3], rnpb[3][3], v[3], pv[2][3], p[3], u[3], ppr[3], r;
    eraEpv00(d1, d2, pvh, pvb);
    eraPnm00b(d1, d2, rnpb);
    eraSxp(1 / ERFA_DC, pvb[1], v);
    const double bm1 = sqrt(1 - eraPm(v) * eraPm(v)), s = eraPm(pvh[0]);
    /* The Sun. */
    eraSxp(-1, pvh[0], p);
    eraPn(p, &r, u);
    eraAb(u, v, s, bm1, ppr);
    aequator(rnpb, ppr);
    /* The Moon (geocentric already). */
    eraMoon98(d1, d2, pv);
    aequator(rnpb, pv[0]);
    for (int np = 1; np <= 8; ++np) {
        if (np == 3) continue;
        eraPlan94(d1, d2, np, pv);
        eraPmp(pv[0], pvh[0], p);
        eraPlan94(d1, d2 - eraPm(p) / ERFA_DC, np, pv);
        eraPmp(pv[0], pvh[0], p);
        eraPn(p, &r, u);
        eraAb(u, v, s, bm1, ppr);
        aequator(rnpb, ppr);
    }
}

int main(int argc, char** argv) { return peer_zeit("ERFA", argc, argv, NULL, moment, &summe); }
