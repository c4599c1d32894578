// Bitmap and stroked fonts, generated at build time from the console and
// Hershey font packages (tools/fontgen.py).
#pragma once
#include <cstdint>

namespace fonts {

// Code page 437 glyphs, one byte a row, leftmost pixel in bit 7.
extern const std::uint8_t kBitmap8x8[256][8];
extern const std::uint8_t kBitmap8x14[256][14];

// Stroked sans-serif glyph: moves in a coordinate system with the baseline
// at y = 0 and y upwards; pen_up starts a new stroke.
struct StrokePoint {
    std::int8_t x, y;
    bool pen_up;
};
struct StrokeGlyph {
    std::int16_t first;  // index into kStrokePoints
    std::int16_t count;
    std::int8_t left, right;  // advance = right - left
};
extern const StrokeGlyph kStrokeGlyphs[256];  // code page 437; advance 0 = no glyph
extern const StrokePoint kStrokePoints[];

}  // namespace fonts
