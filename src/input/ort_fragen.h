// The three questions for own site coordinates, shared by the input screen
// and the box of the site list. Each writes its label at (text_spalte,
// zeile), puts its box at (feld_spalte, zeile) and asks until the value is
// valid; the default is the current value of ZUSTAND.
#pragma once

// BREITE, degrees.minutes, -90..90.
void BREITE_FRAGEN(int text_spalte, int zeile, int feld_spalte);
// LAENGE, degrees.minutes, -180 up to below 180.
void LAENGE_FRAGEN(int text_spalte, int zeile, int feld_spalte);
// ZONEN_DIFFERENZ, whole hours, -12..12.
void ZONE_FRAGEN(int text_spalte, int zeile, int feld_spalte);
