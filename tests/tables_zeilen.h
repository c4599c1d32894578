// The rows of an ephemeris chart page computed again for the tests: the
// moment of each row with the positions of every body.
#pragma once
#include <functional>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "state/zustand.h"

namespace tables_test {

struct Seitenlauf {
    real jd = 0;       // Julian date of the first row
    real tag = 0;      // its day number
    real schritt = 1;  // days per row
};

// For rows von..347: the moment of the row in ZUSTAND, then f(y).
inline void je_zeile(const Seitenlauf& s, int von, const std::function<void(int)>& f) {
    for (int y = von; y <= 347; ++y) {
        ZUSTAND.JUL_DATUM = s.jd + (y - von) * s.schritt;
        ZUSTAND.TAGESNUMMER = s.tag + (y - von) * s.schritt;
        ZEITARGUMENT_AUS_JD();
        POSITIONEN_BERECHNEN();
        f(y);
    }
}

// The share of the rows von..347 on which treffer holds.
inline double anteil(const Seitenlauf& s, int von, const std::function<bool(int)>& treffer) {
    int n = 0, gut = 0;
    je_zeile(s, von, [&](int y) {
        ++n;
        gut += treffer(y);
    });
    return static_cast<double>(gut) / n;
}

}  // namespace tables_test
