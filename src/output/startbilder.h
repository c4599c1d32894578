// The images of the graphics screens that are drawn once at start-up on
// the hidden page and kept: buttons, boxes, plates, discs and pointers.
// A view puts one with a single putimage; an exclusive-or put twice takes
// it off again.
#pragma once
#include <cstdint>
#include <vector>

// One image block in the getimage format; its size is what imagesize reports.
struct StartBild {
    std::vector<std::uint8_t> block;
    unsigned groesse() const { return static_cast<unsigned>(block.size()); }
    void* daten() { return block.data(); }
    const void* daten() const { return block.data(); }
    // putimage at (x, y) with the operation op (gr::COPY_PUT, gr::XOR_PUT, ...).
    void setzen(int x, int y, int op) const;
};

// An image in the colour and the monochrome look, both of one size.
struct StartBildPaar {
    StartBild farbe;
    StartBild mono;
    // The colour image when FARBE_AN is set.
    const StartBild& gewaehlt() const;
};

struct Startbilder {
    StartBild DIALOG_PUFFER;       // allocated only: saves the screen under a dialog, 145..maxX-145 x 145..255
    StartBild TASTATUR_ZEIGER;     // the cross of the keyboard pointer, 18 x 14
    StartBild ZEIGER_HINTERGRUND;  // allocated only: holds the block under the keyboard pointer
    StartBildPaar DATUMS_KASTEN;   // 128 x 14
    StartBildPaar INFO_SCHILD;     // 190 x 14
    StartBildPaar MENUE_KNOPF;     // "Menue", 45 x 13
    StartBildPaar PLUS_KNOPF;      // "+   *", 66 x 13
    StartBildPaar MINUS_KNOPF;     // "-   /", 66 x 13
    StartBildPaar DRUCKEN_KNOPF;   // "Drucken", 66 x 13
    StartBildPaar FRAGE_KNOPF;     // "?  Diff", 66 x 13
    StartBildPaar LEER_KNOPF;      // two parts without text, 45 x 13
    StartBildPaar XI_KNOPF;        // "X  I", 45 x 13
    StartBild SONNEN_SCHEIBE;      // 40 x 40, "S" in the background colour
    StartBild MOND_SCHEIBE;        // 40 x 40, "M" in the background colour
    StartBild ZEIGER_30;           // 2 x 50 blocks with a line of 30, 40, 50 pixels
    StartBild ZEIGER_40;
    StartBild ZEIGER_50;
    StartBild NAMENSSCHILD[5];         // 80 x 20: "Venus", "Merkur", "Mars", "Jupiter", "Saturn"
    StartBild PLANETEN_SCHEIBE;        // 14 x 14, radius 4
    StartBild KLEINE_SCHEIBE;          // 14 x 14, radius 3
    StartBildPaar ANIMATIONS_LEGENDE;  // "+  -  Warten  P  Quit", 187 x 15
    StartBild SCHEIBE_4;               // 14 x 14, radius 4
    StartBild RING_SCHEIBE;            // 60 x 60, disc with a ring of radius 25
    StartBild WINZIGE_SCHEIBE;         // 10 x 10, radius 3
    StartBild RINGPLANET;              // 151 x 100, disc with an elliptic ring
};

extern Startbilder STARTBILDER;

// Draws every image on the active (hidden) page and stores it; text
// justification must be centred both ways. Leaves the page cleared and the
// drawing colour at 15.
void STARTBILDER_ZEICHNEN();

// The program's credit line in colour 15 at (maxX - 260, 9), with the text
// justification in force; short enough for the ecliptic chart's panel
// (maxX - 325)..(maxX - 190) around it.
void KENNZEILE();
