// The ecliptic chart: the band of sky around the ecliptic as a rectangular
// star chart, right ascension from right to left, declination upwards, with
// the site's horizon, an approximate ecliptic, the catalogue stars with
// their figure lines, and the Sun, Moon and planets. Region 0 shows the
// whole band, regions 1 to 5 windows of about 9.5 hours; the scales are
// EKLIPTIK_FAKTOR, MASSSTAB, PIXEL_MASSSTAB and HOEHEN_MASSSTAB of ZUSTAND.
#pragma once
#include <array>

#include "views/ecliptic/ekliptik_projektion.h"

// Derived when the chart is drawn: X0, the bottom line of the chart and
// the row of the equator (pixels).
extern int X_VERSATZ;
extern int KARTEN_UNTEN;
extern int Y_MITTE;
// The horizon of the site, filled by HORIZONT_BERECHNEN.
extern std::array<HorizontPunkt, kHorizontPunkte> HORIZONT_PUNKTE;
// The view is to return to the main menu; EKLIPTIK_KARTE clears it.
extern bool ZUM_MENUE;

// The projection of the current region on the current graphics screen.
EkliptikProjektion EKLIPTIK_PROJEKTION();

// Draws the whole chart on page 0 (graphics mode, positions computed,
// STERNZEIT and SONNEN_REKTASZENSION/SONNEN_DEKLINATION set). With
// EKLIPTIK_MARKE it leaves out the planets, the animation box and the
// region bar. Sets ZUM_MENUE := false and the pointer to (400, 280).
void EKLIPTIK_KARTE();

// HORIZONT_PUNKTE for the site latitude and STERNZEIT.
void HORIZONT_BERECHNEN();
// The horizon in colour farbe; a segment that jumps more than 200 pixels
// (around 0 h) is left out. Leaves the colour at 15.
void HORIZONT_LINIE(int farbe);
// The site's coordinates under the chart and, when it lies on the chart,
// the line of the declination beyond which nothing rises ("Horizont -> ").
// Leaves the centre line style set.
void HORIZONT_LEGENDE();

// The marks of bodies 1..10 at REKTASZENSION/DEKLINATION: discs, pointers
// and name plates put with exclusive-or (a second call at the same places
// takes them off), the circles and letters of Uranus, Neptune and Pluto in
// the current colour, and crosses of pixels in the body's colour under the
// discs. A second call leaves the crosses in the body's colour xor the
// disc's; planeten_spuren then sets them again.
void PLANETEN_MARKEN();

// The crosses of Mercury to Pluto at REKTASZENSION/DEKLINATION in their
// mark colours: the tracks the animation leaves once the marks are off.
void planeten_spuren();
