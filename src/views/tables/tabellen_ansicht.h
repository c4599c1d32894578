// The ephemeris charts ("Astronomischer Kalender"): the questions, then page
// after page of the chosen quantity over a quarter or a year, with paging,
// printing and the way back to the main menu. The moment and positions of
// ZUSTAND are the same afterwards.
#pragma once

void TABELLEN_ANSICHT();

// The frame of a page before its rows: panels, the vertical title (and the
// body's name for the visibility and height charts), the end hint, the
// frame lines and the print hint.
void SEITEN_ANFANG();
