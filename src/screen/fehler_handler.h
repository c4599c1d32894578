// The last resort of zv: a failed memory request and a run-time error
// (an unhandled exception, an arithmetic trap, a fatal signal) end the
// program with a German text screen and a non-zero exit status.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Installs SPEICHER_FEHLER as the allocator's failure handler and
// LAUFZEIT_FEHLER for unhandled exceptions and fatal signals; hides the
// cursor, empties the keyboard buffer, sets HINTERGRUND from MONITOR_ART
// and the text background, and sets STERN_ANZAHL to 6366.
void FEHLER_HANDLER_SETZEN();

// The memory screen; does not return.
[[noreturn]] void SPEICHER_FEHLER();

// The run-time error screen with the error number and the place of the
// error (the code address relative to the program's load base, shown as
// its upper and lower 16 bits); does not return.
[[noreturn]] void LAUFZEIT_FEHLER(int fehlernummer, std::uintptr_t fehlerstelle);

// A line of a stop screen: its text at (column, row).
struct MeldungsZeile {
    int spalte, zeile;
    std::string_view text;
};
void MELDUNG_ZEIGEN(std::initializer_list<MeldungsZeile> zeilen);

// Ends the program after an error screen with exit status 1. The screen
// stays until a key is pressed, so that a window does not close over it.
[[noreturn]] void FEHLER_ENDE();

namespace fehler {

// Error numbers of the run-time error screen besides the signal numbers
// (SIGILL 4, SIGABRT 6, SIGBUS 7, SIGFPE 8, SIGSEGV 11).
constexpr int kEinAusgabe = 100;  // unhandled input/output failure
constexpr int kLogik = 101;       // unhandled std::logic_error
constexpr int kLaufzeit = 102;    // unhandled std::runtime_error
constexpr int kAndere = 103;      // any other unhandled exception

// The two numbers shown for a relative code address.
struct Stelle {
    unsigned long segment, offset;
};
Stelle stelle(std::uintptr_t relativ);

}  // namespace fehler
