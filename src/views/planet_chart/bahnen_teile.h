// The still parts of the planet-positions chart: the menu, the title, the
// labels of the signs and hours, the frame with the Sun and the Earth's
// orbit (drawn once a visit), and the star field with the date box (drawn
// for every date).
#pragma once
#include <string_view>

#include "views/planet_chart/bahnen_zeichnen.h"

// The texts of the menu's eleven rows, 17 characters each.
extern const std::string_view BAHNEN_MENUE[11];

// Once a visit: menu panel with its buttons, title panel, labels, frames,
// the Sun, the Earth's orbit and the axes. Leaves the default font and
// colour 11.
void BAHNEN_FESTE_TEILE(const BahnenKarte& karte);

// For every date: the star field (the same every time), the information
// box "Planetenkonstellation am" with the date caption, and the bottom line.
void BAHNEN_STERNE_UND_DATUM();
