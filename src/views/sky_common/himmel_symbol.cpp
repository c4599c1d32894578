#include "views/sky_common/himmel_symbol.h"

#include "catalog/sterne.h"
#include "platform/graph.h"
#include "state/zustand.h"

namespace {

// The polar view of the whole sky, where the symbols are smallest.
bool region_a() { return ZUSTAND.POLAR_MASSSTAB == 2.5L; }

void punkt(int x, int y) { gr::putpixel(x, y, ZUSTAND.STERN_FARBE); }

void plus(int x, int y) {
    gr::line(x - 1, y, x + 1, y);
    gr::line(x, y - 1, x, y + 1);
}

// Three rows, the middle one reaching halb_mitte to either side.
void block(int x, int y, int halb_mitte) {
    gr::line(x - halb_mitte + 1, y - 1, x + halb_mitte - 1, y - 1);
    gr::line(x - halb_mitte, y, x + halb_mitte, y);
    gr::line(x - halb_mitte + 1, y + 1, x + halb_mitte - 1, y + 1);
}

// Two diagonals of half length d and a horizontal bar one longer.
void stern_kreuz(int x, int y, int d) {
    gr::line(x - d, y + d, x + d, y - d);
    gr::line(x + d, y + d, x - d, y - d);
    gr::line(x - d - 1, y, x + d + 1, y);
}

// The code 99 object: a block in its own colour.
void sonderobjekt(int x, int y) {
    if (!ZUSTAND.FARBE_AN) {
        block(x, y, 2);
        return;
    }
    gr::setcolor(ZUSTAND.SPUR ? kSpurFarbe : gr::LIGHTRED);
    block(x, y, 2);
    // A trail goes on in its own colour after the object.
    gr::setcolor(ZUSTAND.SPUR ? kSpurFarbe : gr::WHITE);
}

}  // namespace

void STERN_SYMBOL(const STERN& stern, int x, int y) {
    const int code = stern.HELL_CODE;
    switch (code) {
        case 0:
        case 1:
            if (region_a())
                punkt(x, y);
            else
                plus(x, y);
            return;
        case 40:
        case 41: block(x, y, 2); return;
        case 30:
        case 31: block(x, y, 3); return;
        case 20:
        case 21: stern_kreuz(x, y, 2); return;
        case 10:
        case 11:
            stern_kreuz(x, y, 3);
            gr::circle(x, y, 2);
            gr::circle(x, y, 3);
            return;
        case -10:
        case -11:
        case -20:
        case -21:
            stern_kreuz(x, y, 3);
            gr::circle(x, y, 2);
            gr::circle(x, y, 4);
            return;
        default: break;
    }
    if (code >= 50 && code <= 59) {
        if (!region_a()) {
            punkt(x, y);
            punkt(x - 1, y);
        }
    } else if (code >= 60) {
        if (!region_a()) punkt(x, y);
        if (code == 99) sonderobjekt(x, y);
    }
}

namespace {

// A line given by offsets from (x, y), turned about (x, y) when v is -1.
void linie(int x, int y, int v, int dx1, int dy1, int dx2, int dy2) {
    gr::line(x + v * dx1, y + v * dy1, x + v * dx2, y + v * dy2);
}

}  // namespace

void MARS_PFEIL(int x, int y, int v) {
    linie(x, y, v, 3, -4, 8, -9);
    linie(x, y, v, 4, -4, 9, -9);
    linie(x, y, v, 10, -5, 10, -9);
    linie(x, y, v, 9, -6, 9, -9);
    linie(x, y, v, 3, -9, 9, -9);
}

void VENUS_KREUZ(int x, int y, int v) {
    linie(x, y, v, 1, 5, 1, 9);
    linie(x, y, v, -1, 5, -1, 9);
    linie(x, y, v, 0, 5, 0, 9);
    linie(x, y, v, -3, 7, 3, 7);
    linie(x, y, v, -3, 8, 3, 8);
}

void SATURN_RING(int x, int y, int v) {
    const int d = v < 0 ? 180 : 0;
    gr::ellipse(x, y, 120 + d, 70 + d, 16, 2);
    gr::ellipse(x, y, 0 + d, 20 + d, 16, 2);
}
