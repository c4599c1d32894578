// Output helpers shared by the data sheets: positioned text in a colour, and
// the split of angles into whole units and minutes.
#pragma once
#include <string>
#include <string_view>

#include "platform/real.h"

// Text at (column, row), in the colour now set.
void BLATT_TEXT(int spalte, int zeile, std::string_view text);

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

// Ecliptic longitude in degrees from radians, reduced by whole turns toward
// zero: the sign of the value stays.
real EKL_LAENGE_GRAD(real laenge);
