// Cost of the planet-positions chart: one whole frame (still parts, star
// field and date box, the bodies) and one date step of its menu (the
// bodies taken off, the next day's positions, star field and bodies drawn).
#include <benchmark/benchmark.h>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "astro_moment.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/planet_chart/bahnen_teile.h"
#include "views/planet_chart/bahnen_zeichnen.h"

namespace {

BahnenKarte vorbereiten(unsigned char art) {
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setactivepage(1);
    STARTBILDER_ZEICHNEN();
    gr::setactivepage(0);
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_KARTE();
    ZUSTAND.X_FAKTOR = gr::getmaxx() / 720.0L;
    BahnenKarte karte;
    karte.art = art;
    karte.AE_MASSSTAB = art == 'I' ? 110 : 10;
    karte.cx = round_even(2 * gr::getmaxx() / 3.0L);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    return karte;
}

// 'I' the inner planets, 'U' out to Uranus.
void BM_Bild(benchmark::State& state, unsigned char art) {
    BahnenKarte karte = vorbereiten(art);
    for (auto _ : state) {
        gr::cleardevice();
        BAHNEN_FESTE_TEILE(karte);
        BAHNEN_STERNE_UND_DATUM();
        PLANETEN_ZEICHNEN(karte);
    }
}
BENCHMARK_CAPTURE(BM_Bild, innen, 'I')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Bild, aussen, 'U')->Unit(benchmark::kMicrosecond);

// Key 1 of the menu: one day on, as the chart's loop runs it.
void BM_Datumsschritt(benchmark::State& state, unsigned char art) {
    BahnenKarte karte = vorbereiten(art);
    BAHNEN_FESTE_TEILE(karte);
    BAHNEN_STERNE_UND_DATUM();
    PLANETEN_ZEICHNEN(karte);
    for (auto _ : state) {
        karte.LOESCHEN = true;
        PLANETEN_ZEICHNEN(karte);
        zeitpunkt_verschieben(1);
        DATUM_AUS_TAGESNUMMER();
        POSITIONEN_KARTE();
        BAHNEN_STERNE_UND_DATUM();
        PLANETEN_ZEICHNEN(karte);
    }
}
BENCHMARK_CAPTURE(BM_Datumsschritt, innen, 'I')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Datumsschritt, aussen, 'U')->Unit(benchmark::kMicrosecond);

}  // namespace
