// Peer comparison: this program's positions of the Sun, the Moon and the
// planets Mercury to Pluto (geocentric right ascension and declination of
// date, POSITIONEN_BERECHNEN with the magnitudes and everything the data
// sheets print), timed like the C peers.
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "peer_zeit.h"
#include "state/zustand.h"

namespace {

double summe;
std::vector<std::int16_t> jahre;

// The year of each moment, which the input screen gives the program with
// the date.
void vorbereiten(const double* jd, int n) {
    for (int i = 0; i < n; ++i)
        jahre.push_back(static_cast<std::int16_t>(datum_aus_tagesnummer(std::floor(jd[i] + 0.5L)).jahr));
}

void moment(int i, double jd) {
    Zustand& z = ZUSTAND;
    z.JUL_DATUM = jd;
    z.JAHR = jahre[static_cast<std::size_t>(i)];
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    for (int k = 1; k <= 10; ++k) summe += static_cast<double>(z.REKTASZENSION[k] + z.DEKLINATION[k]);
}

}  // namespace

int main(int argc, char** argv) { return peer_zeit("zv", argc, argv, vorbereiten, moment, &summe); }
