// Image blocks in the planar layout: width - 1 and height - 1 as 16-bit
// words, then every row as four planes of (width + 7) / 8 bytes, leftmost
// pixel in the highest bit, plane k holding bit k of the colour index.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/graph_state.h"

namespace gr {
namespace {

constexpr unsigned kHeader = 4;
constexpr int kPlanes = 4;

// Rounds up so that a partly filled last byte counts: 8 pixels need 1 byte, 9 need 2.
int row_bytes(int width) { return (width + 7) / 8; }

// The most pixels of one image row putimage takes apart: the screen's
// width and the bytes around it.
constexpr int kMaxRow = pc::kWidth + 16;

// Bits 7..0 of b as bytes 0..7 of the result, each 0 or 1: in memory
// (little-endian) byte i is pixel i.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t spread_bits(std::uint8_t b) {
    std::uint64_t out = 0;
    for (int i = 0; i < 8; ++i) out |= static_cast<std::uint64_t>((b >> (7 - i)) & 1) << (8 * i);
    return out;
}

struct SpreadTable {
    std::uint64_t of[256];
    constexpr SpreadTable() : of() {
        for (int b = 0; b < 256; ++b) of[b] = spread_bits(static_cast<std::uint8_t>(b));
    }
};
constexpr SpreadTable kSpread;

std::uint64_t spread(std::uint8_t b) { return kSpread.of[b]; }

// Low byte first, as get_word reads it back; bits above the sixteenth are dropped.
void put_word(std::uint8_t* p, int value) {
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int get_word(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

// Both operands are colour indexes 0..15. NOT_PUT needs the mask because ~ also sets the bits
// above the four planes: image 5 gives 10. An unknown op copies the image.
std::uint8_t combine(std::uint8_t old, std::uint8_t image, int op) {
    switch (op) {
        case XOR_PUT: return old ^ image;
        case OR_PUT: return old | image;
        case AND_PUT: return old & image;
        case NOT_PUT: return static_cast<std::uint8_t>(~image & 15);
        default: return image;
    }
}

}  // namespace

// The corners may come in either order and are inclusive: 10 x 2 pixels take 4 + 2 * 4 * 2 = 20
// bytes.
unsigned imagesize(int left, int top, int right, int bottom) {
    int width = std::abs(right - left) + 1, height = std::abs(bottom - top) + 1;
    return kHeader + static_cast<unsigned>(height * kPlanes * row_bytes(width));
}

// The caller provides at least imagesize() bytes for the same corners.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int width = right - left + 1, height = bottom - top + 1, bytes = row_bytes(width);
    auto* out = static_cast<std::uint8_t*>(bitmap);
    put_word(out, width - 1);
    put_word(out + 2, height - 1);
    // The pixel loop only ORs bits in, so old buffer contents would show through without this; it
    // also leaves the padding bits of each row zero.
    std::memset(out + kHeader, 0, imagesize(left, top, right, bottom) - kHeader);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = out + kHeader + y * kPlanes * bytes;
        for (int x = 0; x < width; ++x) {
            const int index = getpixel(left + x, top + y);
            // For x = 9 and index 5, planes 0 and 2 get bit 0x40 in their byte 1.
            for (int k = 0; k < kPlanes; ++k)
                if (index & (1 << k)) row[k * bytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
}

void putimage(int left, int top, const void* bitmap, int op) {
    const auto* in = static_cast<const std::uint8_t*>(bitmap);
    const int width = get_word(in) + 1, height = get_word(in + 2) + 1, bytes = row_bytes(width);
    const detail::Canvas c = detail::canvas();
    // The image's columns and rows inside the clip rectangle; the colour
    // indices of a row are taken apart from byte first / 8 on.
    const int x0 = std::max(0, c.left - c.ox - left), x1 = std::min(width, c.right - c.ox - left + 1);
    const int y0 = std::max(0, c.top - c.oy - top), y1 = std::min(height, c.bottom - c.oy - top + 1);
    const int first = x0 / 8 * 8;
    std::uint8_t index[kMaxRow];
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        const std::uint8_t* row = in + kHeader + y * kPlanes * bytes;
        for (int b = first / 8; b <= (x1 - 1) / 8; ++b) {
            std::uint64_t eight = 0;
            for (int k = 0; k < kPlanes; ++k) eight |= spread(row[k * bytes + b]) << k;
            std::memcpy(index + 8 * b - first, &eight, sizeof eight);
        }
        // Image column x is screen column at + x, and index[x - first].
        std::uint8_t* pixel = c.rows[c.oy + top + y];
        const int at = c.ox + left;
        switch (op) {
            case XOR_PUT:
                for (int x = x0; x < x1; ++x) pixel[at + x] ^= index[x - first];
                break;
            case OR_PUT:
                for (int x = x0; x < x1; ++x) pixel[at + x] |= index[x - first];
                break;
            case AND_PUT:
                for (int x = x0; x < x1; ++x) pixel[at + x] &= index[x - first];
                break;
            default:
                for (int x = x0; x < x1; ++x) pixel[at + x] = combine(pixel[at + x], index[x - first], op);
        }
    }
    pc::mark_drawn();
}

}  // namespace gr
