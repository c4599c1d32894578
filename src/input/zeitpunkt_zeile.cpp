/*
 * Builds the two header lines for moment and site from ZUSTAND and writes them. The two text
 * functions only read the state and can be called without touching the screen; ZEITPUNKT_ZEILE
 * does the output.
 */
#include "input/zeitpunkt_zeile.h"

#include <cmath>

#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "state/zustand.h"

namespace {

std::string rechtsbuendig(const std::string& text, std::size_t breite) {
    // A text that already fills the width is returned whole, never cut.
    return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
}

}  // namespace

std::string ZEITPUNKT_TEXT() {
    const Zustand& z = ZUSTAND;
    return std::string("Berechnungs-Zeitpunkt :   ") + fmt_int(z.TAG, 3) + "." + fmt_int(z.MONAT, 3) + "." +
           fmt_int(z.JAHR_ANZEIGE, 6) + "   " + fmt_real(z.ZEIT, 7, 2) + " Uhr  " + fmt_real(z.WELTZEIT_ANZEIGE, 7, 2) +
           " h (UTC)";
}

std::string ORT_TEXT() {
    const Zustand& z = ZUSTAND;
    const std::string breite =
        fmt_real(std::fabs(z.BREITE), 7, 2) + std::string(z.BREITE < 0 ? "°  Süd"_cp : "°  Nord"_cp);
    const std::string laenge =
        fmt_real(std::fabs(z.LAENGE), 7, 2) + std::string(z.LAENGE < 0 ? "°  Ost"_cp : "°  West"_cp);
    return std::string("Beobachtungs - Ort    : ") + rechtsbuendig(breite, 15) + rechtsbuendig(laenge, 16) + "     " +
           z.ORT_NAME;
}

void ZEITPUNKT_ZEILE() {
    ZUSTAND.TEXTFARBE = 15;
    con::textcolor(15);
    con::gotoxy(5, 22);
    con::write(ZEITPUNKT_TEXT());
    con::gotoxy(5, 23);
    con::write(ORT_TEXT());
    ZUSTAND.TEXTFARBE = 14;
    con::textcolor(14);
}
