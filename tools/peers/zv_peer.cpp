// Peer comparison: this program's positions of the Sun, the Moon and the
// planets Mercury to Pluto (geocentric right ascension and declination of
// date, POSITIONEN_BERECHNEN with the magnitudes and everything the data
// sheets print), timed like the C peers.
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "peer_zeit.h"
#include "state/zustand.h"

namespace {

double summe;

void moment(double jd) {
    Zustand& z = ZUSTAND;
    z.JUL_DATUM = jd;
    z.JAHR = static_cast<std::int16_t>(datum_aus_tagesnummer(std::floor(z.JUL_DATUM + 0.5L)).jahr);
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    for (int k = 1; k <= 10; ++k) summe += static_cast<double>(z.REKTASZENSION[k] + z.DEKLINATION[k]);
}

}  // namespace

int main(int argc, char** argv) { return peer_zeit("zv", argc, argv, moment, &summe); }
