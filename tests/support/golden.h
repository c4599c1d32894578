// Golden snapshots: a screen's text (NAME.txt, the 25 rows in UTF-8, with
// NAME.attr, their attributes in hex) or picture (NAME.png) against a
// checked copy under tests/golden. On a mismatch NAME-ACTUAL.txt,
// NAME-ACTUAL.attr or NAME-ACTUAL.png (whichever differs) is written beside
// the golden file and the test fails with the first differing rows, or the
// number of differing pixels and the first of them. A missing golden file is written
// and the test fails until someone has looked at it (tests/golden/README.md).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/session.h"

namespace zvtest {
namespace golden {

// NAME-ACTUAL.ext beside NAME.ext.
std::filesystem::path actual_path(const std::filesystem::path& golden);

// text (rows ended by newlines) against the file golden.
::testing::AssertionResult compare_text(const std::string& text, const std::filesystem::path& golden);

// The snapshot's picture against the PNG file golden; a golden or -ACTUAL
// file written is the snapshot's PNG file as the program wrote it.
::testing::AssertionResult compare_picture(const Snapshot& snap, const std::filesystem::path& golden);

// The snapshot's text rows against BASE.txt and their attribute bytes
// (colours, blinking; in hex, a row a line, as the program writes NAME.attr)
// against BASE.attr.
::testing::AssertionResult compare_screen(const Snapshot& snap, const std::filesystem::path& base);

}  // namespace golden

// The two looks of the graphic screens: the monitor line of ZV4.INI and the
// suffix of the golden pictures of that look.
struct Look {
    const char* monitor;
    const char* name;
};
inline constexpr Look kLooks[] = {{"Color", "farbe"}, {"Mono ", "mono"}};

// The snapshot's text rows against tests/golden/NAME.txt and their
// attributes (colours, blinking) against tests/golden/NAME.attr (NAME may
// name a subfolder: "sheets/sonne_2000").
::testing::AssertionResult matches_golden_text(const Snapshot& snap, const std::string& name);

// The snapshot's picture against tests/golden/NAME.png.
::testing::AssertionResult matches_golden_png(const Snapshot& snap, const std::string& name);

}  // namespace zvtest
