// Text-screen furniture of zv: mode switches, the cursor, the keyboard
// buffer and the frame lines of the text screens.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Back to text mode (which clears the text screen); GRAFIK_AKTIV := false.
void TEXT_MODUS();
// Into graphics mode GRAFIK_MODUS (a cleared picture, library defaults).
void GRAFIK_MODUS_SETZEN();

// Keeps the BIOS cursor shape, hides the cursor, brings the kept shape back.
void CURSOR_MERKEN();
void CURSOR_AUS();
void CURSOR_EIN();

// Text at (column, row) in the current colours.
void TEXT_AN(int spalte, int zeile, std::string_view text);

// Discards every waiting keystroke (BIOS buffer head := tail).
void TASTATUR_LEEREN();

// One set of 80-character frame lines. geteilt, teiler_auf and teiler_zu
// have their divider in column 36 (the standard screen); the liste_ lines
// have it in column 40 (the two-column list screens).
struct RahmenSatz {
    std::string oben;        // top rule
    std::string leer;        // edges only
    std::string trenner;     // full-width separator
    std::string geteilt;     // edges and the divider
    std::string teiler_auf;  // separator that opens the divider below it
    std::string teiler_zu;   // separator that closes the divider above it
    std::string liste_geteilt;
    std::string liste_auf;
    std::string liste_zu;
    std::string unten;  // bottom rule
};

// Full blocks and half blocks for colour screens, double lines for
// monochrome ones; built by RAHMEN_ZEILEN.
extern RahmenSatz RAHMEN_FARBE;
extern RahmenSatz RAHMEN_MONO;
// The credit line for row 25 of the list screens and data sheets (79 characters).
extern std::string KENNZEILE_TEXT;

// Builds both frame sets and the credit line; once at start-up.
void RAHMEN_ZEILEN();

// The set that MONITOR_ART asks for.
const RahmenSatz& RAHMEN_SATZ();

// One run of equal frame rows.
struct RahmenLauf {
    const std::string& zeile;
    int anzahl;
};

// Writes the runs one below the other from column 1 of row 1 in the
// current colours.
void RAHMEN_SCHREIBEN(std::initializer_list<RahmenLauf> laeufe);

// Clears the screen and draws the standard frame: title bar in rows 1 to 4,
// panes divided at column 36 in rows 6 to 20, rows 22 and 23 free for the
// moment and site. Leaves TEXTFARBE and the text colour at 14 on HINTERGRUND.
void BILDSCHIRM_RAHMEN();
