// Picture files of the graphics screen: version-5 PCX, 16 colours in four
// bit planes, run-length encoded, named day_month_counter.PCX.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The EGA palette register values of the file's colour map: the default
// palette, whatever the display shows at the moment.
inline constexpr std::array<std::uint8_t, 16> PCX_PALETTE = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                             0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// Byte offset of plane `ebene` (0 blue, 1 green, 2 red, 3 intensity) of the
// shown graphics page: 80 bytes a row, leftmost pixel in the highest bit.
std::uint8_t EGA_EBENE_LESEN(std::int32_t offset, std::uint8_t ebene);

// The 128-byte file header for the rectangle (xmin, ymin)-(xmax, ymax).
std::array<std::uint8_t, 128> PCX_KOPF(int xmin, int ymin, int xmax, int ymax);

// Appends the run-length code of pixel row y, bytes xmin div 8 to
// xmax div 8 of the four planes one after the other, to `code`.
void PCX_ZEILE(int y, int xmin, int xmax, std::string& code);

// Writes the rectangle of the shown page under the first free name made
// from `name` (12 characters, the counter in characters 7 and 8, "01" to
// "99"; a name is taken when a picture of its stem is there, .PCX or .png,
// whatever the case) in the picture folder. Returns the counter used, or an empty string when all names
// are taken or the file cannot be written (a partial file is removed).
std::string PCX_SCHREIBEN(int xmin, int ymin, int xmax, int ymax, std::string name);

// The first name of a day's pattern: day and month with two digits each,
// then counter 01 ("07_03_01.PCX" on 7 March).
std::string PCX_DATEINAME(int tag, int monat);
