// Prints what the astronomy computations give, for the accuracy comparison
// in tools/accuracy.py. Reads commands from stdin, one a line:
//   P jd                       positions at the Julian date jd (UT): one line
//                              per body 1..10: k ra_hours dec_degrees distance_au
//   R y m d lat lon zone k     rise, culmination and set of body k on the date
//                              (lat/lon packed degrees.minutes, west positive),
//                              computed at 12.00 zone time: one line
//                              "rise_h rise_m cul_h cul_m set_h set_m flag"
//   M y m d zone               the lunar phase list for 0.00 zone time of the
//                              date: seven lines "kind jd_ut eclipse magnitude"
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "astro/aufgang.h"
#include "astro/mondphasen.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "state/zustand.h"

namespace {

void datum(int y, int m, int d, real zeit, real zone) {
    ZUSTAND.JAHR = static_cast<std::int16_t>(y);
    ZUSTAND.MONAT = static_cast<std::int16_t>(m);
    ZUSTAND.TAG_EINGABE = d;
    ZUSTAND.ZEIT = zeit;
    ZUSTAND.ZONEN_DIFFERENZ = zone;
    ZEITEN_BERECHNEN();
}

void positionen(real jd) {
    ZUSTAND.JUL_DATUM = jd;
    ZUSTAND.JAHR = static_cast<std::int16_t>(datum_aus_tagesnummer(std::floor(jd + 0.5L)).jahr);
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    for (int k = 1; k <= 10; ++k)
        std::printf("%d %.9Lf %.9Lf %.9Lf\n", k, ZUSTAND.REKTASZENSION[k], ZUSTAND.DEKLINATION[k],
                    k <= 9 ? ZUSTAND.ENTFERNUNG[k] : 0.0L);
}

void aufgang(int y, int m, int d, real breite, real laenge, real zone, int k) {
    ZUSTAND.BREITE = breite;
    ZUSTAND.LAENGE = laenge;
    datum(y, m, d, 12.00L, zone);
    POSITIONEN_BERECHNEN();
    ZUSTAND.OBJEKT_NR = static_cast<std::int16_t>(k);
    const AufgangDaten a = AUFGANG_UNTERGANG();
    std::printf("%d %d %d %d %d %d %d\n", a.aufgang_stunde, a.aufgang_minute, a.kulmination_stunde,
                a.kulmination_minute, a.untergang_stunde, a.untergang_minute, a.ZIRKUMPOLAR_ODER_NIE ? 1 : 0);
}

void phasen(int y, int m, int d, real zone) {
    datum(y, m, d, 0.00L, zone);
    for (const Mondphase& p : MONDPHASEN_BERECHNEN())
        std::printf("%d %.6Lf %d %.4Lf\n", p.art, p.jul_datum, p.finsternis ? 1 : 0, p.groesse);
}

}  // namespace

int main() {
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        std::istringstream in(zeile);
        char befehl = 0;
        in >> befehl;
        if (befehl == 'P') {
            long double jd;
            if (in >> jd) positionen(jd);
        } else if (befehl == 'R') {
            int y, m, d, k;
            long double breite, laenge, zone;
            if (in >> y >> m >> d >> breite >> laenge >> zone >> k) aufgang(y, m, d, breite, laenge, zone, k);
        } else if (befehl == 'M') {
            int y, m, d;
            long double zone;
            if (in >> y >> m >> d >> zone) phasen(y, m, d, zone);
        }
        std::fflush(stdout);
    }
    return 0;
}
