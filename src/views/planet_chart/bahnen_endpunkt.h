// Points of the planet-positions chart, found as the graphics library
// finds the end of an arc.
#pragma once

// A screen point in pixels.
struct BahnPunkt {
    int x, y;
};

// The end point of an arc of radius radius (pixels, horizontal; the
// vertical one follows the screen's aspect ratio as for circles) around
// mitte from 270 degrees to winkel degrees, counted counter-clockwise
// from the positive x axis: the end getarccoords gives for that arc, found
// without drawing it; page 0 is active afterwards.
BahnPunkt BAHN_ENDPUNKT(int winkel, int radius, BahnPunkt mitte);
