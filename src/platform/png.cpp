/*
 * Builds a whole PNG in memory and then writes it to disk in one go. write_png lays the pixels out
 * as rows, pack turns them into a zlib stream, and chunk wraps each part with its length and
 * checksum. The build picks one of two versions of crc and pack; both must keep the same
 * signatures and output format, since the code below them is shared.
 */
#include "platform/png.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace pc {
namespace {

#ifdef __EMSCRIPTEN__
// The browser build has no zlib: the rows go into stored (uncompressed)
// deflate blocks, with the checksums computed here.
std::uint32_t crc(const std::string& data) {
    // Built once, on the first call: entry n is the CRC remainder of the single byte n, so the
    // loop below handles a byte per step instead of a bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool pack(const std::string& raw, std::string& packed) {
    // A stored block holds its length in 16 bits, so this is the largest one possible.
    constexpr std::size_t kBlock = 65535;
    packed = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        // Adler-32 over the uncompressed bytes. Reducing at each step keeps both sums below 65521,
        // so they fit the two 16-bit halves joined at the end.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // The test for 0 gives empty input its one final block. 70000 bytes become a block of 65535
    // and a last one of 4465.
    for (std::size_t at = 0; at == 0 || at < raw.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        packed.push_back(at + n >= raw.size() ? 1 : 0);  // last block?
        packed.push_back(static_cast<char>(n & 0xFF));
        packed.push_back(static_cast<char>(n >> 8));
        packed.push_back(static_cast<char>(~n & 0xFF));
        packed.push_back(static_cast<char>((~n >> 8) & 0xFF));
        packed.append(raw, at, n);
    }
    for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<char>((((b << 16) | a) >> shift) & 0xFF));
    return true;
}
#else
std::uint32_t crc(const std::string& data) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

bool pack(const std::string& raw, std::string& packed) {
    // The worst-case size comes first; compress2 then replaces size with the real length, and the
    // resize cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    packed.assign(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(size);
    return true;
}
#endif

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Length, type, data and the CRC over type and data.
void chunk(std::string& out, std::string_view type, const std::string& data) {
    // The length counts the data alone: IHDR stores 13, though type and data together are 17
    // bytes.
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put32(out, crc(body));
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb) {
    // Each row: filter byte 0 (none), then R, G, B.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = rgb[static_cast<std::size_t>(y * width + x)];
            raw.push_back(static_cast<char>(p >> 16));
            raw.push_back(static_cast<char>(p >> 8));
            raw.push_back(static_cast<char>(p));
        }
    }
    std::string packed;
    if (!pack(raw, packed)) return false;

    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header += std::string{8, 2, 0, 0, 0};  // depth 8, colour type RGB, deflate, no filter set, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing comes first so that the file is released even after a short write; it can also fail
    // itself when buffered bytes do not reach the disk.
    return std::fclose(f) == 0 && ok;
}

}  // namespace pc
