// What every row of an ephemeris chart shares: the date label with its line,
// the step to the next row, and the visibility bar of the visibility chart.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"
#include "views/tables/tabellen_aufgang.h"

// The label of a date: day and month in 2, the year in 5 characters
// (" 1. 3. 2000"; a year before year 1 with its minus sign, "15. 3.  -44").
std::string datums_text(int tag, int monat, std::int32_t jahr);

// The dated line of row y for the calendar date of ZUSTAND: every first of a
// month in year steps; the 1st, 6th, 11th, 16th, 21st and 26th in quarter
// steps, on the first row of the day only (LETZTER_TAG).
void TABELLEN_DATUMSZEILE(int y);

// What a chart computes for its next row: every body in full, the
// coordinates of every body (POSITIONEN_RADEK), or the coordinates of the Sun
// and TABELLEN_KOERPER only (the charts that show no other body).
enum class ZeilenPositionen { alle, radek, sonne_und_tabellen_koerper };

// The end of row y: its date line, then the dates one step on and the
// positions for the next row. A waiting key is read into TASTE; false when it
// is ESC.
bool ZEILEN_ENDE(int y, ZeilenPositionen positionen);

// x of zone time t (hours) on the visibility scale: noon at 50, midnight at
// 290, the next noon at 530.
int uhrzeit_x(real t);

// The bar of one body on row y: its rise and set pixels; on rows where
// y + art is even, the time above the horizon as a line and a circle at the
// transit. art 0 (the Sun) dotted, art 1 (the chosen body) solid.
void SICHTBARKEITS_BALKEN(const AufUntergang& a, int farbe, int art, int y);
