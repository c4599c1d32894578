// The one-line date and time caption of the graphic charts.
#pragma once
#include <string>

// The caption "dd. mm. yyyy  hh.mm h" of the graphic charts, centred at
// (443 * X_FAKTOR, 342) in the default font; graphics mode must be active.
// Uses the calendar date of the last DATUM_AUS_TAGESNUMMER and ZEIT.
void DATUMS_ZEILE();

// The caption text of DATUMS_ZEILE (at most 45 characters).
std::string DATUMS_ZEILE_TEXT();
