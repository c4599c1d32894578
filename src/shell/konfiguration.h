// Reading ZV4.INI at start-up into ZUSTAND, and the two screens that stop
// the program when the file is missing or defective.
#pragma once

// Finds ZV4.INI in the current directory (any case) and stores lines 1 to
// 14 in ZUSTAND. Does not return when the file is missing or defective.
void KONFIGURATION_LESEN();

// The stop for a defective file; does not return.
[[noreturn]] void KONFIGURATION_DEFEKT();
