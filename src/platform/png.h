// A minimal PNG writer: 8-bit RGB, one IDAT chunk, compressed with zlib.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Writes pixels of 0xRRGGBB, row by row; false when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb);

}  // namespace pc
