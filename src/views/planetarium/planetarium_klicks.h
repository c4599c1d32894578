// The click regions of the planetarium's dialogs.
#pragma once

#include "output/klick_leser.h"

// The menu line: "M", "K" (cartesian) and "P" (polar).
extern const TextKontext PLANE_KLICKS;
// The polar-view question: regions "A", "B", "C".
extern const TextKontext POLAR_KLICKS;
// The time-step dialog: "A", "B", "C", "D".
extern const GrafikKontext ZEIT_KLICKS;
