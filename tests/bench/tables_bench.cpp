// One whole page of each ephemeris chart, drawn on the emulated screen: 332
// rows (331 for visibility and height), each with the positions of every body.
#include <benchmark/benchmark.h>

#include "../astro_moment.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/tables/tabellen_seiten.h"
#include "views/tables/tabellen_zustand.h"

namespace {

// Times the drawing of a table page for six values of DARSTELLUNG. seite prepares the screen and
// the moment once, then each timed pass puts the date back, recomputes the positions and draws the
// page, so the cost includes that first computation and clearing the screen. Each registration
// below supplies the chart's key and its step.
void seite(benchmark::State& state, const char* darstellung, real schritt) {
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    astro_test::moment(2000, 1, 1, 13.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    Zustand& z = ZUSTAND;
    z.TABELLEN_KOERPER = 10;
    DARSTELLUNG = darstellung;
    SCHRITTWEITE = schritt;
    const real jd = z.JUL_DATUM;
    for (auto _ : state) {
        // Both dates go back to the start, so that every pass draws the same page.
        z.JUL_DATUM = jd;
        z.TAGESNUMMER = jd;
        z.TAGESNUMMER_GESETZT = true;
        // 35 is no day of any month, so no row's day can equal it when a page begins.
        LETZTER_TAG = 35;
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_BERECHNEN();
        gr::cleardevice();
        SEITE_ZEICHNEN();
        benchmark::DoNotOptimize(z.JUL_DATUM);
    }
}

BENCHMARK_CAPTURE(seite, Rekt, "Rekt", 1.0L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seite, Hell, "Hell", 1.0L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seite, Entf, "Entf", 1.0L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seite, Durc, "Durc", 0.25L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seite, Aufg, "Aufg", 0.25L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seite, Hoeh, "Hoeh", 1.0L)->Unit(benchmark::kMillisecond);

}  // namespace
