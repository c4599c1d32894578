// Reading what scripted sessions leave behind (snapshot files, PNG
// pictures) and minding child processes. Header-only, so that the tests of
// the platform layer can use it without linking the programs.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/cp437.h"

namespace zvtest {

// Turns the files a finished session leaves behind into values a test can compare, and waits for
// the processes that write them. read_snapshot gets text and attributes through read_file and
// split_lines, then hands the PNG bytes to decode_png, which unpacks them into 0xRRGGBB pixels.
// The lookups on a Snapshot count rows and columns from 1. Unreadable input mostly shows as an
// empty value or false, while wait_for_child records a test failure itself when time runs out.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A final newline adds no extra line: "a\nb\n" gives two. Empty lines in between are kept, so line
// numbers still match screen rows.
inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string Snapshot::text() const {
    std::string joined;
    for (std::size_t i = 0; i < rows.size(); ++i) joined += (i ? "\n" : "") + rows[i];
    return joined;
}

inline std::string Snapshot::at(int column, int row, int n) const {
    if (row < 1 || row > static_cast<int>(rows.size()) || column < 1) return {};
    // Columns count characters, but the rows hold UTF-8, where "°" takes two bytes. In CP437 each
    // character is one byte, so the column can serve as an index.
    std::string line = cp437::from_utf8(rows[static_cast<std::size_t>(row - 1)]);
    // substr throws when the start lies beyond the end; a count that is too long is merely cut at
    // the end of the row.
    if (static_cast<std::size_t>(column - 1) >= line.size()) return {};
    return cp437::to_utf8(line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(n)));
}

// Outside the screen the answer is 0, which is also a possible attribute, so a 0 alone does not
// prove that the cell exists.
inline std::uint8_t Snapshot::attribute(int column, int row) const {
    if (row < 1 || row > static_cast<int>(attr.size()) || column < 1 ||
        column > static_cast<int>(attr[static_cast<std::size_t>(row - 1)].size()))
        return 0;
    return attr[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

inline int wait_for_child(int pid, int timeout_seconds, const std::string& what) {
    // The steady clock keeps the deadline right even if the system time is changed meanwhile.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child must still be waited for, or it would remain as a zombie.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << what << " did not end within " << timeout_seconds << " s";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by SIGKILL (9) gives 137, the number a shell would report.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

namespace detail {

// Removes a session's directory at the end of a passing test; a failing
// test keeps it and says where it is.
struct Cleanup {
    std::string root;
    ~Cleanup() {
        if (root.empty()) return;
        // HasFailure asks about the running test, so the last handle has to go before that test
        // ends for its result to count.
        if (::testing::Test::HasFailure()) {
            std::fprintf(stderr, "session files kept in %s\n", root.c_str());
        } else {
            // With an error code remove_all reports trouble without throwing; an exception leaving
            // a destructor would end the test program.
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    }
};

inline std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. With a = 10, b = 20, c = 15
// the estimate is 15, so c is taken.
inline int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace detail

inline std::shared_ptr<void> remove_unless_failed(const std::string& dir) {
    // The shared pointer remembers the real type, so ~Cleanup runs even though callers hold only a
    // shared_ptr<void>.
    auto cleanup = std::make_shared<detail::Cleanup>();
    cleanup->root = dir;
    return cleanup;
}

// The bytes of a PNG file decoded to 0xRRGGBB pixels.
inline bool decode_png(const std::string& file, int& width, int& height, std::vector<std::uint32_t>& rgb) {
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 8 || std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    int depth = 0, colour_type = 0, interlace = 0;
    std::string packed, palette;
    // Each chunk has 12 bytes around its body: length, type and checksum. The checksum is skipped,
    // not verified.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        std::uint32_t length = detail::big_endian(data + at);
        std::string type(file, at + 4, 4);
        if (at + 12 + length > file.size()) return false;
        const unsigned char* body = data + at + 8;
        if (type == "IHDR") {
            width = static_cast<int>(detail::big_endian(body));
            height = static_cast<int>(detail::big_endian(body + 4));
            depth = body[8];
            colour_type = body[9];
            interlace = body[12];
        } else if (type == "PLTE") {
            palette.assign(reinterpret_cast<const char*>(body), length);
        } else if (type == "IDAT") {
            // The IDAT chunks together hold one zlib stream, so they are joined before unpacking.
            packed.append(reinterpret_cast<const char*>(body), length);
        }
        at += 12 + length;
    }
    // Gray, RGB, palette and RGBA; 8 bits a sample (palette also 1, 2, 4).
    int channels = colour_type == 0 ? 1 : colour_type == 2 ? 3 : colour_type == 3 ? 1 : colour_type == 6 ? 4 : 0;
    if (channels == 0 || interlace != 0 || width <= 0 || height <= 0) return false;
    if (depth != 8 && !(colour_type == 3 && (depth == 1 || depth == 2 || depth == 4))) return false;
    // Rounded up to whole bytes: 3 pixels of 1 bit need (3 + 7) / 8 = 1 byte.
    const std::size_t stride = (static_cast<std::size_t>(width) * channels * depth + 7) / 8;
    // Distance in bytes to the pixel on the left; below 8 bits a pixel the filters still step by
    // one byte.
    const std::size_t bpp = std::max<std::size_t>(1, static_cast<std::size_t>(channels * depth / 8));
    std::string raw((stride + 1) * static_cast<std::size_t>(height), '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    // The buffer has exactly the expected size, one filter byte before each row included. A longer
    // stream makes uncompress fail, a shorter one is caught by comparing the size.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        size != raw.size())
        return false;
    std::vector<unsigned char> previous(stride, 0), line(stride);
    rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const unsigned char*>(raw.data()) + static_cast<std::size_t>(y) * (stride + 1);
        int filter = row[0];
        for (std::size_t i = 0; i < stride; ++i) {
            // The neighbours left, above and upper left are bytes already decoded; outside the
            // picture they count as 0.
            int a = i >= bpp ? line[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
            int predictor = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? detail::paeth(a, b, c)
                                          : 0;
            // The sum wraps at 256: 200 + 100 gives 44.
            line[i] = static_cast<unsigned char>(row[1 + i] + predictor);
        }
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = 0;
            if (colour_type == 3) {
                int per_byte = 8 / depth;
                // The leftmost pixel sits in the highest bits. At depth 4, x = 3 lies in byte 1
                // with shift 0, the low half.
                int index = (line[static_cast<std::size_t>(x / per_byte)] >> ((per_byte - 1 - x % per_byte) * depth)) &
                            ((1 << depth) - 1);
                // An index beyond the palette leaves the pixel black.
                if (static_cast<std::size_t>(3 * index + 2) < palette.size()) {
                    const auto* e = reinterpret_cast<const unsigned char*>(palette.data()) + 3 * index;
                    p = (std::uint32_t{e[0]} << 16) | (std::uint32_t{e[1]} << 8) | e[2];
                }
            } else {
                const unsigned char* s = &line[static_cast<std::size_t>(x) * static_cast<std::size_t>(channels)];
                p = channels == 1 ? (std::uint32_t{s[0]} * 0x010101u)
                                  : (std::uint32_t{s[0]} << 16) | (std::uint32_t{s[1]} << 8) | s[2];
            }
            rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = p;
        }
        previous = line;
    }
    return true;
}

inline bool read_png(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& rgb) {
    return decode_png(read_file(path), width, height, rgb);
}

inline bool read_snapshot(const std::string& dir, const std::string& name, Snapshot& out) {
    const std::string base = dir + "/" + name;
    if (!std::filesystem::exists(base + ".txt")) return false;
    out.rows = split_lines(read_file(base + ".txt"));
    // A Snapshot that is used again would otherwise keep its old rows, as the loop only appends.
    out.attr.clear();
    for (const auto& hex : split_lines(read_file(base + ".attr"))) {
        std::vector<std::uint8_t> row;
        // Two hex digits make one attribute: "3C80" becomes 0x3C, 0x80. A single digit left at the
        // end is ignored.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            row.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        out.attr.push_back(row);
    }
    out.png = read_file(base + ".png");
    return decode_png(out.png, out.width, out.height, out.rgb);
}

}  // namespace zvtest
