// Sharp scaling of the picture to the window: crisp pixels, blending only
// at the seams, and partial updates that agree with a full one.
#include <gtest/gtest.h>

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

}  // namespace
