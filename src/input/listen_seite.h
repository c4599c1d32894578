// The pieces shared by the two-column list screens (the site list and the
// star list): the numbered rows and the number question of each page.
#pragma once
#include <string>
#include <string_view>

// Rows von..bis, the first `links` of them in the left column from
// (spalte, 8) down, the rest in the right column from (43, 8) down; text(n)
// is the text of row n.
void LISTEN_ZEILEN(int von, int bis, int links, int spalte, std::string (*text)(int));

// The number box at (spalte, zeile) with the default vorgabe, in list mode
// with the screen context kontext (so a click on a row answers it), asked
// until the number is from 0 to letzte, or 99 when weiter. Returns it.
int LISTEN_NUMMER(int spalte, int zeile, std::string_view vorgabe, std::string_view kontext, int letzte, bool weiter);

// The question of a first page from (spalte, 19): "0" for own input, 99 for
// the second page, and the box on row 22, 23 columns to the right, in the
// context "Stdt1". Returns 0, 1..25 or 99.
int LISTEN_SEITE_1_FRAGE(int spalte, std::string_view vorgabe);

// The question of a second page at (43, 19): "0" for own input and the box
// at (66, 21) in the context "Stdt2". Returns 0..letzte.
int LISTEN_SEITE_2_FRAGE(std::string_view vorgabe, int letzte);
