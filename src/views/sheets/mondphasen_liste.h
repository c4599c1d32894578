// The list of the next seven principal lunar phases on the Moon sheet.
#pragma once

// Prints the phases from 16 days before the moment on at column 40, rows 17
// to 23, in zone time; an eclipsed full moon gets a blinking marker behind
// its line and sets FINSTERNIS_GROESSE to its umbral magnitude.
void MONDPHASEN_LISTE();
