#include "output/klick_leser.h"

#include "input/eingabe.h"
#include "input/maus.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/real.h"
#include "shell/zustand.h"

std::int16_t CURSOR_X = 0;
std::int16_t CURSOR_Y = 0;

namespace {

constexpr unsigned char kZiffer = 1;        // key: the digit row - 8

// A region of a text screen, columns and rows inclusive.
struct TextFeld {
    std::string_view kontext;
    int zeile_von, zeile_bis, spalte_von, spalte_bis;
    unsigned char taste;
};

constexpr TextFeld kTextFelder[] = {
    {"Haupt", 9, 17, 5, 33, kZiffer},
    {"Haupt", 18, 18, 5, 33, 'M'},
    {"Haupt", 19, 19, 5, 33, 'A'},
    {"Haupt", 9, 9, 40, 75, 'S'},
    {"Haupt", 10, 10, 40, 75, 'J'},
    {"Haupt", 11, 11, 40, 75, 'E'},
    {"Haupt", 12, 12, 40, 75, 'K'},
    {"Haupt", 13, 13, 40, 75, 'P'},
    {"Haupt", 15, 15, 40, 75, 'F'},
    {"Haupt", 16, 16, 40, 75, 'N'},
    {"Haupt", 17, 17, 40, 75, 'Q'},
    {"Zeige", 23, 23, 21, 25, 'J'},
    {"Zeige", 23, 23, 27, 30, 'N'},
    {"Darst", 18, 18, 24, 26, 'R'},
    {"Darst", 18, 18, 28, 30, 'H'},
    {"Darst", 18, 18, 32, 34, 'E'},
    {"Darst", 18, 18, 36, 38, 'D'},
    {"Darst", 18, 18, 40, 42, 'S'},
    {"Darst", 18, 18, 44, 46, 'K'},
    {"Darst", 11, 11, 27, 56, 'R'},
    {"Darst", 12, 12, 27, 56, 'H'},
    {"Darst", 13, 13, 27, 56, 'E'},
    {"Darst", 14, 14, 27, 56, 'D'},
    {"Darst", 15, 15, 27, 56, 'S'},
    {"Darst", 16, 16, 27, 56, 'K'},
    {"Zeitr", 14, 14, 25, 28, 'V'},
    {"Zeitr", 14, 14, 30, 33, 'J'},
    {"InAus", 15, 15, 37, 39, 'I'},
    {"InAus", 15, 15, 41, 43, 'U'},
    {"Praez", 15, 15, 37, 39, 'J'},
    {"Praez", 15, 15, 41, 43, 'N'},
    {"Gross", 16, 16, 20, 22, 'S'},
    {"Gross", 16, 16, 24, 26, '5'},
    {"Gross", 16, 16, 28, 30, '6'},
    {"Gross", 16, 16, 32, 34, '7'},
    {"Plane", 18, 18, 3, 5, 'M'},
    {"Plane", 18, 18, 7, 9, 'K'},
    {"Plane", 18, 18, 11, 13, 'P'},
    {"Polar", 16, 16, 43, 45, 'A'},
    {"Polar", 16, 16, 47, 49, 'B'},
    {"Polar", 16, 16, 51, 53, 'C'},
    {"Objek", 9, 17, 31, 51, kZiffer},
    {"Objek", 18, 18, 31, 51, 'M'},
    {"Ende ", 13, 13, 48, 50, 'J'},
    {"Ende ", 13, 13, 52, 54, 'N'},
};

// A region of a graphics screen, all bounds exclusive. The x bounds are
// offsets from a reference: the screen middle m, the left edge, or the
// position j of the Jupiter screen's dividing line.
enum class Bezug { links, mitte, jupiter, rechts };

struct GrafikFeld {
    std::string_view kontext;
    int y_ueber, y_unter;
    Bezug bezug_von;
    int x_ueber;
    Bezug bezug_bis;
    int x_unter;
    unsigned char taste;
};

constexpr GrafikFeld kGrafikFelder[] = {
    {"Gross", 200, 230, Bezug::mitte, -120, Bezug::mitte, -96, 'K'},
    {"Gross", 200, 230, Bezug::mitte, -89, Bezug::mitte, -63, 'N'},
    {"Gross", 200, 230, Bezug::mitte, -57, Bezug::mitte, -20, 'G'},
    {"Gross", 200, 230, Bezug::mitte, -10, Bezug::mitte, 28, 'D'},
    {"Zeit-", 228, 245, Bezug::mitte, -95, Bezug::mitte, -70, 'A'},
    {"Zeit-", 228, 245, Bezug::mitte, -65, Bezug::mitte, -40, 'B'},
    {"Zeit-", 228, 245, Bezug::mitte, -45, Bezug::mitte, -5, 'C'},
    {"Zeit-", 228, 245, Bezug::mitte, 0, Bezug::mitte, 25, 'D'},
    {"Kalen", 316, 331, Bezug::links, 2, Bezug::links, 48, 'I'},
    {"Kalen", 331, 345, Bezug::links, 2, Bezug::links, 48, 'Q'},
    {"Kalen", 295, 315, Bezug::links, 2, Bezug::links, 48, key::ESC},
    {"Kalen", 1, 15, Bezug::links, 523, Bezug::rechts, -1, 'P'},
    {"Ju_Mo", 335, 345, Bezug::links, 342, Bezug::jupiter, 0, 'P'},
    {"Ju_Mo", 335, 345, Bezug::jupiter, 0, Bezug::rechts, 0, key::ESC},
};

int mitte(int max_x) { return round_even(max_x / 2.0L); }
int jupiter_linie(int max_x) { return round_even((max_x - 342) / 2.0L) + 342; }

int bezugswert(Bezug b, int max_x) {
    switch (b) {
        case Bezug::mitte: return mitte(max_x);
        case Bezug::jupiter: return jupiter_linie(max_x);
        case Bezug::rechts: return max_x;
        case Bezug::links: break;
    }
    return 0;
}

// Waits for a left click or a waiting key; a click's position goes to x, y.
// Every reading stores the reported position.
bool klick_abwarten(std::int16_t& x, std::int16_t& y) {
    for (;;) {
        if (MAUS_VORHANDEN) {
            MausFreigabe f = MAUS_LOSGELASSEN(0);
            x = static_cast<std::int16_t>(f.x);
            y = static_cast<std::int16_t>(f.y);
            if (IST_KLICK(f)) return true;
        }
        if (con::keypressed()) return false;
    }
}

// Ending keys of the graphics contexts besides ESC.
std::string_view endtasten(std::string_view kontext) {
    if (kontext == "Gross") return "DGKN";
    if (kontext == "Zeit-") return "ABCD";
    if (kontext == "Kalen") return "IPQ";
    if (kontext == "Ju_Mo") return "P";
    return {};
}

}  // namespace

unsigned char TEXT_KLICK_TASTE(std::string_view kontext, int spalte, int zeile) {
    for (const TextFeld& f : kTextFelder) {
        if (f.kontext != kontext || zeile < f.zeile_von || zeile > f.zeile_bis || spalte < f.spalte_von ||
            spalte > f.spalte_bis)
            continue;
        return f.taste == kZiffer ? static_cast<unsigned char>('0' + zeile - 8) : f.taste;
    }
    return 0;
}

// The regions are tested in order and a later hit wins ("C" overlaps "B").
unsigned char GRAFIK_KLICK_TASTE(std::string_view kontext, int x, int y, int max_x) {
    unsigned char taste = 0;
    for (const GrafikFeld& f : kGrafikFelder) {
        if (f.kontext != kontext || y <= f.y_ueber || y >= f.y_unter) continue;
        if (x > bezugswert(f.bezug_von, max_x) + f.x_ueber && x < bezugswert(f.bezug_bis, max_x) + f.x_unter)
            taste = f.taste;
    }
    return taste;
}

void TEXT_KLICK_LESER() {
    Zustand& z = ZUSTAND;
    MAUS_SETZEN(z.MAUS_X, z.MAUS_Y);
    MAUS_ZEIGEN();
    if (MAUS_VORHANDEN) {
        MausFreigabe f = MAUS_LOSGELASSEN(0);
        z.MAUS_X = static_cast<std::int16_t>(f.x);
        z.MAUS_Y = static_cast<std::int16_t>(f.y);
    }
    bool klick = false;
    unsigned char taste = key::NONE;
    while (!klick && taste == key::NONE) {
        klick = klick_abwarten(z.MAUS_X, z.MAUS_Y);
        if (!klick) taste = key::upcase(con::readkey());
    }
    const bool haupt = z.BILDSCHIRM_KONTEXT == "Haupt";
    unsigned char& ergebnis = haupt ? z.MENUE_TASTE : z.TASTE;
    if (haupt) ergebnis = ' ';
    if (klick) {
        const int spalte = round_even(z.MAUS_X / 8.0L + 1);
        const int zeile = round_even(z.MAUS_Y / 8.0L + 1);
        if (unsigned char k = TEXT_KLICK_TASTE(z.BILDSCHIRM_KONTEXT, spalte, zeile)) ergebnis = k;
    } else {
        ergebnis = taste;
    }
    MAUS_SETZEN(632, 192);
}

void GRAFIK_KLICK_LESER() {
    Zustand& z = ZUSTAND;
    const int max_x = gr::getmaxx();
    const std::string_view kontext = z.BILDSCHIRM_KONTEXT;
    MAUS_ZEIGEN();
    if (kontext == "Gross") MAUS_SETZEN(mitte(max_x), 215);
    if (kontext == "Kalen") MAUS_SETZEN(15, 325);
    if (kontext == "Ju_Mo") MAUS_SETZEN(jupiter_linie(max_x), 332);
    z.TASTE = ' ';
    con::keyboard_flush();
    const std::string_view ende = endtasten(kontext);
    do {
        MAUS_ZEIGEN();
        z.TASTE = ' ';
        if (klick_abwarten(CURSOR_X, CURSOR_Y)) {
            if (unsigned char k = GRAFIK_KLICK_TASTE(kontext, CURSOR_X, CURSOR_Y, max_x)) z.TASTE = k;
        } else {
            z.TASTE = key::upcase(con::readkey());
        }
        // Page up and down arrive as 0 and the scan codes of "I" and "Q".
        if (kontext == "Kalen" && z.TASTE == 0) z.TASTE = con::readkey();
    } while (z.TASTE != key::ESC && ende.find(static_cast<char>(z.TASTE)) == std::string_view::npos);
    MAUS_VERSTECKEN();
}

void MAUS_NACH_START_PRUEFEN() {
    if (!MAUS_VORHANDEN) return;
    bool vorhanden = false;
    std::int16_t tasten = 0;
    MAUS_PRUEFEN(false, vorhanden, tasten);
}
