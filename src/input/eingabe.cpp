#include "input/eingabe.h"

#include <algorithm>
#include <string_view>

#include "input/maus.h"
#include "input/orts_auswahl.h"
#include "platform/console.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"

namespace {

constexpr std::int16_t kKeineZeile = 123;  // INTEGER_ZAHL before the list click reader
constexpr std::size_t kZahlLaenge = 10;    // EINGABE_ZAHL holds at most 10 characters

enum class Art { ganzzahl, reell };

// The first key of a box: with a mouse a left click is RETURN (in list mode
// a click on a row answers the box with the row's number); else a key.
unsigned char erste_taste(Art art) {
    Zustand& z = ZUSTAND;
    if (!z.MAUS_DA) return art == Art::reell ? key::upcase(con::readkey()) : con::readkey();
    if (art == Art::ganzzahl && z.LISTEN_MODUS) {
        z.INTEGER_ZAHL = kKeineZeile;
        ORTSLISTE_KLICK();
        if (z.INTEGER_ZAHL != kKeineZeile) {
            z.EINGABE_ZAHL = fmt_int(z.INTEGER_ZAHL);
            return key::RETURN;
        }
        return con::readkey();
    }
    TASTE_ODER_KLICK();
    if (z.TASTE == key::RETURN) return key::RETURN;
    return con::readkey();
}

// The text of the box, without its frame.
void feld_schreiben(int x, int y, std::size_t breite) {
    const std::string& text = ZUSTAND.EINGABE_ZAHL;
    con::gotoxy(x, y);
    con::write(text);
    con::write(UNISTR(static_cast<int>(breite) - static_cast<int>(text.size()), ' '));
}

bool erlaubt(unsigned char taste, Art art) {
    return (taste >= '0' && taste <= '9') || taste == '-' || (art == Art::reell && taste == '.');
}

// Edits ZUSTAND.EINGABE_ZAHL until RETURN.
void editieren(int x, int y, std::size_t breite, Art art) {
    Zustand& z = ZUSTAND;
    z.EINGABE_ZAHL = z.UEBERGABE_ZAHL_STRING.substr(0, kZahlLaenge);
    // A default wider than the field loses the characters after the field
    // (at most four).
    if (z.EINGABE_ZAHL.size() > breite) z.EINGABE_ZAHL.erase(breite, 4);
    bool erste = true;
    unsigned char taste = 0;
    do {
        feld_schreiben(x, y, breite);
        taste = erste ? erste_taste(art) : con::readkey();
        if (erste && taste != key::RETURN) z.EINGABE_ZAHL.clear();
        erste = false;
        if (z.EINGABE_ZAHL.size() < breite) {
            if (art == Art::reell && taste == ',') taste = '.';
            if (erlaubt(taste, art))
                z.EINGABE_ZAHL += static_cast<char>(taste);
            else if (taste != key::RETURN)
                FEHLER_KLICK();
        }
        if (taste == key::BACKSPACE && !z.EINGABE_ZAHL.empty()) z.EINGABE_ZAHL.pop_back();
    } while (taste != key::RETURN);
    feld_schreiben(x, y, breite);
}

// Draws the box, edits and converts; asks again from the default while
// the text does not convert.
void eingabe(Art art) {
    Zustand& z = ZUSTAND;
    const int x = con::wherex();
    const int y = con::wherey();
    const std::size_t breite = z.EINGABE_KASTEN.size() >= 7 ? z.EINGABE_KASTEN.size() - 7 : 0;
    do {
        con::textcolor(12 + con::BLINK);
        TEXT_AN(x - 3, y, z.EINGABE_KASTEN);
        con::textcolor(12);
        editieren(x, y, breite, art);
        if (art == Art::ganzzahl) {
            z.ERROR = static_cast<std::int16_t>(val_int(z.EINGABE_ZAHL, z.INTEGER_ZAHL));
        } else {
            z.ERROR = static_cast<std::int16_t>(val_real(z.EINGABE_ZAHL, z.REAL_ZAHL));
            if (z.ERROR == 0 && z.REAL_ZAHL == 0) z.REAL_ZAHL = 0.000001L;
        }
    } while (z.ERROR != 0);
    con::textcolor(z.TEXTFARBE);
    TEXT_AN(x - 3, y, z.EINGABE_KASTEN);
    TEXT_AN(x, y, z.EINGABE_ZAHL);
}

}  // namespace

void GANZZAHL_EINGABE() {
    eingabe(Art::ganzzahl);
    ZUSTAND.LISTEN_MODUS = false;
}

void REAL_EINGABE() { eingabe(Art::reell); }

std::string UNISTR(int n, char c) {
    if (n <= 0) return {};
    return std::string(static_cast<std::size_t>(std::min(n, 90)), c);
}

void SCHATTEN(int zurueck_farbe) {
    con::textcolor(0);
    con::write("\xDB\xDB");
    con::textcolor(zurueck_farbe);
}

void MONATS_TAGE_BESTIMMEN() {
    static constexpr std::int16_t kTage[14] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 29};
    Zustand& z = ZUSTAND;
    const int jahr = z.JAHR;
    int index = z.MONAT >= 1 && z.MONAT <= 12 ? z.MONAT : 0;
    if (index == 2) {
        bool schaltjahr;
        if (jahr < 0)
            schaltjahr = (jahr + 1) % 4 == 0;
        else if (jahr < 1582)
            schaltjahr = jahr % 4 == 0;
        else
            schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
        if (schaltjahr) index = 13;
    }
    z.MONATS_TAGE = kTage[index];
}

bool MINUTEN_GUELTIG(real wert) {
    // A typed ".60" converts to a value a few units of the last place on
    // either side of 0.6; the boxes hold at most four decimals, so a margin
    // far below them tells the two apart.
    constexpr real kRand = 1e-9L;
    return std::fabs(frac(wert)) < 0.6L - kRand;
}
