// The setup program: asks for two personal observation sites, the printer
// and the display, and writes ZV4.INI in the current directory.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/real.h"

namespace setup_prog {

// The numeric input box: default text and frame of the next box (field
// width = length of the frame - 7), the edit buffer and the results.
extern std::string UEBERGABE_ZAHL_STRING;
extern std::string EINGABE_KASTEN;
extern std::string EINGABE_ZAHL;  // at most 11 characters
extern real REAL_ZAHL;
extern std::int16_t INTEGER_ZAHL;
extern int ERROR;  // 0 after a successful conversion

// The next key, upper-cased (a to z); an extended key (0 and its scan
// code) gives 0, so that its scan code is not taken for a letter or digit.
unsigned char TASTE_LESEN();

// n copies of c, n capped at 90; empty when n <= 0.
std::string UNISTR(int n, char c);
// The short error tone of setup: 440 Hz for 15 ms.
void FEHLER_KLICK();

// Number boxes at the cursor (the frame starts three columns to its left):
// RETURN accepts the text, which must convert to a real / 16-bit integer;
// otherwise the default comes back. A real of exactly 0 becomes 0.000001.
void TEST_AUF_REAL();
void TEST_AUF_INTEGER();

// The three questions; each writes its lines of ZV4.INI.
void BEOBACHTUNGSORTE();  // lines 1 to 8
void WELCHER_DRUCKER();   // lines 9 to 13
void MONITOR();           // line 14

// The dialog until "Alles korrekt" is answered J, then the rest of the
// file; ends the program.
[[noreturn]] void HAUPTPROGRAMM();

// Writes, without asking, the file that RETURN on every question, no
// printer and a colour display give; ends the program.
[[noreturn]] void VORGABEN_SCHREIBEN();

}  // namespace setup_prog
