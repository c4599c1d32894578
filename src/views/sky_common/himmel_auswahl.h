// The question before both sky charts: which stars to draw.
#pragma once

// Draws the box over the current text screen and asks until the answer is
// S (the constellation figures), 5, 6 or 7 (stars down to that magnitude),
// or Q or ESC. Sets STERN_AUSWAHL to the answer and STERN_ANZAHL to the
// records the charts visit; Q and ESC set ABBRUCH and keep STERN_ANZAHL.
// The caller clears ABBRUCH before.
void STERN_AUSWAHL_DIALOG();
