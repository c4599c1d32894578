// The moving parts of the planet-positions chart: the Earth, the Moon and
// the planets with their letters and orbits, placed from the geocentric
// longitudes and distances of ZUSTAND. The images are put with exclusive-or
// and the letters and arrows erased in colour 0 (which prints as nothing),
// so drawing the same positions again takes them off.
#pragma once
#include <cstdint>

#include "views/planet_chart/bahnen_endpunkt.h"

// The chart of one visit.
struct BahnenKarte {
    unsigned char art = 'I';         // 'I' the inner planets, 'U' out to Uranus
    std::int16_t AE_MASSSTAB = 110;  // pixels per astronomical unit: 110 ('I') or 10 ('U')
    int cx = 426;                    // x of the Sun's centre (pixels)
    bool LOESCHEN = false;           // the next drawing removes the present positions
};

// The y of the Sun's centre (pixels).
constexpr int kSonneY = 167;

// The Earth's point: opposite the Sun's geocentric longitude at one
// astronomical unit from the Sun, longitude 0 up.
BahnPunkt erde_punkt(const BahnenKarte& karte);

// The angle (degrees) of body k's geocentric longitude on the chart.
int bahn_winkel(int k);

// Body k's point: the Earth's point plus its geocentric direction and
// distance at the chart's scale.
BahnPunkt planet_punkt(const BahnenKarte& karte, int k, BahnPunkt erde);

// Draws (with LOESCHEN: removes) the Earth, the Moon, the planets, their
// letters and orbits, and the chart's frame; clears LOESCHEN. Page 0 in
// graphics mode, text centred.
void PLANETEN_ZEICHNEN(BahnenKarte& karte);
