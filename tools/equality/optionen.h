// What every part of the equality program takes on its command line, and the
// random numbers of its moments: moment number i of a run depends only on the
// seed and i, so a run split into pieces (--von) gives the same moments.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gleichheit {

struct Optionen {
    std::uint64_t seed = 1;
    long von = 0;      // number of the first moment
    long anzahl = -1;  // how many moments; -1: the part's own default
    long zeigen = -1;  // >= 0: print moment number zeigen in full, readable
};

// PART [--seed S] [--von I] [--anzahl N] [--zeigen I]; argv[0] is the part's
// name. Unknown words end the program with status 2.
inline Optionen optionen_lesen(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i < argc; i += 2) {
        const char* w = argv[i];
        const char* wert = i + 1 < argc ? argv[i + 1] : nullptr;
        long* ziel = std::strcmp(w, "--von") == 0      ? &o.von
                     : std::strcmp(w, "--anzahl") == 0 ? &o.anzahl
                     : std::strcmp(w, "--zeigen") == 0 ? &o.zeigen
                                                       : nullptr;
        if (std::strcmp(w, "--seed") == 0 && wert) {
            o.seed = std::strtoull(wert, nullptr, 10);
        } else if (ziel && wert) {
            *ziel = std::strtol(wert, nullptr, 10);
        } else {
            std::fprintf(stderr, "%s: unknown or incomplete option %s\n", argv[0], w);
            std::exit(2);
        }
    }
    return o;
}

// splitmix64: a small generator whose streams for neighbouring seeds do
// not resemble each other.
class Zufall {
   public:
    Zufall(std::uint64_t seed, long moment)
        : zustand_(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(moment)) {
        naechste();
    }
    std::uint64_t naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // An integer from a to b, both included.
    long ganz(long a, long b) { return a + static_cast<long>(naechste() % static_cast<std::uint64_t>(b - a + 1)); }

   private:
    std::uint64_t zustand_;
};

}  // namespace gleichheit
