/* Peer comparison: geocentric apparent right ascension and declination of
   the Sun, the Moon and the planets Mercury to Pluto with libnova (Debian's
   libnova-dev), each from its ln_get_*_equ_coords. Reads Julian dates from
   the file given, computes all of them RUNS times and prints the median
   time per moment. */
#include <libnova/libnova.h>

#include "peer_zeit.h"

static double summe;

static void moment(int i, double jd) {
    (void)i;
    void (*const koerper[])(double, struct ln_equ_posn*) = {
        ln_get_solar_equ_coords,   ln_get_lunar_equ_coords,   ln_get_mercury_equ_coords, ln_get_venus_equ_coords,
        ln_get_mars_equ_coords,    ln_get_jupiter_equ_coords, ln_get_saturn_equ_coords,  ln_get_uranus_equ_coords,
        ln_get_neptune_equ_coords, ln_get_pluto_equ_coords};
    for (int k = 0; k < 10; ++k) {
        struct ln_equ_posn q;
        koerper[k](jd, &q);
        summe += q.ra + q.dec;
    }
}

int main(int argc, char** argv) { return peer_zeit("libnova", argc, argv, NULL, moment, &summe); }
