// Sharp scaling of the picture to the window: crisp pixels, blending only
// at the seams, and partial updates that agree with a full one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/scaler.h"

namespace {

constexpr int kW = 640, kH = 350;

std::vector<std::uint32_t> picture() {
    std::vector<std::uint32_t> p(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) p[static_cast<std::size_t>(y * kW + x)] = (x + y) % 2 ? 0xFFFF55u : 0x0000AAu;
    return p;
}

std::vector<std::uint32_t> scale_all(const pc::SharpScaler& s, const std::vector<std::uint32_t>& src) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s.width() * s.height()));
    s.scale(src.data(), out.data(), s.width(), {0, 0, s.width(), s.height()});
    return out;
}

TEST(SharpScaler, OutputPixelsInsideOnePicturePixelKeepItsColour) {
    const auto src = picture();
    for (auto [w, h] : {std::pair{640, 350}, {1280, 700}, {960, 720}, {1440, 1080}, {800, 600}}) {
        pc::SharpScaler s(kW, kH);
        s.resize(w, h);
        const auto out = scale_all(s, src);
        int pure = 0, mixed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Output pixel [x, x+1) covers [x*kW/w, (x+1)*kW/w) of the picture.
                int sx0 = x * kW / w, sx1 = ((x + 1) * kW - 1) / w;
                int sy0 = y * kH / h, sy1 = ((y + 1) * kH - 1) / h;
                std::uint32_t got = out[static_cast<std::size_t>(y * w + x)];
                if (sx0 == sx1 && sy0 == sy1) {
                    ++pure;
                    ASSERT_EQ(got, src[static_cast<std::size_t>(sy0 * kW + sx0)])
                        << w << "x" << h << " at " << x << "," << y;
                } else {
                    ++mixed;
                    // A mix of blue and yellow: red and green equal, blue in between.
                    ASSERT_EQ(got >> 16, (got >> 8) & 0xFF);
                }
            }
        if (w % kW == 0 && h % kH == 0) {
            EXPECT_EQ(mixed, 0) << "whole multiples need no blending";
        }
        EXPECT_GT(pure, 0);
    }
}

// The browser's canvas takes opaque pixels: a byte above the colour that
// all picture pixels share stays in every output pixel, also where two are
// mixed, and the colours are those of the picture without it.
TEST(SharpScaler, AByteAboveTheColourSharedByThePictureIsKept) {
    const auto src = picture();
    std::vector<std::uint32_t> opaque(src);
    for (std::uint32_t& p : opaque) p |= 0xFF000000u;
    for (auto [w, h] : {std::pair{960, 720}, {1280, 960}, {1000, 750}}) {
        pc::SharpScaler s(kW, kH);
        s.resize(w, h);
        const auto plain = scale_all(s, src);
        const auto out = scale_all(s, opaque);
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], plain[i] | 0xFF000000u) << w << "x" << h;
    }
}

TEST(SharpScaler, PartialUpdateEqualsFullScaling) {
    auto src = picture();
    pc::SharpScaler s(kW, kH);
    s.resize(960, 720);
    auto before = scale_all(s, src);
    for (int y = 154; y < 168; ++y)
        for (int x = 344; x < 352; ++x) src[static_cast<std::size_t>(y * kW + x)] = 0xFFFFFFu;
    auto full = scale_all(s, src);
    pc::Box box = s.output_box({344, 154, 352, 168});
    s.scale(src.data(), before.data(), 960, box);
    EXPECT_EQ(before, full);
}

// Every output pixel computed on its own, as the area-weighted mean of
// the picture pixels it covers: across the row of its first tap and the
// next, then down; each channel rounded to nearest at each step.
std::uint32_t channel_mix(std::uint32_t p, std::uint32_t q, long long weight) {
    if (weight == 0 || p == q) return p;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const long long a = (p >> shift) & 0xFF, b = (q >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>((a * (256 - weight) + b * weight + 128) >> 8) << shift;
    }
    return out;
}

struct Tap {
    int a;
    long long weight;
};

Tap tap(int i, int source, int output) {
    const long long start = static_cast<long long>(i) * source, end = start + source;
    const int a = static_cast<int>(start / output);
    const long long seam = static_cast<long long>(a + 1) * output;
    return {a, seam < end && a + 1 < source ? std::min<long long>((end - seam) * 256 / source, 256) : 0};
}

std::uint32_t pixel_by_itself(const std::vector<std::uint32_t>& src, int x, int y, int w, int h) {
    const Tap tx = tap(x, kW, w), ty = tap(y, kH, h);
    auto across = [&](int row) {
        const std::uint32_t* r = &src[static_cast<std::size_t>(row * kW)];
        return tx.weight ? channel_mix(r[tx.a], r[tx.a + 1], tx.weight) : r[tx.a];
    };
    const std::uint32_t top = across(ty.a);
    return ty.weight ? channel_mix(top, across(ty.a + 1), ty.weight) : top;
}

// Pictures with long runs of one colour (a dark sky with scattered stars,
// lines and a text block), with a colour change at every pixel (the
// checkerboard), and of random colours everywhere.
std::vector<std::uint32_t> picture_of(int kind) {
    if (kind == 1) return picture();
    std::mt19937 random(7);
    std::vector<std::uint32_t> p(kW * kH, 0x0000AAu);
    for (auto& v : p)
        if (kind == 2 || random() % 40 == 0) v = random() & 0xFFFFFFu;
    for (int x = 0; x < kW; ++x) p[static_cast<std::size_t>(160 * kW + x)] = 0x55FF55u;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 200; x += 3) p[static_cast<std::size_t>(y * kW + x)] = 0xFFFFFFu;
    return p;
}

TEST(SharpScaler, EveryOutputPixelIsTheMeanOfWhatItCovers) {
    for (int kind : {0, 1, 2})
        for (auto [w, h] : {std::pair{960, 720},
                            {1920, 1440},
                            {640, 350},
                            {1001, 777},
                            {500, 300},
                            {213, 100},
                            {2560, 1400},
                            {3300, 1500}}) {
            const auto src = picture_of(kind);
            pc::SharpScaler s(kW, kH);
            s.resize(w, h);
            const auto out = scale_all(s, src);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(out[static_cast<std::size_t>(y * w + x)], pixel_by_itself(src, x, y, w, h))
                        << "picture " << kind << ", " << w << "x" << h << " at " << x << "," << y;
        }
}

TEST(SharpScaler, BoxesAnywhereGiveThePixelsOfTheWholePicture) {
    std::mt19937 random(11);
    for (int kind : {0, 1, 2})
        for (auto [w, h] : {std::pair{960, 720}, {1001, 777}, {500, 300}}) {
            const auto src = picture_of(kind);
            pc::SharpScaler s(kW, kH);
            s.resize(w, h);
            const auto whole = scale_all(s, src);
            for (int n = 0; n < 30; ++n) {
                const int x0 = static_cast<int>(random() % static_cast<unsigned>(w));
                const int y0 = static_cast<int>(random() % static_cast<unsigned>(h));
                const int x1 = x0 + 1 + static_cast<int>(random() % static_cast<unsigned>(w - x0));
                const int y1 = y0 + 1 + static_cast<int>(random() % static_cast<unsigned>(h - y0));
                std::vector<std::uint32_t> out(whole.size(), 0xFF000000u);
                s.scale(src.data(), out.data(), w, {x0, y0, x1, y1});
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                        const std::size_t i = static_cast<std::size_t>(y * w + x);
                        ASSERT_EQ(out[i], inside ? whole[i] : 0xFF000000u)
                            << "picture " << kind << ", " << w << "x" << h << ", box " << x0 << "," << y0 << " to "
                            << x1 << "," << y1 << " at " << x << "," << y;
                    }
            }
        }
}

}  // namespace
