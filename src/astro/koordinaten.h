// Coordinate services: packed degrees.minutes values, precession of J2000.0
// positions to the date, azimuth and altitude for the site and moment.
#pragma once
#include "runtime/real.h"

// Decimal degrees (or hours) to the packed form d + m/100:
// int(x) + 0.6 * frac(x), the sign on both parts (52.5333 gives 52.32).
real GRADMINUTEN_AUS_GRAD(real x);

// OBJ_REKTASZENSION (packed hours) and OBJ_DEKLINATION (packed degrees) of
// J2000.0 in; the same two, packed, for the mean equinox of JUL_DATUM out.
// When OBJEKT_NR is 1..11, REKTASZENSION[OBJEKT_NR] gets the packed right
// ascension too.
void PRAEZESSION_ANWENDEN();

// The angles of that precession for a Julian date, radians: the general
// precession in longitude since J2000.0 and the obliquity of date.
struct PraezessionsWinkel {
    real laenge;
    real schiefe;
};
PraezessionsWinkel praezessions_winkel(real jul_datum);

// Azimuth (degrees from north through east, 0..360), altitude and
// culmination altitude (degrees).
struct AzimutHoehe {
    real azimut;
    real hoehe;
    real kulminations_hoehe;
};

// Body OBJEKT_NR (1..11) from REKTASZENSION/DEKLINATION (decimal), STERNZEIT
// and the site latitude.
AzimutHoehe AZIMUT_HOEHE();

// Altitude of the upper culmination for declination delta at latitude phi
// (degrees): delta + (90 - phi), folded to 180 - hc above 90.
real KULMINATIONS_HOEHE(real delta, real phi);
