// The ecliptic-chart view of the main menu: the chart in one of six
// regions, chosen by the buttons or keys 1 to 5 and 0, with the help
// screen (F1 or "?"), printing (P), the planets' animation (A) and the way
// back (M or ESC).
#pragma once

// Runs in graphics mode until the user leaves for the main menu; returns in
// text mode with the scales of region 0.
void EKLIPTIK_ANSICHT();
