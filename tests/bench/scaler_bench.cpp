// Cost of scaling one whole picture into the window, at 960 x 720 (one and
// a half times across) and at 1920 x 1440 (three times across): the
// planetarium's cartesian sky as the window shows it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "planetarium_sitzung.h"
#include "platform/render.h"
#include "platform/scaler.h"
#include "views/planetarium/planetarium_bild.h"

namespace {

void BM_Skalieren(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    planetarium_bench::grafik('K');
    planetarium_bild();
    pc::Frame bild;
    pc::render({}, bild);
    pc::SharpScaler s(640, 350);
    s.resize(w, h);
    std::vector<std::uint32_t> ziel(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (auto _ : state) {
        s.scale(bild.rgb.data(), ziel.data(), w, {0, 0, w, h});
        benchmark::DoNotOptimize(ziel.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_Skalieren)->Args({960, 720})->Args({1920, 1440})->Unit(benchmark::kMicrosecond);

}  // namespace
