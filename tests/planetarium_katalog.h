// For the planetarium's tests and benchmarks: the star catalogue of
// data/STERNE.DAT, read once and made STERN_KATALOG.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sky/sterne.h"

namespace planetarium_test {

// False when the file cannot be read or parsed.
inline bool katalog_laden() {
    static std::vector<STERN> saetze;
    if (saetze.empty()) {
        std::ifstream f(ZV_SOURCE_DIR "/data/STERNE.DAT", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        sterne::Lesefehler fehler;
        if (!sterne::lesen(bytes, saetze, fehler)) saetze.clear();
    }
    STERN_KATALOG = saetze.empty() ? nullptr : saetze.data();
    return STERN_KATALOG != nullptr;
}

}  // namespace planetarium_test
