// The planetarium as the user meets it: the choice of the projection and
// its parameters, the computation of the star positions, then picture
// after picture with one command each until the user leaves, with the
// moment of ZUSTAND as it was before.
#pragma once
#include <string>

#include "runtime/real.h"

// One pass: the mode dialog and, unless it answers M, the picture until
// "7". Leaves PLANETARIUM_WAHL at 'M' after the mode dialog's M, else 'X'.
void PLANETARIUM();

// Main-menu key P: the star display choice, then passes of PLANETARIUM
// over the text frame until the mode dialog answers M.
void PLANETARIUM_ANSICHT();

// One command letter of the picture (TASTE); false for "7" (leave).
// A time step sets zeit_verstellt.
bool befehl_ausfuehren(unsigned char taste, bool& zeit_verstellt);

// The days and UT hours of one step of ZEITSCHRITT.
struct Zeitschritt {
    real tage;
    real stunden;
};
Zeitschritt zeitschritt_aus(const std::string& zeitschritt);
