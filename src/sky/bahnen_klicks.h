// The click regions of the planet-positions chart's question.
#pragma once

#include "output/klick_leser.h"

// "I" (inner planets) and "U" (out to Uranus).
extern const TextKontext INAUS_KLICKS;
