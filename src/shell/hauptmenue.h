// The main menu of zv and its dispatch table.
#pragma once
#include <cstdint>
#include <vector>

#include "output/klick_leser.h"

// One line of the dispatch table: the menu key, the object number it makes
// current (-1 leaves none), and the view that runs until the user leaves it.
struct MenueAnsicht {
    unsigned char taste;
    std::int16_t objekt_nr;
    void (*ansicht)();
};

// The views of the menu keys, one line a key (menue_ansichten.cpp). A valid
// key without a line returns to the menu at once.
extern const std::vector<MenueAnsicht> MENUE_ANSICHTEN;

// Runs the view of the key from the table, if it has one: with neutral
// chart scales, and with JAHR and KALENDER_JAHR put back afterwards,
// whatever the view did to them.
void ANSICHT_STARTEN(unsigned char taste, const std::vector<MenueAnsicht>& tabelle);

// The click regions of the main menu, the quit question and the
// precession question before the ecliptic chart.
extern const TextKontext HAUPT_KLICKS;
extern const TextKontext ENDE_KLICKS;
extern const TextKontext PRAEZ_KLICKS;

// Key F: colour graphics on or off.
void FARBE_UMSCHALTEN();

// Writes the menu text of the current moment: frame, header lines, the
// entries and the blinking answer box.
void MENUE_ZEIGEN();

// The menu loop for the current moment. Computes the positions once per
// moment, runs one view per key with the year fields saved around it and
// the chart scales reset before it. Returns for key N and for a declined
// quit question; ends the program with status 0 when the quit is confirmed.
void HAUPTMENUE();

// The quit box "Wirklich beenden  J / N  ?"; the caller reads the answer.
void BEENDEN_FRAGE();
