// The click regions of the planet-positions chart: its question and the
// buttons of its menu.
#pragma once

#include "output/klick_leser.h"

// "I" (inner planets) and "U" (out to Uranus).
extern const TextKontext INAUS_KLICKS;

// The eleven buttons of the chart's menu, x 20 to 35 at the height of each
// button, giving the key of its row: "1" to "9", "P", "M".
extern const GrafikKontext BAHNEN_KLICKS;
