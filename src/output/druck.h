// Hardcopy of the graphics screen: a dialog over the picture asks for the
// size (Klein, Normal, Gross) or for a picture file (D); the screen then goes
// to the configured printer or into a PCX file. Callers are in graphics mode
// with the picture on the visible page.
#pragma once

#include "output/klick_leser.h"

// The answers "K / N / G   / D" of the print format dialog.
extern const GrafikKontext GROSS_KLICKS;

// Ephemeris table pages, Jupiter's moons, the ecliptic animation, the
// graphic-screen input loop.
void DRUCK_BILD();
// The planet-positions chart.
void DRUCK_KARTE();
// The planetarium; afterwards DRUCK_WUNSCH := false and text centred both ways.
void DRUCK_PLANETARIUM();

// The size chosen in the dialog; none set means Normal.
struct DruckWahl {
    bool klein = false;
    bool gross = false;
    bool datei = false;
};

// The common body of the entry points.
void BILDSCHIRM_AUSGABE();

// Draws the dialog with the printer's status line, reads the answer (keys,
// or clicks in the context "Gross"), restores the screen under it. ESC sets
// ZUSTAND.ABBRUCH.
DruckWahl DRUCK_FORMAT_DIALOG();

// The printer can take a hardcopy now.
bool DRUCKER_BEREIT();
