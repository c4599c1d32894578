// Scripted sessions that open the Jupiter screen, shared by the tests of the
// screen, the print output and the picture files.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/cp437.h"
#include "support/ini_datei.h"
#include "support/session.h"

namespace hardcopy_test {

// ZV4.INI for a printer type and "Color" or "Mono ", with the printer
// commands the setup program writes for it.
inline std::string zv4_ini(const std::string& drucker, const std::string& monitor) {
    const std::string grafik = drucker == "Nadel_9" ? "\x1bZ" : "\x1b*'";
    return zvtest::ini_datei({{9, grafik}, {13, drucker}, {14, monitor}, {20, "Testkonfiguration"}});
}

// Main menu for the date typed in (or today's, jahr = 0), key J, then the
// given script lines. The printer stream goes to drucker.prn unless
// `drucker` names another destination.
inline zvtest::Session jupiter_sitzung(const std::vector<std::string>& danach,
                                       const std::string& drucker_art = "Nadel24", const std::string& monitor = "Color",
                                       int jahr = 0, int monat = 0, int tag = 0,
                                       const std::string& drucker = "drucker.prn") {
    zvtest::Session s;
    s.clock = "2000-01-05T12:00";
    s.default_config = false;
    s.files["ZV4.INI"] = zv4_ini(drucker_art, monitor);
    s.args = {"--no-mouse", "--printer " + drucker};
    zvtest::MenuRoute weg;
    if (jahr != 0) weg = {.year = std::to_string(jahr), .month = std::to_string(monat), .day = std::to_string(tag)};
    std::vector<std::string> jupiter = {"key j", "wait 500"};
    jupiter.insert(jupiter.end(), danach.begin(), danach.end());
    s.script = zvtest::to_main_menu(jupiter, weg);
    return s;
}

// True when the upper part of the screen (above the print dialog) is the
// same in both snapshots: the view is still shown.
inline bool gleiche_ansicht(const zvtest::Snapshot& a, const zvtest::Snapshot& b) {
    const std::size_t n = 140u * 640u;
    return a.rgb.size() >= n && b.rgb.size() >= n && std::equal(a.rgb.begin(), a.rgb.begin() + n, b.rgb.begin());
}

}  // namespace hardcopy_test
