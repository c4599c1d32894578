// Cost of scaling one whole picture into the window, at 960 x 720 (one and
// a half times across) and at 1920 x 1440 (three times across).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/scaler.h"

namespace {

constexpr int kW = 640, kH = 350;

// A sky-like picture: dark blue background, scattered stars of the 16
// colours, horizontal and vertical lines, and a block of text-sized detail.
std::vector<std::uint32_t> bild() {
    static constexpr std::uint32_t kFarben[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    std::vector<std::uint32_t> p(kW * kH, kFarben[1]);
    std::uint32_t zufall = 12345;
    for (int i = 0; i < 6000; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        p[(zufall >> 8) % (kW * kH)] = kFarben[(zufall >> 4) & 15];
    }
    for (int x = 0; x < kW; ++x) p[160 * kW + x] = kFarben[10];
    for (int y = 0; y < kH; ++y) p[static_cast<std::size_t>(y * kW + 320)] = kFarben[11];
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x * 7 + y * 3) % 5 < 2) p[static_cast<std::size_t>(y * kW + x)] = kFarben[15];
    return p;
}

void BM_Skalieren(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::vector<std::uint32_t> quelle = bild();
    pc::SharpScaler s(kW, kH);
    s.resize(w, h);
    std::vector<std::uint32_t> ziel(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (auto _ : state) {
        s.scale(quelle.data(), ziel.data(), w, {0, 0, w, h});
        benchmark::DoNotOptimize(ziel.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_Skalieren)->Args({960, 720})->Args({1920, 1440})->Unit(benchmark::kMicrosecond);

}  // namespace
