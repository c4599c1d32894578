// For the tests and benchmarks of the catalogue and the sky charts: the
// committed star catalogue data/STERNE.DAT, read once, as zv reads it at
// start-up, and small made-up catalogue files.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "catalog/sterne.h"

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

// A made-up catalogue file: star lines that all parse.
inline const std::string kKopf = "Testkatalog der Sterne";

inline std::string stern_zeile(int i) {
    char b[64];
    std::snprintf(b, sizeof b, "Stern%04d%4d%5d%3d%3d%3d%3d", i, 1234, -1623, 40, -28, 96, 329);
    return b;
}

// Header and star lines 1..n (1-based), with some lines replaced.
inline std::string katalog(int n, std::map<int, std::string> ersatz = {}) {
    std::string out = kKopf + "\r\n";
    for (int i = 1; i <= n; ++i) out += (ersatz.count(i) ? ersatz[i] : stern_zeile(i)) + "\r\n";
    return out;
}

}  // namespace himmel_test
