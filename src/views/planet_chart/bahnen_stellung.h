// The planet-positions chart "Planetenbahnen" (main-menu key S): the
// planets around the Sun seen from above the ecliptic, the inner planets
// or out to Uranus, with a menu that steps the date.
#pragma once

// Asks for the scale; ESC returns at once, unchanged. Otherwise shows the
// chart until "Menue" or ESC and returns in text mode with OBJEKT_NR = 99
// and the moment of the caller.
void PLANETEN_STELLUNG();
