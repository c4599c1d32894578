/*
 * Lets auskunft_geben answer first and end with status 0, then starts the platform and the working
 * directory, where failure gives status 1, and hands the remaining arguments to HAUPTPROGRAMM.
 */
#include "config/programmstart.h"
#include "platform/machine.h"
#include "shell/hauptprogramm.h"

namespace {

constexpr ProgrammHilfe kHilfe{"zv", "[m]",
                               "Das Astronomieprogramm ZENITHOVAR.\n"
                               "  m, M                    zeichnet alle Planetenmarken der Grafik der Ekliptik weiß\n"};

}  // namespace

int main(int argc, char** argv) {
    if (auskunft_geben(argc, argv, kHilfe)) return 0;
    std::vector<std::string> argumente = pc::start(argc, argv, "ZENITHOVAR");
    if (!arbeitsverzeichnis_einrichten("zv")) pc::exit(1);
    HAUPTPROGRAMM(std::move(argumente));
}
