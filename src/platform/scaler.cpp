#include "platform/scaler.h"

#include <algorithm>

namespace pc {
namespace {

std::uint32_t mix(std::uint32_t p, std::uint32_t q, int weight) {
    if (weight == 0 || p == q) return p;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = static_cast<int>((p >> shift) & 0xFF), b = static_cast<int>((q >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>((a * (256 - weight) + b * weight + 128) >> 8) << shift;
    }
    return out;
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
        if (seam < end && a + 1 < source) weight = static_cast<int>((end - seam) * 256 / source);
        t[static_cast<std::size_t>(i)] = {a, std::min(weight, 256)};
    }
    return t;
}

void SharpScaler::resize(int width, int height) {
    if (width == w_ && height == h_) return;
    w_ = width;
    h_ = height;
    x_taps_ = taps(sw_, w_);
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

void SharpScaler::scale(const std::uint32_t* source, std::uint32_t* out, int pitch, const Box& box) const {
    for (int y = box.y0; y < box.y1; ++y) {
        const Tap ty = y_taps_[static_cast<std::size_t>(y)];
        const std::uint32_t* row0 = source + static_cast<std::size_t>(ty.a) * static_cast<std::size_t>(sw_);
        const std::uint32_t* row1 = ty.weight ? row0 + sw_ : row0;
        std::uint32_t* o = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        for (int x = box.x0; x < box.x1; ++x) {
            const Tap tx = x_taps_[static_cast<std::size_t>(x)];
            std::uint32_t top = tx.weight ? mix(row0[tx.a], row0[tx.a + 1], tx.weight) : row0[tx.a];
            if (ty.weight) {
                std::uint32_t bottom = tx.weight ? mix(row1[tx.a], row1[tx.a + 1], tx.weight) : row1[tx.a];
                top = mix(top, bottom, ty.weight);
            }
            o[x] = top;
        }
    }
}

}  // namespace pc
