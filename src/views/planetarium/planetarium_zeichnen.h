// The sky of the planetarium: the stars with their figure lines and the
// bodies, in the projection of ZUSTAND (PLANETARIUM_WAHL 'K' cartesian,
// 'P' polar), mirrored when SPIEGELN is set.
#pragma once

#include "views/planetarium/planetarium_projektion.h"

struct STERN;

// The projection of the current frame from ZUSTAND and the screen size.
struct Projektion {
    bool ist_polar;
    Kartesisch kart;
    Polar pol;
    int max_x, max_y;
    bool spiegeln;
    // Where a horizon position falls; verschiebung (degrees, -360, 0 or
    // 360) moves a cartesian point by a whole turn.
    Punkt punkt(real azimut, real hoehe, int verschiebung = 0) const;
    // Mirrored through the screen centre when spiegeln is set.
    Punkt gespiegelt(Punkt p) const;
};
Projektion aktuelle_projektion();

// The figure line from record i is drawn at all: FIGUREN on, i < 500 and
// the code below 50 and odd.
bool hat_figurenlinie(const STERN& stern, int i);

// Records 1 to STERN_ANZAHL in the cartesian strip, each star again one
// turn to the left (A > 280) or to the right (A < 80).
void STERNE_KARTESISCH();
// Records 1 to STERN_ANZAHL above the lowest altitude of the polar region.
void STERNE_POLAR();

// Sun, Moon and planets Mercury to Pluto with their symbols.
void KOERPER_ZEICHNEN();
