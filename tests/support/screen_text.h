// What the in-process tests read back from the emulated text screen.
#pragma once
#include <string>

#include "platform/display.h"
#include "runtime/cp437.h"

namespace zvtest {

// n characters of text row `zeile` from `spalte` on (both 1-based), cut at
// the right edge, as UTF-8.
inline std::string zeile_text(int spalte, int zeile, int n) {
    std::string cp;
    for (int c = spalte; c < spalte + n && c <= pc::kColumns; ++c)
        cp += static_cast<char>(pc::display().text[zeile - 1][c - 1].ch);
    return cp437::to_utf8(cp);
}

}  // namespace zvtest
