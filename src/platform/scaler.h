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

    struct Tap {
        int a;       // first source pixel
        int weight;  // 0..256: share of the next one
    };
    // The output pixels [x, x + n) of one row whose first tap is source
    // pixel a; weight is the tap's of the last of them, the others have none.
    struct Run {
        int a;
        int x, n;
        int weight;
    };

   private:
    static std::vector<Tap> taps(int source, int output);
    // Source row row scaled across into out[x0, x1). With a base row, base holds it scaled over the
    // same columns, and only the pixels where the rows differ are redone.
    void across(const std::uint32_t* row, const std::uint32_t* base_row, const std::uint32_t* base, int x0, int x1,
                std::uint32_t* out) const;

    int sw_, sh_;
    int w_ = 0, h_ = 0;
    std::vector<Run> runs_;    // of the output columns
    std::vector<int> run_of_;  // [p]: the first run whose source pixel is p or later
    std::vector<Tap> y_taps_;
};

}  // namespace pc
