// Cost of the planetarium's star positions (the fast catalogue fields and
// the precession path) and of whole pictures in both projections, headless.
#include <benchmark/benchmark.h>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "catalog/sterne.h"
#include "katalog_datei.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium.h"
#include "views/planetarium/planetarium_bild.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

void moment(std::int16_t jahr) {
    astro_test::moment(jahr, 1, 1, 21.00L, 1, 52.0L, -7.36L);
    POSITIONEN_BERECHNEN();
    STERN_KATALOG = himmel_test::katalog_aus_datei().data();
    ZUSTAND.STERN_ANZAHL = 6366;
    ZUSTAND.OBJEKT_NR = 14;
    ZUSTAND.GRAFIK_AKTIV = true;
}

// 2000: the fast catalogue fields; 1850: every star precessed.
void BM_AlleSterne(benchmark::State& state, std::int16_t jahr) {
    moment(jahr);
    for (auto _ : state) {
        ALLE_STERNE_BERECHNEN();
        benchmark::DoNotOptimize(STERN_KATALOG[6366].HOEHE10);
    }
    state.SetItemsProcessed(state.iterations() * 6366);
}
BENCHMARK_CAPTURE(BM_AlleSterne, schnell, 2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSterne, praezession, 1850)->Unit(benchmark::kMicrosecond);

// Graphics as the planetarium sets them up, with the start-up images.
void grafik(unsigned char wahl) {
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

void BM_BildKartesisch(benchmark::State& state) {
    grafik('K');
    for (auto _ : state) planetarium_bild();
}
BENCHMARK(BM_BildKartesisch)->Unit(benchmark::kMicrosecond);

void BM_BildPolar(benchmark::State& state) {
    grafik('P');
    for (auto _ : state) planetarium_bild();
}
BENCHMARK(BM_BildPolar)->Unit(benchmark::kMicrosecond);

// A time step: stars, bodies and the next picture.
void BM_ZeitschrittKartesisch(benchmark::State& state) {
    grafik('K');
    for (auto _ : state) {
        ZUSTAND.JUL_DATUM += 0.006944L;
        ZUSTAND.WELTZEIT += 0.1666666667L;
        ZEITARGUMENT_AUS_JD();
        STERNZEIT_BERECHNEN();
        ALLE_STERNE_BERECHNEN();
        POSITIONEN_KARTE();
        planetarium_bild();
    }
}
BENCHMARK(BM_ZeitschrittKartesisch)->Unit(benchmark::kMicrosecond);

// The key "+" as the picture loop runs it: the trail of the present sky,
// the step with the star positions, then the picture drawn over the trail.
void BM_PlusTaste(benchmark::State& state, unsigned char wahl) {
    grafik(wahl);
    bool zeit_verstellt = false;
    for (auto _ : state) {
        ZUSTAND.TASTE = '+';
        befehl_ausfuehren('+', zeit_verstellt);
        planetarium_bild();
    }
}
BENCHMARK_CAPTURE(BM_PlusTaste, kartesisch, 'K')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlusTaste, polar, 'P')->Unit(benchmark::kMicrosecond);

}  // namespace
