// One picture of the planetarium: erasing, background, stars, bodies, the
// information lines, the hardcopy when asked for, the status image, the
// buttons and the coordinate panel.
#pragma once

#include <string>

// Clears the drawing areas rectangle by rectangle, sparing the buttons.
void bild_loeschen();
// The three information lines at the top right: date, site, times.
void info_zeilen();
// The status image, and the buttons when INFO_FELD is on.
void knoepfe();
// The status text and the coordinate panel; with a mouse the pointer.
void koordinaten_feld();
// The whole picture: erased unless the last command was "+" or "-" or
// OHNE_LOESCHEN is set, then everything above in its order.
void planetarium_bild();

// The text of the information lines, from ZUSTAND; datum_text sets the
// calendar fields for the displayed day, zeit_text sets ZEIT.
std::string datum_text();
std::string ort_text();
std::string zeit_text();
