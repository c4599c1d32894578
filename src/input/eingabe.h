// The numeric input boxes shared by every numeric question of the text
// screens, and small text-screen helpers.
//
// An input box: the caller sets ZUSTAND.EINGABE_KASTEN ("  [" + w blanks +
// "]   ", so the field is w characters wide) and ZUSTAND.UEBERGABE_ZAHL_STRING
// (the default text) and puts the cursor where the value starts; the frame
// is drawn three columns to the left. RETURN keeps the default, the first
// other key replaces it. The box asks again until the text converts.
#pragma once
#include <string>

#include "runtime/real.h"

// An integer into ZUSTAND.INTEGER_ZAHL. With ZUSTAND.LISTEN_MODUS and a
// mouse, a click on a row of the site or star list answers it;
// LISTEN_MODUS is false after.
void GANZZAHL_EINGABE();
// A real into ZUSTAND.REAL_ZAHL; a comma is taken as the point, and 0 is
// stored as 0.000001.
void REAL_EINGABE();

// min(n, 90) copies of c; empty for n <= 0.
std::string UNISTR(int n, char c);

// Drop shadow at the cursor: two full blocks in black, then text colour
// zurueck_farbe (13 in the cyan boxes, 15 in the quit box).
void SCHATTEN(int zurueck_farbe = 13);

// ZUSTAND.MONATS_TAGE for ZUSTAND.MONAT and ZUSTAND.JAHR (historical year),
// with the Julian leap rule before 1582 and the Gregorian one from then on.
void MONATS_TAGE_BESTIMMEN();

// A value in degrees.minutes or hours.minutes notation has minutes below 60.
bool MINUTEN_GUELTIG(real wert);
