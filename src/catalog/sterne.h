// The star catalogue STERNE.DAT in memory: an anchor record named by the
// header line, then one record per star in file order (brightest first;
// the constellation figures in the first 450 records). The records lie in
// one array in list order, so STERN_KATALOG[k] is record k (0 = anchor)
// and NAECHSTER leads from each record to the next, null after the last.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/zeilen.h"

struct STERN {
    std::string NAME;            // max 9, blanks included
    std::int16_t REKT_HHMM = 0;  // right ascension hhmm
    std::int16_t DEKL_GGMM = 0;  // declination +-ddmm
    std::int16_t REKT_CRAD = 0;  // right ascension, hundredths of a radian
    std::int16_t BILD_X = 0;     // where the star was last drawn; 0 = not drawn
    std::int16_t BILD_Y = 0;
    std::int16_t AZIMUT10 = 0;  // tenths of a degree from north through east
    std::int16_t HOEHE10 = 0;   // tenths of a degree
    std::int8_t SIN_DEKL = 0;   // 100 sin(declination)
    std::int8_t COS_DEKL = 0;   // 100 cos(declination)
    std::int8_t HELL_CODE = 0;  // symbol by brightness; odd below 50: joined to the next
    STERN* NAECHSTER = nullptr;
};

// The anchor record; nullptr before the catalogue is loaded.
extern STERN* STERN_KATALOG;

// Star lines read from the file, and how many of them become records.
constexpr int kSternZeilen = 6370;
constexpr int kSternSaetze = 6369;
// Characters of a line that are read.
constexpr std::size_t kZeilenPuffer = 40;

// Records below this number (in list order, 1 = the first star) may start a
// figure line.
constexpr int kFigurenSaetze = 500;

// Record number nummer (1-based) is joined to the next record by a figure
// line: it lies below kFigurenSaetze and its code is odd and below 50.
bool verbindet_figur(const STERN& stern, int nummer);

namespace sterne {

// Outcome of parsing the file's bytes.
struct Lesefehler {
    int nummer = 0;     // counter shown on the error screen
    std::string name;   // name of the last record in the list
    std::string daten;  // the faulty line, at most 40 characters
};

// Parses the lines of a file (40 characters of each are read): records[0]
// is the anchor, then up to 6369 stars with NAECHSTER linked. Returns false with the error filled in when one of
// the 6370 star lines is faulty (a missing line reads as empty).
bool lesen(const std::vector<std::string>& zeilen, std::vector<STERN>& records, Lesefehler& fehler);

// The lines of the catalogue file pfad that lesen reads (the header and the
// star lines, each cut to what is read); nicht_offen when pfad is not a
// readable regular file.
konfig::Lesen zeilen_lesen(const std::string& pfad, std::vector<std::string>& zeilen);

// One numeric field: leading blanks, an optional sign, digits to its end.
// The value keeps the low 16 bits. False when the field is invalid.
bool feld(std::string_view text, std::int16_t& wert);

enum class Laden { gelesen, fehlt, fehlerhaft };
// Loads sterne.dat of the current directory (any case) into STERN_KATALOG:
// fehlt when it is not a readable regular file, fehlerhaft with fehler
// filled in when a star line is faulty. Throws std::ios_base::failure when
// reading fails.
Laden laden(Lesefehler& fehler);

}  // namespace sterne
