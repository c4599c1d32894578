// The body of zv: the start-up, then the loop of moment input and main menu.
#pragma once
#include <string>
#include <vector>

// The program's own command-line arguments, without the emulator's options.
extern std::vector<std::string> PROGRAMM_ARGUMENTE;

// Everything HAUPTPROGRAMM does before its loops: the mouse, the frame
// lines, ZV4.INI, the star file check, the error handlers, the splash
// screen while the catalogue loads, the start-up images, text mode, the
// system time as the first moment and the start values of ZUSTAND.
void programm_starten();

// "m" or "M" as the first or second argument: the ecliptic chart draws
// every planet's mark in white.
bool WEISSE_MARKEN_GEWUENSCHT(const std::vector<std::string>& argumente);

// The system date and clock time in the zone's standard time (summer time
// taken off) as the defaults of the input screen: JAHR, MONAT, KALENDER_TAG
// and ZEIT (hours + minutes / 100).
void ZEIT_VOM_SYSTEM();

// Starts everything up and runs until the user quits; does not return.
[[noreturn]] void HAUPTPROGRAMM(std::vector<std::string> argumente);
