// A ZV4.INI for the tests: lines 1 to 14 as setup writes them when every
// question is answered with RETURN, then fixed filler numbers and a short
// closing line of our own (setup draws its filler from the clock), with the
// lines a test needs replaced.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "runtime/cp437.h"

namespace zvtest {

// The 20 lines in UTF-8 (the file holds code page 437): the two default
// sites, the printer commands, printer type and monitor, then the filler
// and closing line that zv does not read.
inline std::vector<std::string> vorgabe_zeilen() {
    return {"Münster    ",
            "  -7.36",
            " 52.00",
            "  1",
            "St. Lucia  ",
            "  61.00",
            " 14.00",
            " -4",
            "\x1b*'",
            "\x1b"
            "3\x13",
            "\x1b"
            "2",
            "\x1b@",
            "NOPrint",
            "Color",
            "  4711",
            "   815",
            "  2001",
            "  9998",
            "    42",
            "Ende"};
}

// The file: line i (1-based) replaced where `ersatz` says, every line in
// code page 437 followed by `ende`.
inline std::string ini_datei(const std::map<int, std::string>& ersatz = {}, const char* ende = "\r\n") {
    std::vector<std::string> zeilen = vorgabe_zeilen();
    for (const auto& [nr, text] : ersatz) zeilen[static_cast<std::size_t>(nr - 1)] = text;
    std::string datei;
    for (const std::string& z : zeilen) datei += cp437::from_utf8(z) + ende;
    return datei;
}

}  // namespace zvtest
