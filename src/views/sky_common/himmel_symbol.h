// The star symbol of both sky charts: what a catalogue record looks like
// on the screen, chosen by its brightness code.
#pragma once

struct STERN;

// Colour index of the trail: the stars and bodies of the previous moment,
// drawn once more before a time step (cyan).
constexpr int kSpurFarbe = 3;

// Draws the symbol of stern's HELL_CODE centred at (x, y). Single pixels
// take ZUSTAND.STERN_FARBE, lines the current colour. The polar region of
// the whole sky (POLAR_MASSSTAB 2.5) shows bright stars as single pixels
// and leaves out the faint ones. A special object (code 99) is drawn in
// red with colour on, in the trail colour while SPUR is set.
// The point is taken as given: a mirrored chart mirrors it beforehand,
// the symbols themselves are symmetric about their centre.
void STERN_SYMBOL(const STERN& stern, int x, int y);

// The line sets of the planet symbols around a body at (x, y), in the
// current colour; the planetarium's bodies and the legend of the help
// screen draw their own circles around them. v = -1 turns the lines by
// 180 degrees about (x, y), as a mirrored chart shows them.
// Mars: the arrow to the upper right.
void MARS_PFEIL(int x, int y, int v = 1);
// Venus: the cross below.
void VENUS_KREUZ(int x, int y, int v = 1);
// Saturn: the ring, two elliptic arcs.
void SATURN_RING(int x, int y, int v = 1);
