// The backgrounds of the planetarium's two projections, drawn before the
// stars: the cartesian frame with its margins, horizon, scales and grid
// (which also fixes X_VERSATZ), and the polar cross, letters and rings.
#pragma once

#include <string>

void kartesischer_hintergrund();
void polarer_hintergrund();

// The label of the azimuth scale line at a = 10 i degrees: brought into
// 0..360 once, the four quarters as letters.
std::string azimut_beschriftung(int a);
