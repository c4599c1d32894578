// The question box of the planet-positions chart, "Innere Planeten oder bis
// URANUS ?"; the main menu also uses it as the frame of its precession
// question before the ecliptic chart.
#pragma once

// Text mode: a cyan box with a double-line frame from column 23, rows 11 to
// 17, its shadow, the question on row 13 and the answers "I / U" with a
// blinking answer field on row 15. Leaves TEXTFARBE and the text colour at
// 15; the caller reads the answer.
void PLANETEN_FRAGE();
