// Cost of the computations that run on every row of the ephemeris charts and
// every time step of the sky charts, and of the Moon sheet's phase list.
#include <benchmark/benchmark.h>

#include "../astro_moment.h"
#include "astro/aufgang.h"
#include "astro/mondphasen.h"
#include "astro/planeten.h"
#include "astro/zeit.h"
#include "state/zustand.h"

namespace {

void moment() { astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge); }

// A chart row: one day later each time.
void BM_PositionenBerechnen(benchmark::State& state) {
    moment();
    for (auto _ : state) {
        ZUSTAND.JUL_DATUM += 1;
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_BERECHNEN();
        benchmark::DoNotOptimize(ZUSTAND.REKTASZENSION[9]);
    }
}
BENCHMARK(BM_PositionenBerechnen);

void BM_PositionenKarte(benchmark::State& state) {
    moment();
    for (auto _ : state) {
        ZUSTAND.JUL_DATUM += 1.0L / 144;
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_KARTE();
        benchmark::DoNotOptimize(ZUSTAND.REKTASZENSION[9]);
    }
}
BENCHMARK(BM_PositionenKarte);

void BM_PositionenRadek(benchmark::State& state) {
    moment();
    for (auto _ : state) {
        ZUSTAND.JUL_DATUM += 1;
        POSITIONEN_RADEK();
        benchmark::DoNotOptimize(ZUSTAND.REKTASZENSION[9]);
    }
}
BENCHMARK(BM_PositionenRadek);

void BM_MondphasenBerechnen(benchmark::State& state) {
    moment();
    for (auto _ : state) {
        ZUSTAND.JUL_DATUM += 1;
        benchmark::DoNotOptimize(MONDPHASEN_BERECHNEN());
    }
}
BENCHMARK(BM_MondphasenBerechnen);

void BM_AufgangUntergang(benchmark::State& state) {
    moment();
    POSITIONEN_BERECHNEN();
    int k = 0;
    for (auto _ : state) {
        ZUSTAND.OBJEKT_NR = static_cast<std::int16_t>(k % 10 + 1);
        ++k;
        benchmark::DoNotOptimize(AUFGANG_UNTERGANG());
    }
}
BENCHMARK(BM_AufgangUntergang);

}  // namespace
