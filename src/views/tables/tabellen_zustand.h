// The state of the ephemeris charts while the view runs.
#pragma once
#include <string>

#include "runtime/real.h"

// Days per row: 0.25 for a quarter, 1.0 for a year.
extern real SCHRITTWEITE;
// The quantity: "Rekt", "Hell", "Entf", "Durc", "Aufg" or "Hoeh" (max 6).
extern std::string DARSTELLUNG;
// The day of the month of the last dated row line; 35 (no day) at the start.
extern real LETZTER_TAG;
