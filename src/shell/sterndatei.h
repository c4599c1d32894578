// The star catalogue at start-up: the check that it can be opened, and its
// loading with the screens of a missing or faulty file.
#pragma once

// Returns at once when sterne.dat (any case) in the current directory can
// be opened. Otherwise shows the red message screen until the file is
// there and RETURN is pressed; Q ends the program with status 1.
void STERNDATEI_PRUEFEN();

// Loads the catalogue from sterne.dat in the current directory (any case).
// Does not return when the file cannot be opened or a star line is faulty:
// it shows the error screen and ends the program.
void LIES_STERNE();
