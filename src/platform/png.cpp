/*
 * Builds a complete PNG image in memory and writes it to disk in one go. write_png lays out the
 * raw rows, compresses them, and uses chunk and put32 to append the header, data and end chunks
 * after the signature. The file is opened only once compression has succeeded.
 */
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <string_view>

namespace pc {
namespace {

// Most significant byte first, as PNG wants: 640 becomes 00 00 02 80.
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Length, type, data and the CRC over type and data.
void chunk(std::string& out, std::string_view type, const std::string& data) {
    // The length counts the data alone, while the CRC below also covers the type.
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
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
    // The worst-case size for compress2, which then sets size to the bytes really used.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(size);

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
    // fclose comes first so that the file is closed even after a short write; its own flush may
    // fail too.
    return std::fclose(f) == 0 && ok;
}

}  // namespace pc
