// The picture of the graphics screen as printer raster data: bit-image
// bands for 9-pin and 24-pin dot-matrix printers, raster rows for laser and
// ink-jet printers. Every pixel that is not colour 0 prints black.
#pragma once
#include <cstdint>

#include "platform/printer_port.h"
#include "runtime/real.h"

// How a dot-matrix print lays the screen on the paper.
struct NadelFormat {
    int pins;             // P: 24 or 8 pins a band
    real zeilen_faktor;   // b': dot columns per screen row
    int spalten;          // n: dot columns a band (at most 1440 or 1920)
    int q;                // screen pixels joined into one dot group
    int r;                // pins a dot group covers
    std::uint8_t maske1;  // the q highest bits
    std::uint8_t maske2;  // the r lowest bits
};

// The layout for horizontal enlargement a and vertical enlargement b on a
// 24-pin (nadel24) or 9-pin printer, with the graphics system's aspect
// ratio and the screen height max_y + 1.
NadelFormat NADEL_FORMAT(real a, real b, bool nadel24, int xasp, int yasp, int max_y);

// Prints the screen turned by 90 degrees, one band of screen columns a
// print line, the bottom screen row first. Sends ZEILENABSTAND first and
// NORMABSTAND, CR FF at the end, also after ESC (which stops after the
// current band). Stops at once when the printer channel fails.
void NADEL_RASTER(real a, real b, printer::Job& drucker);

// Prints the screen as raster rows at 75, 100, 150 or 300 dpi; rows are
// repeated so the picture keeps its proportions. Any key stops after the
// current row and stays waiting; the end sequence ESC "*rB" FF is still sent.
void HP_RASTER(int dpi, printer::Job& drucker);
