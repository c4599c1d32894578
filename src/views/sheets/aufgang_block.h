// The lower blocks of the data sheets for body OBJEKT_NR: rise, culmination
// and set with the site line and the notes of row 25, and the azimuth and
// altitude with the culmination altitude. With PHASEN_DATUM_GESETZT up they
// take the Moon sheet's layout, else the planet sheet's.
#pragma once

// Rise, culmination and set times (zone time) with the rise and set
// azimuths, the time above the horizon (planet layout), the site line, the
// zone-time notice (when the site has a name) and the lunar-eclipse line
// (when FINSTERNIS_GROESSE is not 0; it is reset to 0).
void AUFGANG_BLOCK();

// Azimuth and altitude now, and the culmination altitude.
void HORIZONT_BLOCK();
