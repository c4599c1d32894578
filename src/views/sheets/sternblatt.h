// The data sheet of a star (body 11): the coordinates of date, rise,
// culmination and set, azimuth and altitude, in the layout of the planet
// sheet. The star is one of the star list (STERN_NR 1..50) or a typed
// position (STERN_NR 0); both are J2000.0 positions.
#pragma once
#include "runtime/real.h"

// From 1 January 1995 to 1 January 2005, noon (Julian dates 2449719 to
// 2453371), the J2000.0 position is shown unchanged; outside it is
// precessed to the date.
bool OHNE_PRAEZESSION(real jul_datum);

// A decimal angle split for the sheet: whole hours or degrees (the sign on
// them) and the minutes.
struct SternTeile {
    real ganze;
    real minuten;
};

// Right ascension (hours): the minutes rounded to whole minutes.
SternTeile REKTASZENSION_TEILE(real alpha);
// Declination (degrees): north of the equator the minutes are rounded to
// whole minutes, south of it they are not.
SternTeile STERN_DEKLINATION_TEILE(real delta);

// Reads STERN_NR, OBJEKT_NR (11), the J2000.0 position (the table's for a
// star of the list, REKTASZENSION[11]/DEKLINATION[11] packed for typed
// coordinates) and JUL_DATUM. Leaves the decimal position of date in
// REKTASZENSION[11]/DEKLINATION[11] and the name in STERNBLATT_NAME, then
// asks "Zeigen ...?".
void STERNBLATT();
