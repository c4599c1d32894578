// What zv and setup do when they start, besides the emulated PC's options.
#pragma once
#include <string_view>

// --version among the arguments: writes "zv 5.0" (the program's name and
// version) to standard output and returns true.
bool version_zeigen(int argc, char** argv, std::string_view programm);

// Moves an installed program into its working directory (config/arbeitsort.h).
// False, with a message on standard error, when it cannot be prepared.
bool arbeitsverzeichnis_einrichten(std::string_view programm);
