// The date and time of the current moment: the panel at the top of every
// data sheet (text mode). The one-line caption of the graphic charts is
// output/datums_zeile.h.
#pragma once
#include <string>

#include "runtime/real.h"

// Clears the text screen, draws the sheet frame and prints Julian date,
// weekday and date with era, clock time, local mean time, sidereal time and
// UTC of ZUSTAND. Leaves the cursor at (4, 2) and the text colour at 14
// (colour monitor) or 15 (monochrome), TEXTFARBE likewise.
void DATUMS_PANEL();

// The minutes of a clock time as the panel writes them: " : 0" and one
// digit when m rounds to less than 10, else " :" and m in three places.
std::string MINUTEN_TEXT(real m);
