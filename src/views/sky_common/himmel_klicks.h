// The click regions of the star-display question shared by the sky charts.
#pragma once

#include "output/klick_leser.h"

// "S" and the star counts "5", "6", "7".
extern const TextKontext GROSS_TEXT_KLICKS;
