// Sharp scaling of the 640 x 350 picture to the window: every window pixel
// is the area-weighted mean of the picture pixels it covers, so pixels stay
// crisp squares at any size and only the seams between two picture pixels
// are blended.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

struct Box {
    int x0, y0, x1, y1;  // half-open: x0 <= x < x1
};

class SharpScaler {
   public:
    SharpScaler(int source_width, int source_height) : sw_(source_width), sh_(source_height) {}

    void resize(int width, int height);  // of the output
    int width() const { return w_; }
    int height() const { return h_; }

    // The output pixels that depend on the source pixels in box.
    Box output_box(const Box& source) const;
    // Writes the output pixels of out_box (0xRRGGBB, pitch in pixels).
    void scale(const std::uint32_t* source, std::uint32_t* out, int pitch, const Box& out_box) const;

   private:
    struct Tap {
        int a;       // first source pixel
        int weight;  // 0..256: share of the next one
    };
    static std::vector<Tap> taps(int source, int output);

    int sw_, sh_;
    int w_ = 0, h_ = 0;
    std::vector<Tap> x_taps_, y_taps_;
};

}  // namespace pc
