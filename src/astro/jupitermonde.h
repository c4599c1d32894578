// Positions of Jupiter's four large moons seen from the Earth, from a
// low-precision theory: circular orbits in Jupiter's equator, no mutual
// perturbations, light time included.
#pragma once
#include <array>
#include <cstdint>

#include "runtime/real.h"

// One Galilean moon: mean longitude at JD 2415020.0 and daily motion
// (degrees), orbit radius (Jupiter radii), colour of its track.
struct JupiterMond {
    real laenge;
    real bewegung;
    real radius;
    int farbe;
};

// Io, Europa, Ganymede, Callisto.
extern const std::array<JupiterMond, 4> JUPITER_MONDE;

// Given d, days since JD 2415020.0 (UT), returns the apparent east-west
// offsets X of Io, Europa, Ganymede and Callisto from Jupiter's centre in
// Jupiter radii, positive toward the east.
std::array<real, 4> MONDE_POSITION(real d);

// Julian date at 0 h UT of day 1 of month monat (1..12) in the astronomical
// year jahr (1 BC = 0), Julian calendar before 15 October 1582, Gregorian
// from then on.
real MONATSANFANG_JD(std::int32_t jahr, int monat);
