// The date and time of the current moment: the panel at the top of every
// data sheet (text mode) and the one-line caption of the graphic charts.
#pragma once
#include <string>

#include "platform/real.h"

// Clears the text screen, draws the sheet frame and prints Julian date,
// weekday and date with era, clock time, local mean time, sidereal time and
// UTC of ZUSTAND. Leaves the cursor at (4, 2) and the text colour at 14
// (colour monitor) or 15 (monochrome), TEXTFARBE likewise.
void DATUMS_PANEL();

// The caption "dd. mm. yyyy  hh.mm h" of the graphic charts, centred at
// (443 * X_FAKTOR, 342) in the default font; graphics mode must be active.
// Uses the calendar date of the last DATUM_AUS_TAGESNUMMER and ZEIT.
void DATUMS_ZEILE();

// The minutes of a clock time as the panel writes them: " : 0" and one
// digit when m rounds to less than 10, else " :" and m in three places.
std::string MINUTEN_TEXT(real m);

// The caption text of DATUMS_ZEILE (at most 45 characters).
std::string DATUMS_ZEILE_TEXT();
