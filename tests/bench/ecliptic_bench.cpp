// Cost of drawing the ecliptic chart and of one step of its animation
// (without the pause of 400 ms that follows every step).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro_moment.h"
#include "catalog/sterne.h"
#include "katalog_datei.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_animation.h"
#include "views/ecliptic/ekliptik_karte.h"

namespace {

// Times the ecliptic chart and one animation step on a fixed scene. vorbereiten starts the
// graphics, computes the bodies for 1 January 2000 and fills the globals in ZUSTAND; it runs ahead
// of the timed loops, so its cost is not counted. The benchmark's argument picks the scale values
// handed to it.
void vorbereiten(real faktor, int massstab, real pixel) {
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_BERECHNEN();
    Zustand& z = ZUSTAND;
    // Body 1 can be copied only once POSITIONEN_BERECHNEN has filled the arrays.
    z.SONNEN_REKTASZENSION = z.REKTASZENSION[1];
    z.SONNEN_DEKLINATION = z.DEKLINATION[1];
    z.FARBE_AN = true;
    z.HINTERGRUND = 1;
    z.OBJEKT_NR = 13;
    z.EKLIPTIK_FAKTOR = faktor;
    z.MASSSTAB = static_cast<std::int16_t>(massstab);
    z.PIXEL_MASSSTAB = z.HOEHEN_MASSSTAB = pixel;
    STERN_KATALOG = himmel_test::katalog_aus_datei().data();
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    // The start-up images go to page 1; page 0 must be active again before the chart is drawn.
    gr::setactivepage(1);
    STARTBILDER_ZEICHNEN();
    gr::setactivepage(0);
}

// Region 0 (434 stars) and region 1 (all 6366 stars).
void BM_Karte(benchmark::State& state) {
    if (state.range(0) == 0)
        vorbereiten(1.0L, 1, 1.0L);
    else
        vorbereiten(2.9L, 3, 1.7L);
    for (auto _ : state) {
        gr::cleardevice();
        EKLIPTIK_KARTE();
    }
}
BENCHMARK(BM_Karte)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnimationsSchritt(benchmark::State& state) {
    vorbereiten(1.0L, 1, 1.0L);
    EKLIPTIK_KARTE();
    // Nothing is reset between passes, so each step goes on from the state the one before left.
    for (auto _ : state) animation_einen_schritt(1.0L);
}
BENCHMARK(BM_AnimationsSchritt)->Unit(benchmark::kMicrosecond);

}  // namespace
