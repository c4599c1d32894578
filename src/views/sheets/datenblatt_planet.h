// The data sheet of the Sun or a planet (body OBJEKT_NR, 1..9).
#pragma once

// Draws the sheet from the computed positions of ZUSTAND, then asks
// "Zeigen ...?" and returns to the caller.
void DATENBLATT_PLANET();
