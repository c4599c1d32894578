#include "config/zv4_ini.h"
#include "config/zv4_vorgaben.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "setup/ini_ziel.h"
#include "setup/setup.h"

namespace setup_prog {

namespace {

// The name of a site: a line of at most 11 characters, the default when empty.
std::string orts_name(std::string_view vorgabe) {
    std::string name = con::readln(11);
    if (name.empty()) name = vorgabe;
    return zv4ini::name_zeile(name);
}

// One number question at the cursor: asks the box until its value lies
// from kleinster to groesster, then writes the file line and breaks the line.
template <typename Box, typename Zeile>
void zahl_frage(std::string_view frage, std::string_view vorgabe, std::string_view kasten, Box box, real kleinster,
                real groesster, Zeile zeile) {
    con::write(frage);
    // An out-of-range value asks the same box again, in the same place.
    const int x = con::wherex(), y = con::wherey();
    real wert = 0;
    do {
        con::gotoxy(x, y);
        UEBERGABE_ZAHL_STRING = vorgabe;
        EINGABE_KASTEN = kasten;
        wert = box();
    } while (wert < kleinster || wert > groesster);
    FZIEL.zeile(zeile(wert));
    con::writeln();
}

real reale_zahl() {
    TEST_AUF_REAL();
    return REAL_ZAHL;
}

real ganze_zahl() {
    TEST_AUF_INTEGER();
    return INTEGER_ZAHL;
}

// Longitude, latitude and zone difference of one site, from the cursor on;
// each value goes to the file as soon as it is accepted.
void koordinaten(const zv4ini::OrtsVorgabe& v) {
    constexpr std::string_view kReal = "  [       ]   ";
    zahl_frage("             Orts-Koordinaten      Laenge (E = negativ)   :   "_cp, v.laenge, kReal, reale_zahl, -180,
               180, zv4ini::laengen_zeile);
    zahl_frage("                                   Breite (S = negativ)   :   "_cp, v.breite, kReal, reale_zahl, -90,
               90, zv4ini::breiten_zeile);
    zahl_frage("                                   Zeit-Differenz zu UTC  :   "_cp, v.zone, "  [  ]   ", ganze_zahl,
               v.kleinste_zone, 12, [](real zone) { return zv4ini::zonen_zeile(static_cast<int>(zone)); });
}

void zeilen_leeren(int von, int bis) {
    for (int zeile = von; zeile <= bis; ++zeile) {
        con::gotoxy(1, zeile);
        con::clreol();
    }
}

}  // namespace

void BEOBACHTUNGSORTE() {
    con::writeln(" Es besteht die Möglichkeit, zwei Beobachtungsorte frei einzugeben."_cp);
    con::writeln(" Sollten Sie dies im Moment nicht wünschen (z.B. weil Sie die Koordinaten "_cp);
    con::writeln(" Ihres Wohnortes nicht kennen..), so betätigen Sie einfach die Eingabetaste."_cp);
    con::writeln(" Es werden dann Münster (Westfalen) und San Lucia (Karibik) übernommen."_cp);
    con::writeln();

    const zv4ini::OrtsVorgabe &ort1 = zv4ini::kOrtsVorgaben[0], &ort2 = zv4ini::kOrtsVorgaben[1];
    con::write("         1.  Orts-Name (max. 11 Buchstaben) :   "_cp);
    std::string name = orts_name(ort1.name);
    con::gotoxy(48, 8);
    con::write(name);
    con::clreol();
    zeilen_leeren(9, 11);
    FZIEL.zeile(name);
    con::gotoxy(1, 9);
    koordinaten(ort1);

    con::write("         2.  Orts-Name (max. 11 Buchstaben) :   "_cp);
    name = orts_name(ort2.name);
    con::gotoxy(48, 12);
    con::write(name);
    con::clreol();
    zeilen_leeren(13, 15);
    con::gotoxy(1, 13);
    FZIEL.zeile(name);
    koordinaten(ort2);
}

void WELCHER_DRUCKER() {
    con::writeln();
    con::writeln("  Drucker - Auswahl :"_cp);
    con::writeln("  1 = EPSON 9-Nadel        2 = IBM 9-Nadel          3 = EPSON 24-Nadel"_cp);
    con::writeln("  4 = OKI 24-Nadel         5 = IBM 24-Nadel AGM     6 = NEC 24-Nadel"_cp);
    con::writeln("  7 = Pansonic 24-Nadel    8 = HP - Laser           9 = HP - DeskJet "_cp);
    const std::string_view kein = "  0 = Kein Drucker"_cp;
    con::write(std::string(kein) + UNISTR(73 - static_cast<int>(kein.size()), ' '));
    unsigned char taste = 0;
    do taste = TASTE_LESEN();
    while (taste < '0' || taste > '9');
    con::write(static_cast<char>(taste));
    con::writeln();
    con::writeln();
    for (const std::string& z : zv4ini::drucker_zeilen(taste - '0')) FZIEL.zeile(z);
}

void MONITOR() {
    con::gotoxy(2, 23);
    con::write("Darstellung in Farbe oder Monochrom  F/M ? "_cp);
    con::gotoxy(74, 23);
    unsigned char taste = 0;
    do taste = TASTE_LESEN();
    while (taste != 'F' && taste != 'M');
    con::write(static_cast<char>(taste));
    FZIEL.zeile(taste == 'F' ? "Color" : "Mono ");
}

}  // namespace setup_prog
