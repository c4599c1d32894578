// The graphics start-up of zv and its splash screen.
#pragma once

// Registers the linked drivers and the stroked font ("F" on the text
// screen when one fails), starts the 640 x 350 two-page mode, sets the
// background, X_FAKTOR, MAUS_DA (a mouse reset with the Hercules adjustment)
// and GRAFIK_AKTIV.
void TREIBER_ANMELDEN();

// TREIBER_ANMELDEN, then the splash screen on page 0: the star field of
// seed 1991, the title, the subtitle and "Die Daten werden gelesen ..".
// Sets FARBE_AN; stays in graphics mode.
void GRAFIK_START();

// Keeps the splash screen up for 1.5 seconds; keys typed meanwhile are
// discarded.
void VORSPANN_WARTEN();
