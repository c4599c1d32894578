// The help screen of the sky charts: two pages with the 88 constellations,
// the planet symbols and the keys of the planetarium and the ecliptic chart.
#pragma once

// Shows page 1, waits for a key or a left click, shows page 2, waits
// again. The caller is in graphics mode with the default font and the
// mouse pointer hidden. Returns with the screen cleared, colour 15 and
// text centred both ways; the caller redraws its chart.
void STERNBILD_HILFE();
