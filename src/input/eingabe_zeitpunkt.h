#pragma once

// The input screen of the moment and site: year, month, day, clock time,
// then the site from the list or typed in with its zone difference. The
// current values of ZUSTAND are the defaults. The caller has drawn the
// frame and the hint or header lines. On return the moment and site are
// valid and the time quantities are derived from them.
void EINGABE_ZEITPUNKT();

// The days from 5 to 14 October 1582 that the calendar reform left out.
bool KALENDERLUECKE(int jahr, int monat, int tag);
