/*
 * Looks for --vorgaben anywhere on the command line and, if found, writes the default settings
 * without a window; otherwise it opens the window, prepares the working directory and runs the
 * dialog.
 */
#include <string_view>

#include "config/programmstart.h"
#include "platform/machine.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
    if (version_zeigen(argc, argv, "zv-setup")) return 0;
    // Writing the defaults asks nothing, so it opens no window.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--vorgaben") continue;
        if (!arbeitsverzeichnis_einrichten("zv-setup")) return 1;
        setup_prog::VORGABEN_SCHREIBEN();
    }
    pc::start(argc, argv, "ZENITHOVAR Setup");
    if (!arbeitsverzeichnis_einrichten("zv-setup")) pc::exit(1);
    setup_prog::HAUPTPROGRAMM();
}
