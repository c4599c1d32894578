// The planetarium's sky at a fixed moment, for the benchmarks: the star
// catalogue of the test data, Münster (52 00 N, 7 36 E, zone 1), the
// planetarium's graphics with the start-up images.
#pragma once

#include "astro/planeten.h"
#include "astro_moment.h"
#include "catalog/sterne.h"
#include "katalog_datei.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_projektion.h"

namespace planetarium_bench {

inline void moment(std::int16_t jahr) {
    astro_test::moment(jahr, 1, 1, 21.00L, 1, 52.0L, -7.36L);
    POSITIONEN_BERECHNEN();
    STERN_KATALOG = himmel_test::katalog_aus_datei().data();
    ZUSTAND.STERN_ANZAHL = 6366;
    ZUSTAND.OBJEKT_NR = 14;
    ZUSTAND.GRAFIK_AKTIV = true;
}

// Graphics as the planetarium sets them up, with the start-up images.
inline void grafik(unsigned char wahl) {
    moment(2000);
    ALLE_STERNE_BERECHNEN();
    Zustand& z = ZUSTAND;
    z.MONITOR_ART = "Color";
    z.FARBE_AN = true;
    z.HINTERGRUND = 1;
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    STARTBILDER_ZEICHNEN();
    z.PLANETARIUM_WAHL = wahl;
    z.INFO_FELD = true;
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    z.MASSSTAB = 6;
    z.PIXEL_MASSSTAB = std::rint(z.X_FAKTOR * 6);
    z.BLICK_AZIMUT = 180;
    z.HORIZONT_Y = 160;
    z.POLAR_MASSSTAB = 2.5L;
    z.POLAR_Y_MASSSTAB = 1.8L;
    z.TASTE = '*';
}

}  // namespace planetarium_bench
