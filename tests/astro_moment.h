// For the astronomy tests: a fresh ZUSTAND with a moment and a site, the time
// quantities derived from them as the input screen leaves them.
#pragma once
#include <cstdint>

#include "astro/zeit.h"
#include "shell/zustand.h"

namespace astro_test {

// Berlin, 52 32 N, 13 25 E, packed degrees.minutes (west positive).
inline constexpr real kBerlinBreite = 52.32L;
inline constexpr real kBerlinLaenge = -13.25L;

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

// Independent reference: the IAU 1982 Greenwich mean sidereal time at 0 h UT
// of the Julian date jd0 (a day start, .5), in hours, not reduced.
inline real iau1982_sternzeit_0h(real jd0) {
    const real tu = (jd0 - 2451545) / 36525;
    return (24110.54841L + 8640184.812866L * tu + 0.093104L * tu * tu - 6.2e-6L * tu * tu * tu) / 3600;
}

}  // namespace astro_test
