#include <cstdio>

#include "config/zv4_ini.h"
#include "config/zv4_vorgaben.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "runtime/cp437.h"
#include "setup/ini_ziel.h"
#include "setup/setup.h"

namespace setup_prog {

namespace {

constexpr int kFehlerStatus = 1;
constexpr std::string_view kAnlegeFehler = "Fehler beim Anlegen der Datei ZV4.INI.     Programmabbruch.";

[[noreturn]] void anlege_fehler() {
    con::gotoxy(5, 10);
    con::write(kAnlegeFehler);
    con::gotoxy(1, 20);
    // The message stays until a key is pressed, so that a window does not
    // close over it.
    pc::set_close_status(kFehlerStatus);
    con::keyboard_flush();
    con::readkey();
    pc::exit(kFehlerStatus);
}

// Lines 15 to 20: five random numbers from a generator seeded from the
// clock, and the closing line.
// The seed of the filler numbers: the clock in hundredths of a second.
std::uint32_t uhr_saat() {
    const con::Time t = con::gettime();
    return static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths);
}

void schluss_zeilen() {
    for (const std::string& z : zv4ini::schluss_zeilen(uhr_saat())) FZIEL.zeile(z);
}

}  // namespace

void HAUPTPROGRAMM() {
    FZIEL.aufraeumen_bei_abbruch();
    bool ENDE = false;
    do {
        con::textcolor(15);
        con::textbackground(1);
        con::clrscr();
        con::writeln("Setup-Programm für ZENITHOVAR 4.0"_cp);
        con::writeln();
        if (!FZIEL.anlegen()) anlege_fehler();
        BEOBACHTUNGSORTE();
        WELCHER_DRUCKER();
        MONITOR();
        con::gotoxy(45, 25);
        con::write("Alles korrekt    J/N   ?     "_cp);
        unsigned char taste = 0;
        do taste = TASTE_LESEN();
        while (taste != 'J' && taste != 'N');
        ENDE = taste == 'J';
    } while (!ENDE);
    schluss_zeilen();
    if (!FZIEL.uebernehmen()) anlege_fehler();
    con::clrscr();
    pc::exit(0);
}

void VORGABEN_SCHREIBEN() {
    if (!FZIEL.anlegen()) {
        std::fprintf(stderr, "%s\n", std::string(kAnlegeFehler).c_str());
        pc::exit(kFehlerStatus);
    }
    for (const std::string& z : zv4ini::vorgabe_zeilen(uhr_saat())) FZIEL.zeile(z);
    if (!FZIEL.uebernehmen()) {
        std::fprintf(stderr, "%s\n", std::string(kAnlegeFehler).c_str());
        pc::exit(kFehlerStatus);
    }
    pc::exit(0);
}

}  // namespace setup_prog
