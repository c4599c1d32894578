#include "astro/mondphasen.h"

#include <cmath>

#include "astro/mond.h"
#include "astro/winkel.h"
#include "astro/zeit.h"
#include "state/zustand.h"

namespace {

// Mean daily motion of the Moon in elongation, degrees.
constexpr real kTagesbewegung = 12.19L;

// Elongation of the Moon from the Sun at the Julian date j, degrees.
real elongation(real j) {
    const real n = j - 2451545;
    real e = mondlaenge_einfach(n / 36525) - sonnenlaenge_einfach(n);
    // Both longitudes keep their sign: in the months before JD 2451545 the
    // Moon's is already negative while the Sun's is not, and the difference
    // can lie below -360.
    while (e < 0) e += 360;
    return e;
}

// Days from the elongation e to phase art (1..4).
real tage_bis(int art, real e) {
    if (art == 1) return e <= 20 ? -e / kTagesbewegung : (360 - e) / kTagesbewegung;
    return (90 * (art - 1) - e) / kTagesbewegung;
}

Mondphase phase_bei(int art, real j) {
    Mondphase p{};
    p.art = art;
    p.jul_datum = j;
    // Calendar date and clock time of the moment in zone time.
    const real ortszeit = j + ZUSTAND.ZONEN_DIFFERENZ / 24 + 0.5L;
    const real tagesnummer = std::floor(ortszeit);
    const Kalenderdatum k = datum_aus_tagesnummer(tagesnummer);
    p.jahr = k.jahr;
    p.monat = k.monat;
    p.tag = k.tag;
    const real stunden = 24 * (ortszeit - tagesnummer);
    p.stunde = trunc32(stunden);
    p.minute = round_even(60 * (stunden - p.stunde));
    if (p.minute == 60) {
        p.minute = 0;
        p.stunde += 1;
    }
    return p;
}

}  // namespace

real mondlaenge_einfach(real t) {
    const real l =
        218.32L + 481267.883L * t + 6.29L * sinus(2.35444915825L + 8328.691109713625L * t) -
        1.27L * sinus(4.523893416L - 7214.06328773865L * t) + 0.66L * sinus(4.11374104225L + 15542.754397452274L * t) +
        0.21L * sinus(4.71064364575L + 16657.38221942725L * t) - 0.19L * sinus(6.23955206875L + 628.301949372125L * t) -
        0.11L * sinus(3.2567843805L + 16866.932557834625L * t);
    return 360 * frac(l / 360);
}

real sonnenlaenge_einfach(real n) {
    const real g = 0.0174532925L * (357.528L + 0.9856003L * n);
    const real l = 280.46L + 0.9856474L * n + 1.915L * sinus(g) + 0.02L * sinus(2 * g);
    return 360 * frac(l / 360);
}

std::array<Mondphase, 7> MONDPHASEN_BERECHNEN() {
    std::array<Mondphase, 7> liste{};
    real j = ZUSTAND.JUL_DATUM - ZUSTAND.WELTZEIT / 24 - 16;
    real e = elongation(j);

    // The first target: the nearest phase ahead, or a new moon just past.
    int art = 1;
    real d = tage_bis(1, e);
    for (int kandidat = 2; kandidat <= 4; ++kandidat) {
        const real dk = tage_bis(kandidat, e);
        if (dk > 0 && dk < d) {
            art = kandidat;
            d = dk;
        }
    }

    for (std::size_t p = 0; p < liste.size(); ++p) {
        // Newton-like steps with the mean motion; the true motion stays
        // within a factor of it, so a few dozen steps at most are needed.
        for (int schritt = 0; schritt < 200 && std::fabs(d) >= 0.0001L; ++schritt) {
            j += d;
            e = elongation(j);
            d = tage_bis(art, e);
        }
        liste[p] = phase_bei(art, j);
        if (art == 3) {
            const real g = FINSTERNIS_PRUEFEN(j);
            liste[p].finsternis = g > 0;
            if (liste[p].finsternis) liste[p].groesse = g;
        }
        art = art % 4 + 1;
        d = tage_bis(art, e);
        if (d < 0) d += 29.52L;
    }
    return liste;
}
