// Cost of the planetarium's star positions (the fast catalogue fields and
// the precession path) and of whole pictures in both projections, headless.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "astro/zeit.h"
#include "planetarium_sitzung.h"
#include "platform/monitor_view.h"
#include "platform/render.h"
#include "platform/scaler.h"
#include "views/planetarium/planetarium.h"
#include "views/planetarium/planetarium_bild.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

using planetarium_bench::grafik;
using planetarium_bench::moment;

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

// The same key with the window's share of showing it at 1280 x 960: the
// picture rendered, the parts that changed found and scaled, the shown
// picture kept (the blit and the upload to the screen not counted). The
// browser page does the same before it hands the pixels over.
void BM_PlusTasteImFenster(benchmark::State& state) {
    constexpr int kBreite = 1280, kHoehe = 960;
    grafik('K');
    bool zeit_verstellt = false;
    pc::Frame bild, gezeigt;
    pc::render({}, gezeigt);
    pc::SharpScaler skalierer(640, 350);
    skalierer.resize(kBreite, kHoehe);
    std::vector<std::uint32_t> fenster(static_cast<std::size_t>(kBreite) * kHoehe);
    for (auto _ : state) {
        ZUSTAND.TASTE = '+';
        befehl_ausfuehren('+', zeit_verstellt);
        planetarium_bild();
        pc::render({}, bild);
        for (const pc::Box& box : pc::changed_boxes(bild, gezeigt))
            skalierer.scale(bild.rgb.data(), fenster.data(), kBreite, skalierer.output_box(box));
        gezeigt = bild;
        benchmark::DoNotOptimize(fenster.data());
    }
}
BENCHMARK(BM_PlusTasteImFenster)->Unit(benchmark::kMicrosecond);

}  // namespace
