// The sky of the ecliptic chart: the approximate ecliptic and the catalogue
// stars with their figure lines.
#pragma once

#include "views/ecliptic/ekliptik_projektion.h"

struct STERN;

// Right ascension (hours) and declination (degrees) of a catalogue record,
// precessed to the date when PRAEZESSION is set.
HorizontPunkt stern_ort(const STERN& stern);

// The point and its four neighbours in colour farbe.
void pixel_kreuz(int x, int y, int farbe);

// The ecliptic as a line of pixels in colour 11 at declination
// 23.5 deg sin l, sampled every 6 (magnified) or 3 (whole band) pixels.
void naeherungs_ekliptik(const EkliptikProjektion& p);

// The first n - 1 catalogue records after the anchor, n = 434 in region 0
// and STERN_ANZAHL in the magnified regions: crosses or star symbols,
// BILD_X/BILD_Y of every record walked, and the figure lines of the
// records that carry the figure flag.
void sterne_zeichnen(const EkliptikProjektion& p);
