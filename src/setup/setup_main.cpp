/*
 * Entry point of setup: a request for help is answered first, then either the defaults are written
 * at once or the dialog runs in its window. Both of these paths end inside functions that do not
 * return.
 */
#include <algorithm>
#include <string>

#include "config/programmstart.h"
#include "platform/machine.h"
#include "setup/setup.h"

namespace {

constexpr std::string_view kVorgaben = "--vorgaben";

constexpr ProgrammHilfe kHilfe{"zv-setup", "[--vorgaben]",
                               "Fragt nach zwei eigenen Beobachtungsorten, dem Drucker und dem Bildschirm\n"
                               "und schreibt ZV4.INI.\n"
                               "  --vorgaben              schreibt die Vorgaben, ohne zu fragen und ohne Fenster\n"};

}  // namespace

int main(int argc, char** argv) {
    if (auskunft_geben(argc, argv, kHilfe)) return 0;
    const std::vector<std::string> argumente = pc::read_options(argc, argv, {kVorgaben});
    // Writing the defaults asks nothing, so it opens no window.
    if (std::find(argumente.begin(), argumente.end(), kVorgaben) != argumente.end()) {
        // Nothing has been started yet, so a plain return ends the program; after pc::start the
        // same failure leaves through pc::exit.
        if (!arbeitsverzeichnis_einrichten("zv-setup")) return 1;
        setup_prog::VORGABEN_SCHREIBEN();
    }
    pc::start(argc, argv, "ZENITHOVAR Setup", {kVorgaben});
    if (!arbeitsverzeichnis_einrichten("zv-setup")) pc::exit(1);
    setup_prog::HAUPTPROGRAMM();
}
