// The click regions of the ephemeris charts' dialogs and pages.
#pragma once

#include "output/klick_leser.h"

// The object dialog: the bodies in rows 9 to 17 and the Moon in row 18.
extern const TextKontext OBJEK_KLICKS;
// The display dialog: the six quantities, by their letters and by their lines.
extern const TextKontext DARST_KLICKS;
// The period dialog: "V" (quarter) and "J" (year).
extern const TextKontext ZEITR_KLICKS;
// A chart page: previous and next page, end, print.
extern const GrafikKontext KALEN_KLICKS;
