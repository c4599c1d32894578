// The closing question of the data sheets: show the sheet's object
// (OBJEKT_NR) on the ecliptic chart?
#pragma once

#include "output/klick_leser.h"

// The answers "J / N" of the question.
extern const TextKontext ZEIGE_KLICKS;

// Asks "Zeigen ...?   J / N" on row 23 of the text screen and reads J or N
// (ESC counts as N, other keys beep; with a mouse a click on J or N
// answers). J draws the whole ecliptic chart without planets, marks the
// object at REKTASZENSION/DEKLINATION[OBJEKT_NR] with rings and cross-hairs
// and its name (KOERPER_NAMEN, or STERNBLATT_NAME for the star of the star
// sheet), waits for a key or click and returns in text mode. Sets
// OBJEKT_NR to 99 before it returns.
void OBJEKT_ZEIGEN();
