#include "platform/scaler.h"

#include <algorithm>
#include <cstring>
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

namespace pc {
namespace {

// (p * (256 - weight) + q * weight + 128) / 256 in each of the four bytes
// at once: red and blue share one multiplication, green and the byte above
// another, their products (at most 255 * 256 + 128 < 65536) never reaching
// the other's bits. Where p == q the mix is p exactly, whatever the weight.
// Written once for one pixel and once for four side by side.
template <typename Pixels>
[[gnu::always_inline]] inline Pixels mix(Pixels p, Pixels q, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const Pixels rb = (((p & 0xFF00FFu) * keep + (q & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const Pixels ag = (((p >> 8) & 0xFF00FFu) * keep + ((q >> 8) & 0xFF00FFu) * weight + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}

using Four = std::uint32_t __attribute__((vector_size(16)));

// Where memcmp is a call (WebAssembly), one vector comparison.
bool same_four(const std::uint32_t* p, const std::uint32_t* q) {
#ifdef __wasm_simd128__
    return wasm_i32x4_all_true(wasm_i32x4_eq(wasm_v128_load(p), wasm_v128_load(q)));
#else
    return std::memcmp(p, q, sizeof(Four)) == 0;
#endif
}

// The output pixels of runs [first, last) of one source row: each run the
// colour of its source pixel, its last pixel mixed with the next source
// pixel when it has a weight. A run of up to four is one store of four
// where the pixels beyond it are those of later runs of the same call.
void runs_across(const std::uint32_t* row, const SharpScaler::Run* first, const SharpScaler::Run* last,
                 std::uint32_t* out) {
    const int end = (last - 1)->x + (last - 1)->n;
    for (const SharpScaler::Run* r = first; r != last; ++r) {
        const std::uint32_t colour = row[r->a];
        if (r->n <= 4 && r->x + 4 <= end) {
            const Four four = {colour, colour, colour, colour};
            std::memcpy(out + r->x, &four, sizeof four);
        } else {
            std::fill_n(out + r->x, r->n, colour);
        }
        if (r->weight && colour != row[r->a + 1])
            out[r->x + r->n - 1] = mix(colour, row[r->a + 1], static_cast<std::uint32_t>(r->weight));
    }
}

// out[x0, x1) := the mix of two scaled rows, four pixels at a time; four
// that are the same in both rows (most of a picture) are copied.
void down(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int x0, int x1,
          std::uint32_t* out) {
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        if (same_four(upper + x, lower + x)) {
            std::memcpy(out + x, upper + x, sizeof(Four));
            continue;
        }
        Four p, q;
        std::memcpy(&p, upper + x, sizeof p);
        std::memcpy(&q, lower + x, sizeof q);
        const Four m = mix(p, q, weight);
        std::memcpy(out + x, &m, sizeof m);
    }
    for (; x < x1; ++x) out[x] = mix(upper[x], lower[x], weight);
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::taps(int source, int output) {
    // Output pixel i covers [i, i + 1) * source / output in source pixels;
    // measured in units of 1 / output that is [i * source, (i + 1) * source).
    std::vector<Tap> t(static_cast<std::size_t>(output));
    for (int i = 0; i < output; ++i) {
        long long start = static_cast<long long>(i) * source, end = start + source;
        int a = static_cast<int>(start / output);
        long long seam = static_cast<long long>(a + 1) * output;
        int weight = 0;
        // With 2 source and 3 output pixels, i = 1 spans 2 to 4 with the seam at 3, so the weight
        // is 1 * 256 / 2 = 128. The last source pixel keeps weight 0, so scale does not read past
        // it.
        if (seam < end && a + 1 < source) weight = static_cast<int>((end - seam) * 256 / source);
        t[static_cast<std::size_t>(i)] = {a, std::min(weight, 256)};
    }
    return t;
}

// Only the last output pixel of a run can have a weight: the next pixel
// starts beyond the seam, so its first tap is a later source pixel.
void SharpScaler::resize(int width, int height) {
    if (width == w_ && height == h_) return;
    w_ = width;
    h_ = height;
    runs_.clear();
    const std::vector<Tap> x_taps = taps(sw_, w_);
    for (int x = 0; x < w_; ++x) {
        const Tap t = x_taps[static_cast<std::size_t>(x)];
        if (runs_.empty() || runs_.back().a != t.a) {
            runs_.push_back({t.a, x, 1, t.weight});
        } else {
            ++runs_.back().n;
            runs_.back().weight = t.weight;
        }
    }
    run_of_.assign(static_cast<std::size_t>(sw_) + 1, 0);
    for (int p = 0, r = 0; p <= sw_; ++p) {
        while (r < static_cast<int>(runs_.size()) && runs_[static_cast<std::size_t>(r)].a < p) ++r;
        run_of_[static_cast<std::size_t>(p)] = r;
    }
    y_taps_ = taps(sh_, h_);
}

Box SharpScaler::output_box(const Box& s) const {
    auto low = [](int v, int src, int out) {
        return std::max(0, static_cast<int>(static_cast<long long>(v) * out / src) - 1);
    };
    auto high = [](int v, int src, int out) {
        return std::min(out, static_cast<int>((static_cast<long long>(v) * out + src - 1) / src) + 1);
    };
    return {low(s.x0, sw_, w_), low(s.y0, sh_, h_), high(s.x1, sw_, w_), high(s.y1, sh_, h_)};
}

void SharpScaler::across(const std::uint32_t* row, const std::uint32_t* base_row, const std::uint32_t* base, int x0,
                         int x1, std::uint32_t* out) const {
    const Run* runs = runs_.data();
    const Run* first = std::upper_bound(runs, runs + runs_.size(), x0, [](int x, const Run& r) { return x < r.x; }) - 1;
    const Run* last = std::lower_bound(first, runs + runs_.size(), x1, [](const Run& r, int x) { return r.x < x; });
    if (!base_row) {
        runs_across(row, first, last, out);
        return;
    }
    // From the scaled base row, redone where the source pixels differ: the
    // runs of a block of four, and the run before it, which mixes in the
    // block's first pixel.
    std::copy(base + x0, base + x1, out + x0);
    const int p0 = first->a, p1 = std::min(sw_, (last - 1)->a + 2);
    for (int p = p0; p < p1; p += 4) {
        const int q = std::min(p + 4, p1);
        if (q - p == 4 ? same_four(row + p, base_row + p) : std::equal(row + p, row + q, base_row + p)) continue;
        const Run* from = std::max(first, runs + run_of_[static_cast<std::size_t>(std::max(p - 1, 0))]);
        const Run* to = std::min(last, runs + run_of_[static_cast<std::size_t>(q)]);
        runs_across(row, from, to, out);
    }
}

// Each source row is first scaled across, once, into a row of the output
// width; an output row is then a copy of one such row or the mix of two.
// Mixing across first and then down is what every output pixel has always
// been, so the pixels are the same as mixing pixel by pixel. A row is
// scaled from the one scaled before, where their source rows differ.
void SharpScaler::scale(const std::uint32_t* source, std::uint32_t* out, int pitch, const Box& box) const {
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    const auto width = static_cast<std::size_t>(w_);
    std::vector<std::uint32_t> rows(2 * width);
    std::uint32_t* upper = rows.data();
    std::uint32_t* lower = rows.data() + width;
    int upper_row = -1, lower_row = -1;
    auto source_row = [&](int r) {
        return r < 0 ? nullptr : source + static_cast<std::size_t>(r) * static_cast<std::size_t>(sw_);
    };
    // Scales source row r into buffer, from the other buffer's row.
    auto scaled = [&](int r, std::uint32_t* buffer, int& held, const std::uint32_t* other, int other_row) {
        if (held == r) return;
        across(source_row(r), source_row(other_row), other, box.x0, box.x1, buffer);
        held = r;
    };
    for (int y = box.y0; y < box.y1; ++y) {
        const Tap ty = y_taps_[static_cast<std::size_t>(y)];
        if (ty.a == lower_row) {
            std::swap(upper, lower);
            std::swap(upper_row, lower_row);
        }
        scaled(ty.a, upper, upper_row, lower, lower_row);
        std::uint32_t* o = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        if (!ty.weight) {
            std::copy(upper + box.x0, upper + box.x1, o + box.x0);
            continue;
        }
        scaled(ty.a + 1, lower, lower_row, upper, upper_row);
        down(upper, lower, static_cast<std::uint32_t>(ty.weight), box.x0, box.x1, o);
    }
}

}  // namespace pc
