/*
 * Answers a version request first, then prepares the machine and working directory before
 * HAUPTPROGRAMM takes over.
 */
#include "config/programmstart.h"
#include "platform/machine.h"
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) {
    if (version_zeigen(argc, argv, "zv")) return 0;
    std::vector<std::string> argumente = pc::start(argc, argv, "ZENITHOVAR");
    if (!arbeitsverzeichnis_einrichten("zv")) pc::exit(1);
    HAUPTPROGRAMM(std::move(argumente));
}
