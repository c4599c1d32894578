// Every view of the main menu's dispatch table leaves the moment and the
// computed positions as it found them: the menu goes on with its own moment.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "config/zv4_ini.h"
#include "config/zv4_vorgaben.h"
#include "shell/hauptmenue.h"
#include "shell/hauptprogramm.h"
#include "state/zustand.h"
#include "support/inprocess.h"

namespace {

namespace fs = std::filesystem;

// The keys that leave each view, typed while it runs. A view added to the
// dispatch table gets its line here.
const std::map<unsigned char, std::vector<std::string>> kVerlassen = {
    {'F', {}},
    {'J', {"key ESC"}},
    {'E', {"key 5", "key ESC"}},
    {'K', {"key V", "key R", "key ESC"}},
    {'S', {"key i", "key 7", "key m"}},
    {'M', {"key N"}},
    {'A', {"text 4", "key RETURN", "key N"}},
    {'1', {"key N"}},
    {'2', {"key N"}},
    {'3', {"key N"}},
    {'4', {"key N"}},
    {'5', {"key N"}},
    {'6', {"key N"}},
    {'7', {"key N"}},
    {'8', {"key N"}},
    {'9', {"key N"}},
    {'P',
     {"key 7", "key K", "key RETURN", "key RETURN", "key RETURN", "wait 3000", "key D", "key C", "key *", "key +",
      "key -", "key ESC", "key P", "key A", "wait 3000", "key /", "key ESC", "key M"}},
};

// A working directory with the star catalogue and the default ZV4.INI.
std::string arbeitsverzeichnis() {
    // mkdtemp writes the finished name over the six X in place, so the template has to be a
    // writable array, and it holds the real path afterwards. On failure the function returns an
    // empty string, which the test checks before it uses the directory.
    char vorlage[] = "/tmp/zvansichten-XXXXXX";
    if (!mkdtemp(vorlage)) return {};
    fs::copy_file(fs::path(ZV_SOURCE_DIR) / "data/STERNE.DAT", fs::path(vorlage) / "STERNE.DAT");
    // Binary mode keeps the line ends exactly as kZeilenEnde gives them.
    std::ofstream ini(fs::path(vorlage) / "ZV4.INI", std::ios::binary);
    for (const std::string& z : zv4ini::vorgabe_zeilen(1)) ini << z << zv4ini::kZeilenEnde;
    return vorlage;
}

TEST(MenueAnsichten, EveryViewLeavesTheMomentAndThePositions) {
    // Being static, the path can be used in the child's lambda without a capture. The assignment
    // stands apart from the declaration because a static initializer would run only once, and a
    // repeated test needs a new directory.
    static std::string verzeichnis;
    verzeichnis = arbeitsverzeichnis();
    ASSERT_FALSE(verzeichnis.empty());
    std::vector<std::string> script = {"wait 2000"};
    // The keys of all views form one script in table order, the same order in which the child
    // starts the views below. A view without an entry in kVerlassen ends the test here, before the
    // child runs; an empty entry, as for F, adds no keys.
    for (const MenueAnsicht& a : MENUE_ANSICHTEN) {
        const auto tasten = kVerlassen.find(a.taste);
        ASSERT_NE(tasten, kVerlassen.end()) << "no keys that leave the view of " << a.taste;
        script.insert(script.end(), tasten->second.begin(), tasten->second.end());
    }
    const zvtest::ChildResult r = zvtest::run_in_child(script, {}, [] {
        fs::current_path(verzeichnis);
        programm_starten();
        Zustand& z = ZUSTAND;
        z.JAHR = 2024;
        z.MONAT = 3;
        z.TAG_EINGABE = 1;
        z.ZEIT = 21.30L;
        // Latitude and longitude are packed as degrees and minutes, with east negative: 52.32 is
        // 52° 32' north and -13.25 is 13° 25' east.
        z.BREITE = 52.32L;
        z.LAENGE = -13.25L;
        ZEITEN_BERECHNEN();
        POSITIONEN_BERECHNEN();
        DATUM_AUS_TAGESNUMMER();
        for (const MenueAnsicht& a : MENUE_ANSICHTEN) {
            // The bytes are taken anew before each view, so a change is charged to the view that
            // made it and not to those after it.
            const std::vector<unsigned char> vorher = astro_test::moment_bytes(z);
            ANSICHT_STARTEN(a.taste, MENUE_ANSICHTEN);
            std::fprintf(stderr, "%c %s\n", a.taste, astro_test::moment_bytes(z) == vorher ? "gleich" : "anders");
        }
    });
    fs::remove_all(verzeichnis);
    EXPECT_EQ(r.exit_code, 0);
    std::string erwartet;
    // The whole output is compared, so a view that changes the moment, a view that never returns
    // and a wrong order all show up. For the key F the line reads "F gleich".
    for (const MenueAnsicht& a : MENUE_ANSICHTEN) erwartet += std::string(1, static_cast<char>(a.taste)) + " gleich\n";
    EXPECT_EQ(r.stderr_text, erwartet);
}

}  // namespace
