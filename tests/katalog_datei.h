// For the tests and benchmarks of the sky charts: the committed star
// catalogue data/STERNE.DAT, read once, as zv reads it at start-up.
#pragma once
#include <string>
#include <vector>

#include "sky/sterne.h"

namespace himmel_test {

// The records (records[0] the anchor); empty, with a test failure, when the
// file cannot be read.
inline std::vector<STERN>& katalog_aus_datei() {
    static std::vector<STERN> records = [] {
        std::vector<std::string> zeilen;
        std::vector<STERN> r;
        sterne::Lesefehler fehler;
        if (sterne::zeilen_lesen(std::string(ZV_SOURCE_DIR) + "/data/STERNE.DAT", zeilen) != konfig::Lesen::gelesen ||
            !sterne::lesen(zeilen, r, fehler))
            r.clear();
        return r;
    }();
    return records;
}

}  // namespace himmel_test
