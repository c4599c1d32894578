// Main-menu key E, "Grafik der Ekliptik".
#pragma once

// For a year outside 1900..2100 the question "Praezession berücksichtigen ?"
// in the box of the planet-positions chart (J sets PRAEZESSION); then the
// star-display question and, unless it was cancelled, the ecliptic chart
// view, started again while it sets KARTE_WIEDERHOLEN. Returns in text mode.
void EKLIPTIK_GRAFIK();
