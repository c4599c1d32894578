/*
 * Answers a version request and moves the program into its working directory, reporting a failure
 * under the program's name.
 */
#include "config/programmstart.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "config/arbeitsort.h"

bool version_zeigen(int argc, char** argv, std::string_view programm) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--version") continue;
        std::printf("%.*s %s\n", static_cast<int>(programm.size()), programm.data(), ZV_VERSION);
        return true;
    }
    return false;
}

bool arbeitsverzeichnis_einrichten(std::string_view programm) {
    std::string meldung;
    // The clock supplies the seed for the filler numbers, which matters only when a ZV4.INI has to
    // be written.
    if (arbeitsort::einrichten(arbeitsort::umgebung(), static_cast<std::uint32_t>(std::time(nullptr)), meldung))
        return true;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programm.size()), programm.data(), meldung.c_str());
    return false;
}
