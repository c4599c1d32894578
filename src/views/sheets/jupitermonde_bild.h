// The configuration of Jupiter's four large moons over 32 days from the
// first of the current month: four tracks running down the screen, one
// pixel row per two hours, and a panel describing the moons.
#pragma once

#include "output/klick_leser.h"

// The buttons "Drucken" and "Ende" of the screen.
extern const GrafikKontext JU_MO_KLICKS;

// Draws the screen for JAHR and MONAT of ZUSTAND (BC years in astronomical
// numbering), prints it on P, leaves on any other key and returns in text mode.
void JUPITERMONDE();

// The right-hand panel: title, month and year, the four moons, the keys.
void MONDE_TAFEL(int jahr, int monat);
