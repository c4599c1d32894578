#include "views/sheets/sperrschrift.h"

std::string SPERRSCHRIFT;

namespace {

// Capital of a code page 437 character: a..z and the three umlauts.
char gross(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0x84: return static_cast<char>(0x8E);  // ä
        case 0x94: return static_cast<char>(0x99);  // ö
        case 0x81: return static_cast<char>(0x9A);  // ü
        default: return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

}  // namespace

void SPERRSCHRIFT_BILDEN() {
    std::string gesperrt = " ";
    for (char c : SPERRSCHRIFT) {
        gesperrt += gross(c);
        gesperrt += ' ';
    }
    if (gesperrt.size() > 40) gesperrt.resize(40);
    SPERRSCHRIFT = gesperrt;
}
