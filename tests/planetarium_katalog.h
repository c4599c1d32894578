// For the planetarium's tests and benchmarks: the star catalogue of
// data/STERNE.DAT, read once and made STERN_KATALOG.
#pragma once
#include <string>
#include <vector>

#include "config/zeilen.h"
#include "sky/sterne.h"

namespace planetarium_test {

// False when the file cannot be read or parsed.
inline bool katalog_laden() {
    static std::vector<STERN> saetze;
    if (saetze.empty()) {
        std::vector<std::string> zeilen;
        sterne::Lesefehler fehler;
        if (konfig::datei_zeilen(ZV_SOURCE_DIR "/data/STERNE.DAT", 1 + kSternZeilen, kZeilenPuffer, zeilen) !=
                konfig::Lesen::gelesen ||
            !sterne::lesen(zeilen, saetze, fehler))
            saetze.clear();
    }
    STERN_KATALOG = saetze.empty() ? nullptr : saetze.data();
    return STERN_KATALOG != nullptr;
}

}  // namespace planetarium_test
