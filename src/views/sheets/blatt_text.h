// Output helpers shared by the data sheets: text colours, the coordinate
// lines and the split of angles into whole units and minutes.
#pragma once
#include <string>
#include <string_view>

#include "runtime/real.h"

// Text colour on background; the console keeps the low three bits of the
// background, so "white" (15) shows as light grey.
void BLATT_FARBE(int vordergrund, int hintergrund);

// A declination split for printing: whole degrees with the sign and the
// minutes, never negative (-23.5 gives -23 and 30.0).
struct GradMinuten {
    real grad;
    real minuten;
};
GradMinuten DEKLINATION_TEILE(real deklination);

// The whole degrees in three places; between 0 and -1 degree the sign stays
// ("-0"), which the plain number would lose.
std::string GRAD_TEXT(const GradMinuten& teile, real deklination);

// The two coordinate lines of body k from (spalte, zeile) in the colour now
// set: right ascension in hours and minutes (rounded to whole minutes when
// ganze_minuten), in the row below the declination in degrees and minutes,
// followed by ende.
void KOORDINATEN_ZEILEN(int spalte, int zeile, int k, bool ganze_minuten, std::string_view ende);

// Ecliptic longitude in degrees from radians, reduced by whole turns toward
// zero: the sign of the value stays.
real EKL_LAENGE_GRAD(real laenge);
