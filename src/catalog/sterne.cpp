/*
 * Turns the star file into a linked array of STERN records and tells which stars start a figure
 * line. laden finds the file, has its lines read and passes them to lesen, which cuts each line
 * into fixed columns and converts the numbers with feld. One faulty star line rejects the
 * catalogue; STERN_KATALOG is set only after all star lines have passed.
 */
#include "catalog/sterne.h"

#include <ios>

#include "files/datei_suche.h"
#include "files/zeilen.h"

STERN* STERN_KATALOG = nullptr;

// Code 17 at number 499 joins; code 18 is even, 51 is too high, and number 500 is past the limit.
bool verbindet_figur(const STERN& stern, int nummer) {
    return nummer < kFigurenSaetze && stern.HELL_CODE < 50 && (stern.HELL_CODE & 1) != 0;
}

namespace sterne {

namespace {

// Columns (from 1) and widths of the numeric fields of a star line.
struct Spalten {
    std::size_t erste, breite;
};
constexpr Spalten kRektHhmm{10, 4}, kDeklGgmm{14, 5}, kHellCode{19, 3}, kSinDekl{22, 3}, kCosDekl{25, 3},
    kRektCrad{28, 3};

// Pascal's copy(s, erste, breite): what of the field the line holds.
std::string_view spalten(std::string_view zeile, Spalten s) {
    // substr throws when its start lies past the end of the line; a short line gives an empty
    // field instead, which feld refuses.
    if (zeile.size() < s.erste) return {};
    return zeile.substr(s.erste - 1, s.breite);
}

bool feld8(std::string_view zeile, Spalten s, std::int8_t& wert) {
    std::int16_t w = 0;
    if (!feld(spalten(zeile, s), w)) return false;
    // Keeps the low eight bits, so 200 is stored as -56.
    wert = static_cast<std::int8_t>(static_cast<std::uint8_t>(w & 0xFF));
    return true;
}

bool stern_zeile(std::string_view zeile, STERN& s) {
    s.NAME = std::string(zeile.substr(0, 9));
    // The first bad field ends the chain and leaves s half filled; lesen then drops it.
    return feld(spalten(zeile, kRektHhmm), s.REKT_HHMM) && feld(spalten(zeile, kDeklGgmm), s.DEKL_GGMM) &&
           feld8(zeile, kHellCode, s.HELL_CODE) && feld8(zeile, kSinDekl, s.SIN_DEKL) &&
           feld8(zeile, kCosDekl, s.COS_DEKL) && feld(spalten(zeile, kRektCrad), s.REKT_CRAD);
}

}  // namespace

bool feld(std::string_view text, std::int16_t& wert) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    if (i == text.size()) return false;
    std::uint32_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = (v * 10 + static_cast<std::uint32_t>(text[i] - '0')) & 0xFFFF;
    }
    // Two's complement in 16 bits: for -330, 65536 - 330 = 65206, which reads as -330 once signed.
    // The mask brings -0 back to 0.
    if (negativ) v = (0x10000 - v) & 0xFFFF;
    wert = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return true;
}

bool lesen(const std::vector<std::string>& z, std::vector<STERN>& records, Lesefehler& fehler) {
    auto zeile = [&](std::size_t nummer) {
        return nummer <= z.size() ? std::string_view(z[nummer - 1]).substr(0, kZeilenPuffer) : std::string_view();
    };
    records.clear();
    records.reserve(1 + kSternSaetze);
    STERN anker;
    anker.NAME = std::string(zeile(1).substr(0, 9));
    records.push_back(anker);
    for (int n = 1; n <= kSternZeilen; ++n) {
        STERN s;
        const std::string_view text = zeile(static_cast<std::size_t>(n) + 1);
        if (!stern_zeile(text, s)) {
            fehler.nummer = n == 1 ? 1 : static_cast<int>(records.size()) - 1;
            fehler.name = records.back().NAME;
            fehler.daten = std::string(text);
            return false;
        }
        // The last star line is checked like the others but makes no record.
        if (n <= kSternSaetze) records.push_back(s);
    }
    // Linked only after the last push_back, when the addresses are final. The pointers lead into
    // this array, so a copy of the vector would still point into the old one.
    for (std::size_t k = 0; k + 1 < records.size(); ++k) records[k].NAECHSTER = &records[k + 1];
    return true;
}

konfig::Lesen zeilen_lesen(const std::string& pfad, std::vector<std::string>& zeilen) {
    return konfig::datei_zeilen(pfad, 1 + kSternZeilen, kZeilenPuffer, zeilen);
}

Laden laden(Lesefehler& fehler) {
    const std::string pfad = konfig::datei_finden("sterne.dat");
    std::vector<std::string> zeilen;
    switch (pfad.empty() ? konfig::Lesen::nicht_offen : zeilen_lesen(pfad, zeilen)) {
        case konfig::Lesen::nicht_offen: return Laden::fehlt;
        case konfig::Lesen::lesefehler: throw std::ios_base::failure("STERNE.DAT");
        case konfig::Lesen::gelesen: break;
    }
    // The records live until the program ends.
    static std::vector<STERN> katalog;
    if (!lesen(zeilen, katalog, fehler)) return Laden::fehlerhaft;
    STERN_KATALOG = katalog.data();
    return Laden::gelesen;
}

}  // namespace sterne
