#include "output/relief_feld.h"

#include "platform/graph.h"

namespace {

// Dark grey rectangles, one inside the other, as the edge of rand pixels;
// the fill from x1 + 3 to x2 - rand and y1 + rand to y2 - rand; the white
// top and left edges, the top doubled when the edge is 3 pixels wide.
void relief(int x1, int y1, int x2, int y2, int farbe, int rand) {
    gr::setcolor(gr::DARKGRAY);
    for (int i = 0; i < rand; ++i) gr::rectangle(x1 + i, y1 + i, x2 - i, y2 - i);
    gr::setcolor(farbe);
    for (int y = y1 + rand; y <= y2 - rand; ++y) gr::line(x1 + 3, y, x2 - rand, y);
    gr::setcolor(gr::WHITE);
    gr::line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    gr::line(x1 + 2, y1 + 1, x1 + 2, y2 - 2);
    gr::line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    if (rand == 3) gr::line(x1 + 1, y1 + 2, x2 - 2, y1 + 2);
}

}  // namespace

void RELIEF_FELD(int x1, int y1, int x2, int y2, int farbe) { relief(x1, y1, x2, y2, farbe, 3); }

void RELIEF_FELD_FLACH(int x1, int y1, int x2, int y2, int farbe) { relief(x1, y1, x2, y2, farbe, 2); }
