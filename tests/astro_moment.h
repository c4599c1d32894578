// For the astronomy tests: a fresh ZUSTAND with a moment and a site, the time
// quantities derived from them as the input screen leaves them.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/zeit.h"
#include "state/zustand.h"

namespace astro_test {

// Berlin, 52 32 N, 13 25 E, packed degrees.minutes (west positive).
inline constexpr real kBerlinBreite = 52.32L;
inline constexpr real kBerlinLaenge = -13.25L;

// Hours a - b brought into -12..12 (for differences of times and hour angles).
inline real stunden_abstand(real a, real b) {
    const real d = a - b;
    return d - 24 * std::floor(d / 24 + 0.5L);
}

inline void moment(std::int16_t jahr, std::int16_t monat, real tag, real zeit, real zone, real breite = 52.0L,
                   real laenge = -7.0L) {
    ZUSTAND = Zustand{};
    ZUSTAND.JAHR = jahr;
    ZUSTAND.MONAT = monat;
    ZUSTAND.TAG_EINGABE = tag;
    ZUSTAND.ZEIT = zeit;
    ZUSTAND.ZONEN_DIFFERENZ = zone;
    ZUSTAND.BREITE = breite;
    ZUSTAND.LAENGE = laenge;
    ZEITEN_BERECHNEN();
}

// The moment of ZUSTAND and everything computed from it, as bytes (the 80
// bits of each real, not its padding): equal exactly when a view left the
// moment and the positions as it found them.
inline std::vector<unsigned char> moment_bytes(const Zustand& z) {
    std::vector<unsigned char> out;
    auto add = [&out](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        out.insert(out.end(), b, b + n);
    };
    for (real x : {z.JUL_DATUM, z.TAGESNUMMER, z.DELTA_T, z.ZEIT_T, z.ZEIT_T2, z.ZEIT_T3, z.SCHIEFE, z.WELTZEIT,
                   z.ORTSZEIT, z.STERNZEIT, z.KALENDER_JAHR, z.KALENDER_MONAT, z.KALENDER_TAG, z.SONNEN_LAENGE,
                   z.SONNEN_ABSTAND, z.OBJ_REKTASZENSION, z.OBJ_DEKLINATION, z.MOND_HALBMESSER, z.MONDALTER})
        add(&x, 10);
    for (const real* feld : {z.HELLIGKEIT, z.PHASENWINKEL, z.ENTFERNUNG, z.ELONGATION, z.REKTASZENSION, z.DEKLINATION,
                             z.HALBMESSER, z.EKL_LAENGE, z.EKL_BREITE})
        for (int k = 0; k < 12; ++k) add(&feld[k], 10);
    for (std::int16_t n : {z.STERNZEIT_STUNDE, z.STERNZEIT_MINUTE, z.ORTSZEIT_STUNDE, z.AERA, z.WOCHENTAG})
        add(&n, sizeof n);
    add(&z.TERMINATOR, sizeof z.TERMINATOR);
    for (bool b : {z.TAGESNUMMER_GESETZT, z.POSITIONEN_GUELTIG}) out.push_back(b);
    return out;
}

// Independent reference: the IAU 1982 Greenwich mean sidereal time at 0 h UT
// of the Julian date jd0 (a day start, .5), in hours, not reduced.
inline real iau1982_sternzeit_0h(real jd0) {
    const real tu = (jd0 - 2451545) / 36525;
    return (24110.54841L + 8640184.812866L * tu + 0.093104L * tu * tu - 6.2e-6L * tu * tu * tu) / 3600;
}

}  // namespace astro_test
