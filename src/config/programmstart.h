// What zv and setup do when they start, besides the emulated PC's options.
#pragma once
#include <string_view>

// A program's own part of its usage text.
struct ProgrammHilfe {
    std::string_view name;     // "zv", "zv-setup"
    std::string_view aufruf;   // its own arguments in the usage line, e.g. "[m]"
    std::string_view eigenes;  // lines that explain them
};

// --help or -h among the arguments: writes the usage (the program's own
// arguments, the emulator's options, the files, the working directory and
// the manual page) to standard output; --version or -V: "zv 5.0". True when
// it wrote one of them: the program ends with status 0.
bool auskunft_geben(int argc, char** argv, const ProgrammHilfe& hilfe);

// Moves an installed program into its working directory (config/arbeitsort.h).
// False, with a message on standard error, when it cannot be prepared.
bool arbeitsverzeichnis_einrichten(std::string_view programm);
