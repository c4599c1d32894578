/*
 * Compares a screen snapshot with checked copies on disk and reports the differences as a gtest
 * result. The matches functions build a path under tests/golden and pass it to compare_screen or
 * compare_picture. These end in compare, which takes two callables: one writes this run's data to
 * a path, the other describes how it differs from the golden file. Text is judged row by row,
 * pictures pixel by pixel after decoding.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zvtest {
namespace golden {
namespace {

namespace fs = std::filesystem;

constexpr int kRowsShown = 5;  // differing rows named in a failure

fs::path directory() { return fs::path(ZV_SOURCE_DIR) / "tests" / "golden"; }

bool write_bytes(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string hex_colour(std::uint32_t rgb) {
    // Six digits and the terminating zero need seven bytes. The mask drops the top byte, which
    // would otherwise widen the number to eight digits.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// What the caller sees of a comparison: a pass removes an -ACTUAL file that
// an earlier failing run left; a missing golden file is written.
template <class Write, class Compare>
::testing::AssertionResult compare(const fs::path& golden, Write write, Compare differences) {
    const fs::path actual = actual_path(golden);
    std::error_code ec;
    // Writing the file still returns a failure, so a new golden file cannot pass in the run that
    // created it.
    if (!fs::exists(golden)) {
        // An error here is not examined; the write that follows then fails and is reported.
        fs::create_directories(golden.parent_path(), ec);
        if (!write(golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionFailure() << "new golden file " << golden << " written: look at it, then commit it";
    }
    // An empty string from the callable means no difference; any other text becomes the failure
    // message.
    const std::string problem = differences(golden);
    if (problem.empty()) {
        // With the error code, remove does not throw when the file cannot be deleted.
        fs::remove(actual, ec);
        return ::testing::AssertionSuccess();
    }
    if (!write(actual)) return ::testing::AssertionFailure() << problem << "\n(cannot write " << actual << ")";
    return ::testing::AssertionFailure() << golden << " differs; this run's screen is in " << actual << "\n" << problem;
}

// The attribute bytes of the rows in hex, a row a line, as the program
// writes NAME.attr.
std::string attribute_rows(const Snapshot& snap) {
    std::string rows;
    for (const auto& row : snap.attr) {
        for (std::uint8_t a : row) {
            // Two digits and the terminating zero. The fixed width keeps columns aligned: 7
            // becomes "07", and column c starts at character 2c.
            char byte[3];
            std::snprintf(byte, sizeof byte, "%02X", a);
            rows += byte;
        }
        rows += "\n";
    }
    return rows;
}

}  // namespace

std::filesystem::path actual_path(const fs::path& golden) {
    // The suffix goes before the last extension, so NAME.txt and NAME.attr get separate files:
    // NAME-ACTUAL.txt and NAME-ACTUAL.attr.
    return golden.parent_path() / (golden.stem().string() + "-ACTUAL" + golden.extension().string());
}

::testing::AssertionResult compare_text(const std::string& text, const fs::path& golden) {
    return compare(
        golden, [&](const fs::path& path) { return write_bytes(path, text); },
        [&](const fs::path& path) {
            const std::vector<std::string> expected = split_lines(read_file(path)), got = split_lines(text);
            std::string report;
            int differing = 0;
            // Runs to the longer of the two, so a missing or extra row counts as a difference and
            // is shown as (none) on the side that lacks it.
            for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
                const std::string* e = i < expected.size() ? &expected[i] : nullptr;
                const std::string* g = i < got.size() ? &got[i] : nullptr;
                if (e && g && *e == *g) continue;
                // Rows past the limit are still counted for the closing line: with 8 differing
                // rows, 5 are shown and "and 3 more rows" follows.
                if (++differing > kRowsShown) continue;
                report += "row " + std::to_string(i + 1) + "\n  golden: " + (e ? "\"" + *e + "\"" : "(none)") +
                          "\n  actual: " + (g ? "\"" + *g + "\"" : "(none)") + "\n";
            }
            if (differing > kRowsShown) report += "and " + std::to_string(differing - kRowsShown) + " more rows\n";
            return report;
        });
}

::testing::AssertionResult compare_picture(const Snapshot& snap, const fs::path& golden) {
    // Checked before compare, which would otherwise write an empty file as the new golden picture.
    if (snap.png.empty()) return ::testing::AssertionFailure() << "the snapshot has no picture";
    return compare(
        golden, [&](const fs::path& path) { return write_bytes(path, snap.png); },
        [&](const fs::path& path) -> std::string {
            int w = 0, h = 0;
            std::vector<std::uint32_t> expected;
            if (!read_png(path.string(), w, h, expected)) return "the golden file cannot be read as PNG";
            // Sizes must agree before the loop, because one index runs through both pixel arrays
            // and the golden width turns it into x and y: at width 640, index 1285 is x 5, y 2.
            if (w != snap.width || h != snap.height)
                return "size " + std::to_string(snap.width) + " x " + std::to_string(snap.height) + ", golden " +
                       std::to_string(w) + " x " + std::to_string(h);
            long long differing = 0;
            std::string first;
            for (std::size_t i = 0; i < snap.rgb.size(); ++i) {
                if ((snap.rgb[i] & 0xFFFFFF) == (expected[i] & 0xFFFFFF)) continue;
                if (differing++ == 0)
                    first = "first at x " + std::to_string(i % static_cast<std::size_t>(w)) + ", y " +
                            std::to_string(i / static_cast<std::size_t>(w)) + ": golden " + hex_colour(expected[i]) +
                            ", actual " + hex_colour(snap.rgb[i]);
            }
            return differing == 0 ? std::string() : std::to_string(differing) + " pixels differ, " + first;
        });
}

::testing::AssertionResult compare_screen(const Snapshot& snap, const fs::path& base) {
    // The extensions are appended to the name rather than replacing one, so a dot within the name
    // survives.
    const fs::path name = base.filename();
    // Both comparisons run before either result is looked at, so one run writes the files for text
    // and attributes alike.
    const ::testing::AssertionResult text =
        compare_text(snap.text() + "\n", base.parent_path() / (name.string() + ".txt"));
    const ::testing::AssertionResult attributes =
        compare_text(attribute_rows(snap), base.parent_path() / (name.string() + ".attr"));
    if (text && attributes) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (text ? "" : text.message()) << (text || attributes ? "" : "\n")
                                         << (attributes ? "" : attributes.message());
}

}  // namespace golden

::testing::AssertionResult matches_golden_text(const Snapshot& snap, const std::string& name) {
    return golden::compare_screen(snap, golden::directory() / name);
}

::testing::AssertionResult matches_golden_png(const Snapshot& snap, const std::string& name) {
    return golden::compare_picture(snap, golden::directory() / (name + ".png"));
}

}  // namespace zvtest
