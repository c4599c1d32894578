/*
 * Converts strings between UTF-8 and code page 437 by way of the table in the header.
 */
#include "runtime/cp437.h"

namespace cp437 {

const std::array<char32_t, 256> kUnicode = kTable;

std::string from_utf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Decoding moves i on by at least one byte, even for a malformed sequence, so the loop
        // ends.
        int b = from_unicode(decode_utf8(utf8.data(), utf8.size(), i));
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

std::string to_utf8(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // The cast keeps bytes from 0x80 up from becoming negative indices. Byte 0x81 gives
        // U+00FC, written as C3 BC.
        char32_t c = kTable[static_cast<unsigned char>(ch)];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace cp437
