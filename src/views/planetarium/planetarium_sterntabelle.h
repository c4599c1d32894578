// A quick path to the tenths of a degree of the star loop. The direction of
// each catalogue record as a unit vector, computed once from its fields and
// kept beside the catalogue; per moment one rotation to the horizon, and a
// short arctangent series. Its result is only taken where it cannot differ
// from the step-by-step conversion: far (1e-3 tenth) from a rounding tie,
// away from the zenith and from the 0/360 seam. Everywhere else the caller
// runs the step-by-step conversion.
#pragma once
#include <cstdint>

#include "views/planetarium/planetarium_projektion.h"

struct STERN;

// A star's direction: x towards right ascension 0, z to the pole.
struct Richtung {
    double x, y, z;
};

// The record's direction from its fast fields (REKT_CRAD, SIN_DEKL,
// COS_DEKL; not of unit length, as those are rounded) and from its
// catalogue position (REKT_HHMM, DEKL_GGMM).
struct SternRichtungen {
    Richtung schnell;
    Richtung genau;
};
// The directions of record nummer of the catalogue in use, computed when
// the record is first seen or its fields have changed.
const SternRichtungen& stern_richtungen(int nummer, const STERN& stern);

// A rotation, row by row: into horizon x (north), y (east), z (zenith).
struct Drehmatrix {
    Richtung zeile[3];
};
// From the equator of date to the horizon for local sidereal time
// sternzeit (hours) and the site latitude.
Drehmatrix horizont_drehung(real sternzeit, const Breite& b);
// From the J2000.0 equator to the mean equator of jul_datum.
Drehmatrix praezessions_drehung(real jul_datum);
Drehmatrix operator*(const Drehmatrix& a, const Drehmatrix& b);

// Azimuth and altitude in tenths of a degree.
struct Horizont10 {
    std::int16_t azimut, hoehe;
};
// The direction turned by m, its azimuth and altitude (radians) times
// faktor (radians to tenths of a degree) rounded to whole numbers. False where the result is not certain
// to be that of the step-by-step conversion.
bool horizont10_schaetzen(const Drehmatrix& m, const Richtung& r, double faktor, Horizont10& ergebnis);

// arctan(t) for 0 <= t <= 1, error below 2e-8.
double arktan_reihe(double t);
