// Raised panels lit from the top left: white top and left edges, dark grey
// bottom and right edges, filled with a colour. Both leave the drawing
// colour at 15.
#pragma once

// Panel with a 3-pixel edge and a doubled white top edge.
void RELIEF_FELD(int x1, int y1, int x2, int y2, int farbe);

// Panel with a 2-pixel edge.
void RELIEF_FELD_FLACH(int x1, int y1, int x2, int y2, int farbe);
