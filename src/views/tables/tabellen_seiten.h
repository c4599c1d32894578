// The six pages of the ephemeris charts. Each draws its scale across the
// top, then one pixel row per step from the dates and positions of ZUSTAND
// (rows 16..347, the visibility and height charts 17..347), and leaves the
// dates one step after its last row. ESC during a page ends it after the
// row; TASTE then holds ESC.
#pragma once
#include "runtime/real.h"

void ZEICHNE_REKT();  // right ascension of every body, lunar nodes, midnight meridian
void ZEICHNE_HELL();  // magnitudes of the Sun to Saturn
void ZEICHNE_ENTF();  // distances from the Earth
void ZEICHNE_DURC();  // apparent diameters
void ZEICHNE_AUFG();  // hours above the horizon of the Sun and TABELLEN_KOERPER
void ZEICHNE_HOEH();  // culmination height of TABELLEN_KOERPER

// The page routine of DARSTELLUNG.
void SEITE_ZEICHNEN();

// The scales: screen x of a right ascension (hours), a magnitude, a
// distance (AU), a semi-diameter (degrees) and a culmination height
// (degrees); and of a lunar node longitude (radians, reduced to 0..2 pi).
int rekt_x(real rektaszension);
int hell_x(real helligkeit);
int entf_x(real entfernung);
int durc_x(real halbmesser);
int hoeh_x(real hoehe);
int knoten_x(real knoten);
