// The installation file ZV4.INI, shared by zv (reader) and setup (writer).
// A DOS text file in code page 437; the meaning of a line is its number.
// Lines 1-8: two personal sites (name, longitude, latitude, zone), lines
// 9-12: printer command strings, 13: printer type, 14: display, 15-19:
// random filler numbers, 20: a closing line. The reader uses lines 1-14.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/real.h"

namespace zv4ini {

// The name of the file as setup creates it; zv finds it in any case.
constexpr std::string_view kDateiName = "ZV4.INI";

// Lines 1 to 14 as stored by the reader, cut to their maximum lengths.
struct Konfiguration {
    std::string ORTS_NAME[3];  // index 1 and 2, max 11
    std::string ORTS_LAENGE[3];
    std::string ORTS_BREITE[3];
    std::string ORTS_ZONE[3];
    std::string DRUCKGRAFIK;    // max 3
    std::string ZEILENABSTAND;  // max 3
    std::string NORMABSTAND;    // max 3
    std::string PRINTERRESET;   // max 3
    std::string DRUCKER_ART;    // max 7
    std::string MONITOR_ART;    // max 5
};

// The lines the reader uses, and the longest of their maximum lengths.
constexpr std::size_t kGelesenZeilen = 14;
constexpr std::size_t kZeilenLaenge = 11;

// Takes lines 1 to 14 of the file. Each line is cut to its maximum length;
// missing lines read as empty. Returns false (defective) as soon as a
// longitude (lines 2, 6) is not a real number in -180..180, a latitude
// (lines 3, 7) not one in -90..90 or a zone (lines 4, 8) not an integer in
// -12..12: setup writes nothing else.
bool lesen(const std::vector<std::string>& zeilen, Konfiguration& out);

// Lines 9 to 13 for a printer key 0..9 of setup: the four printer command
// strings and the printer type (4 to 7 are 24-pin printers that share the
// commands of 3).
std::array<std::string, 5> drucker_zeilen(int taste);

// Lines as setup writes them (without the line end).
std::string name_zeile(std::string_view name);  // padded/cut to 11
std::string laengen_zeile(real laenge);         // width 7, 2 decimals
std::string breiten_zeile(real breite);         // width 6, 2 decimals
std::string zonen_zeile(int zone);              // width 3
std::string fuell_zeile(int zahl);              // width 6
extern const std::string_view kSchlussZeile;    // line 20

constexpr std::string_view kZeilenEnde = "\r\n";

}  // namespace zv4ini
