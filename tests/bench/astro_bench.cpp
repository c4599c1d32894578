// Cost of the computations that run on every row of the ephemeris charts and
// every time step of the sky charts, and of the Moon sheet's phase list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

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

// Moments scattered over 1900 to 2100, each in its own year, as the peer
// comparison (tools/peers/) takes them; the year comes with the moment.
void BM_PositionenBerechnenVerstreut(benchmark::State& state) {
    moment();
    struct Moment {
        real jd;
        std::int16_t jahr;
    };
    std::vector<Moment> momente;
    std::uint32_t zufall = 1;
    for (int i = 0; i < 1024; ++i) {
        zufall = zufall * 1664525u + 1013904223u;
        const real jd = 2415020.5L + 73049.0L * (zufall / 4294967296.0L);
        momente.push_back({jd, static_cast<std::int16_t>(datum_aus_tagesnummer(std::floor(jd + 0.5L)).jahr)});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Moment& m = momente[i++ % momente.size()];
        ZUSTAND.JUL_DATUM = m.jd;
        ZUSTAND.JAHR = m.jahr;
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_BERECHNEN();
        benchmark::DoNotOptimize(ZUSTAND.REKTASZENSION[9]);
    }
}
BENCHMARK(BM_PositionenBerechnenVerstreut);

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
