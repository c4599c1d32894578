// The star list of the main menu's key A: 50 bright stars on two pages,
// picked by number or by a click on their row, or own coordinates (0).
#pragma once

// Shows the list and then the sheet of the chosen star; ends when the
// sheet has been answered, with the moment and the positions of ZUSTAND as
// they were (STERNBLATT_NAME and STERN_NR keep the star).
void STERN_LISTE();

// The box for a typed J2000.0 position: right ascension 0..24 (packed
// hours.minutes) and declination -90..90 (packed degrees.minutes) into
// REKTASZENSION[11] and DEKLINATION[11]; then the star sheet.
void KOORDINATEN_EINGABE();
