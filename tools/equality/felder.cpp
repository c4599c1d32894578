// Every printed field of the data sheets and of the date panel at the top of
// each: for seeded random moments (years -4713 to 30000, every month, day
// and minute) and sites (any latitude, longitude and zone the input screen
// takes), the sheets of the Sun, the planets, the Moon and a star of the
// list are drawn in-process as the main menu opens them, each answered with
// "n". One line per sheet: the moment's number, the sheet's menu key and a
// hash of its 80 x 25 characters and attributes; --zeigen prints the
// moment's sheets as text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "datum.h"
#include "input/eingabe.h"
#include "input/eingabe_zeitpunkt.h"
#include "optionen.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "shell/hauptmenue.h"
#include "state/zustand.h"
#include "views/sheets/stern_tabelle.h"
#include "views/sheets/sternblatt.h"

namespace {

// The moment and site of number i, into ZUSTAND as the input screen leaves it.
void moment_setzen(std::uint64_t seed, long i) {
    gleichheit::Zufall r(seed, i);
    Zustand& z = ZUSTAND;
    z = Zustand{};
    z.MONITOR_ART = "Color";
    z.HINTERGRUND = 1;
    gleichheit::datum_setzen(r, -4713, 30000);
    gleichheit::uhrzeit_und_ort_setzen(r);
    z.STERN_NR = static_cast<std::int16_t>(r.ganz(1, 50));
    ZEITEN_BERECHNEN();
}

// What the main menu does before it takes a key, then the view of the key.
void menue_ansicht(unsigned char taste) {
    Zustand& z = ZUSTAND;
    if (!z.POSITIONEN_GUELTIG) POSITIONEN_BERECHNEN();
    z.SONNEN_REKTASZENSION = z.REKTASZENSION[1];
    z.SONNEN_DEKLINATION = z.DEKLINATION[1];
    DATUM_AUS_TAGESNUMMER();
    z.OBJEKT_NR = -1;
    kbd::flush();
    kbd::push('n');
    ANSICHT_STARTEN(taste, MENUE_ANSICHTEN);
}

// A star of the list, opened as the list opens it.
void sternblatt(unsigned char) {
    Zustand& z = ZUSTAND;
    const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(z.STERN_NR)];
    z.OBJ_REKTASZENSION = STERN_KOORDINATE(s.rektaszension);
    z.OBJ_DEKLINATION = STERN_KOORDINATE(s.deklination);
    z.OBJEKT_NR = 11;
    kbd::flush();
    kbd::push('n');
    STERNBLATT();
}

// FNV-1a over the characters and attributes of the text screen.
std::uint64_t bildschirm_hash() {
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& zeile : pc::display().text)
        for (const pc::Cell& c : zeile)
            for (std::uint8_t b : {c.ch, c.attr}) h = (h ^ b) * 1099511628211ull;
    return h;
}

void bildschirm_zeigen() {
    for (const auto& zeile : pc::display().text) {
        std::string text;
        for (const pc::Cell& c : zeile) text += static_cast<char>(c.ch);
        std::printf("|%s|\n", cp437::to_utf8(text).c_str());
    }
}

struct Blatt {
    unsigned char taste;
    void (*oeffnen)(unsigned char);
};
constexpr Blatt kBlaetter[] = {{'1', menue_ansicht}, {'2', menue_ansicht}, {'3', menue_ansicht}, {'4', menue_ansicht},
                               {'5', menue_ansicht}, {'6', menue_ansicht}, {'7', menue_ansicht}, {'8', menue_ansicht},
                               {'9', menue_ansicht}, {'M', menue_ansicht}, {'A', sternblatt}};

void moment_laufen(std::uint64_t seed, long i, bool zeigen) {
    moment_setzen(seed, i);
    if (zeigen)
        std::printf("moment %ld: %d-%d-%d %.2Lf zone %.0Lf, site %.2Lf %.2Lf\n", i, ZUSTAND.JAHR, ZUSTAND.MONAT,
                    ZUSTAND.TAG, ZUSTAND.ZEIT, ZUSTAND.ZONEN_DIFFERENZ, ZUSTAND.BREITE, ZUSTAND.LAENGE);
    for (const Blatt& b : kBlaetter) {
        pc::set_text_mode();
        b.oeffnen(b.taste);
        if (zeigen) {
            std::printf("sheet %c\n", b.taste);
            bildschirm_zeigen();
        } else {
            std::printf("%ld %c %016llx\n", i, b.taste, static_cast<unsigned long long>(bildschirm_hash()));
        }
    }
}

}  // namespace

int felder(int argc, char** argv) {
    const gleichheit::Optionen o = gleichheit::optionen_lesen(argc, argv);
    pc::reset_machine();
    RAHMEN_ZEILEN();
    if (o.zeigen >= 0) {
        moment_laufen(o.seed, o.zeigen, true);
        return 0;
    }
    const long anzahl = o.anzahl < 0 ? 200000 : o.anzahl;
    for (long i = o.von; i < o.von + anzahl; ++i) moment_laufen(o.seed, i, false);
    std::fprintf(stderr, "felder: moments %ld..%ld, %ld sheets\n", o.von, o.von + anzahl - 1,
                 anzahl * static_cast<long>(std::size(kBlaetter)));
    return 0;
}
