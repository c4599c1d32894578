// A whole text screen against a checked copy in the source tree; a missing
// copy is written and the test fails until someone has looked at it.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "session.h"

namespace zvtest {

// folder is relative to tests/data, name without ".txt".
inline void expect_reference_text(const Snapshot& snap, const std::string& folder, const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(ZV_SOURCE_DIR) / "tests/data" / folder / (name + ".txt");
    if (!std::filesystem::exists(path)) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << snap.text() << "\n";
        ADD_FAILURE() << "new reference " << path << " written; check it";
        return;
    }
    std::ifstream in(path);
    std::stringstream reference;
    reference << in.rdbuf();
    EXPECT_EQ(snap.text() + "\n", reference.str()) << name;
}

}  // namespace zvtest
