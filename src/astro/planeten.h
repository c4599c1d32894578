// The Sun and the planets Mercury to Pluto: Keplerian mean elements of date,
// the long-period correction of Jupiter and Saturn, equation of the centre,
// the geocentric position in the plane of the node line, and the apparent
// data. Mean equinox and ecliptic of date; no light time, aberration or
// nutation. Results go to the arrays of ZUSTAND, indexed by body number
// (1 Sun, 2 Mercury .. 9 Pluto; 10 the Moon in REKTASZENSION/DEKLINATION).
#pragma once
#include <array>
#include <cstdint>

#include "runtime/real.h"

// Mean elements of one body (radians, a in AU).
struct Bahnelemente {
    real mittl_laenge;    // L
    real mittl_anomalie;  // M
    real exzentrizitaet;  // e
    real halbachse;       // a
    real neigung;         // i, to the ecliptic of date
    real knoten;          // Omega, longitude of the ascending node
};

// Elements of body k (1..9) for the time argument t (with t^2, t^3) in the
// astronomical year jahr (which selects the long-period correction).
Bahnelemente bahnelemente(int k, real t, real t2, real t3, std::int32_t jahr);

// Long-period correction of the mean longitude, degrees, for Jupiter (k = 5)
// or Saturn (k = 6) in the astronomical year jahr; 0 outside -2000..3000 and
// for the other bodies.
real langperiodische_korrektur(int k, std::int32_t jahr);

// Semidiameter in degrees at 1 AU, by body 1..9.
inline constexpr std::array<real, 10> HALBMESSER_1AE = {
    0,        // no body 0
    0.267L,   // 1 Sun
    0.001L,   // 2 Mercury
    0.002L,   // 3 Venus
    0.001L,   // 4 Mars
    0.027L,   // 5 Jupiter
    0.023L,   // 6 Saturn
    0.009L,   // 7 Uranus
    0.0085L,  // 8 Neptune
    0.0011L,  // 9 Pluto
};

// ZEIT_T, SCHIEFE and JAHR in: the Moon, then ZEIT_T2, ZEIT_T3 and bodies 1..9
// with all apparent data; raises POSITIONEN_GUELTIG. OBJEKT_NR is the body
// loop index while it runs and is given back its value afterwards.
void POSITIONEN_BERECHNEN();

// The same without the magnitudes (HELLIGKEIT keeps its values).
void POSITIONEN_KARTE();

// ZEITARGUMENT_AUS_JD from JUL_DATUM, the Moon, then for bodies 1..9 only
// ecliptic and equatorial coordinates (and the Sun's distance).
void POSITIONEN_RADEK();

// ZEIT_T, SCHIEFE and JAHR in: the right ascension and declination of the Sun
// and of body k (1..10) only, as the full computation gives them (with the
// Moon's apparent data when k is the Moon); the other bodies keep their
// values. For the charts that show no other body.
void positionen_sonne_und(int k);
