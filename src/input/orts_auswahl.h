// The observation-site list: two pages of numbered sites (rows 1 and 2 the
// personal sites of ZV4.INI), own coordinates by number 0.
#pragma once
#include <array>
#include <string>
#include <string_view>

// One row of the site list, the texts as shown and converted.
struct OrtsZeile {
    std::string name;  // padded to 11 characters
    std::string zone;
    std::string breite;
    std::string laenge;
};
// Rows 1..48 at index 1..48; rows 1 and 2 are filled when the list opens.
extern std::array<OrtsZeile, 49> ORTS_TABELLE;

// Shows the list and sets BREITE, LAENGE, ZONEN_DIFFERENZ and ORT_NAME
// (empty after own input) in ZUSTAND.
void ORTS_AUSWAHL();
// The box for own coordinates: BREITE, LAENGE, ZONEN_DIFFERENZ.
void ORTS_EINGABE();
// Clears the screen and draws the frame of the two-column list screens.
void LISTEN_RAHMEN();
// The click reader of the list pages (site list and star list) for the
// contexts "Stdt1" and "Stdt2": leaves the clicked row's number, 0 or 99
// in ZUSTAND.INTEGER_ZAHL, or returns with INTEGER_ZAHL unchanged when a
// key waits (the key stays).
void ORTSLISTE_KLICK();
// The number a click on text cell (spalte, zeile) stands for in the list
// context, or -1 outside every row.
int ORTSLISTE_NUMMER(std::string_view kontext, int spalte, int zeile);
