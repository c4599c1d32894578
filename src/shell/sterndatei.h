// The check at start-up that the star catalogue can be opened.
#pragma once

// Returns at once when sterne.dat (any case) in the current directory can
// be opened. Otherwise shows the red message screen until the file is
// there and RETURN is pressed; Q ends the program with status 1.
void STERNDATEI_PRUEFEN();
