#include "output/relief_feld.h"

#include "platform/graph.h"

namespace {

void fuellen(int x1, int x2, int y1, int y2, int farbe) {
    gr::setcolor(farbe);
    for (int y = y1; y <= y2; ++y) gr::line(x1, y, x2, y);
}

}  // namespace

void RELIEF_FELD(int x1, int y1, int x2, int y2, int farbe) {
    gr::setcolor(gr::DARKGRAY);
    for (int i = 0; i < 3; ++i) gr::rectangle(x1 + i, y1 + i, x2 - i, y2 - i);
    fuellen(x1 + 3, x2 - 3, y1 + 3, y2 - 3, farbe);
    gr::setcolor(gr::WHITE);
    gr::line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    gr::line(x1 + 2, y1 + 1, x1 + 2, y2 - 2);
    gr::line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    gr::line(x1 + 1, y1 + 2, x2 - 2, y1 + 2);
}

void RELIEF_FELD_FLACH(int x1, int y1, int x2, int y2, int farbe) {
    gr::setcolor(gr::DARKGRAY);
    for (int i = 0; i < 2; ++i) gr::rectangle(x1 + i, y1 + i, x2 - i, y2 - i);
    fuellen(x1 + 3, x2 - 2, y1 + 2, y2 - 2, farbe);
    gr::setcolor(gr::WHITE);
    gr::line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    gr::line(x1 + 2, y1 + 1, x1 + 2, y2 - 2);
    gr::line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
}
