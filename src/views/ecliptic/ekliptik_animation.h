// The animation of the ecliptic chart: the Sun, the Moon and the planets
// move across the chart step by step, leaving their crosses as tracks.
#pragma once

#include "runtime/real.h"

// Pause after each step of the animation (milliseconds).
constexpr int kAnimationsPause_ms = 400;

// The step (days) after the key "+" or "-" at step s: quarter days up to
// one day either way, whole days beyond; never 0.
real animations_schritt(real s, unsigned char taste);

// One step without its pause: the date moves by s days and the marks of
// the Sun, the Moon and the planets from the old places to the new ones.
void animation_einen_schritt(real s);

// Runs the animation over the chart on the screen (with DATUMS_KASTEN of
// that chart) until Q, ESC or M; "+" and "-" change the step, W waits for
// a key, P prints. M asks the view to return to the main menu (ZUM_MENUE).
// The moment and the positions are put back afterwards.
void EKLIPTIK_ANIMATION();

// The calendar date of ZUSTAND in the date box.
void ANIMATIONS_DATUM();
