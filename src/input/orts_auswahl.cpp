/*
 * Lets the user choose an observation site from two list pages or type in own coordinates.
 * ORTS_AUSWAHL fills the personal rows, draws page one and asks for a number: 99 leads to seite_2,
 * 0 to ORTS_EINGABE, and another number to zeile_nehmen, which copies the row into ZUSTAND.
 * ORTSLISTE_KLICK delivers the same numbers from the mouse, with ORTSLISTE_NUMMER translating a
 * screen cell according to BILDSCHIRM_KONTEXT. The list positions in that translation must
 * therefore agree with where the rows are drawn.
 */
#include "input/orts_auswahl.h"

#include "input/eingabe.h"
#include "input/listen_seite.h"
#include "input/maus.h"
#include "input/ort_fragen.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

namespace {

constexpr int kOhneErgebnis = -1;

// One list row: number, name, latitude and longitude texts.
std::string zeilen_text(int n) {
    const OrtsZeile& o = ORTS_TABELLE[static_cast<std::size_t>(n)];
    // All three forms are five characters wide, so the names stay aligned: 7 gives "07   ", 12
    // gives "12...", 30 gives "30   ".
    std::string nummer = n < 10 ? "0" + fmt_int(n) + "   " : n <= 25 ? fmt_int(n) + "..." : fmt_int(n) + "   ";
    return nummer + o.name + "  " + o.breite + "   " + o.laenge;
}

void fusszeile_und_koepfe() {
    con::textcolor(7);
    TEXT_AN(2, 25, "Bei Auswahl aus der Liste alle Angaben in ");
    con::textcolor(15);
    con::write("Zonenzeit ! ");
    ZUSTAND.TEXTFARBE = 7;
    con::textcolor(7);
    con::write("( nicht Sommerzeit o.ä.)"_cp);
    TEXT_AN(4, 7, "Nr   Ort          Breite     Länge"_cp);
    TEXT_AN(43, 7, "Nr   Ort          Breite    Länge"_cp);
}

// A text of the list as a number; leading blanks and a "+" are allowed.
void uebernehmen(const std::string& text, real& wert) {
    real x = 0;
    // A text that does not convert leaves wert at its previous value.
    if (val_real(text, x) == 0) wert = x;
}

// n is used directly as the table index, so it has to be a row number of the list; 0 is branched
// off beforehand in nummer_nehmen.
void zeile_nehmen(int n) {
    Zustand& z = ZUSTAND;
    const OrtsZeile& o = ORTS_TABELLE[static_cast<std::size_t>(n)];
    uebernehmen(o.zone, z.ZONEN_DIFFERENZ);
    uebernehmen(o.breite, z.BREITE);
    uebernehmen(o.laenge, z.LAENGE);
    z.ORT_NAME = o.name;
}

void nummer_nehmen(int n) {
    if (n == 0)
        ORTS_EINGABE();
    else
        zeile_nehmen(n);
}

void seite_2() {
    LISTEN_RAHMEN();
    fusszeile_und_koepfe();
    ZUSTAND.TEXTFARBE = 14;
    con::textcolor(14);
    LISTEN_ZEILEN(26, 48, 15, 4, zeilen_text);
    nummer_nehmen(LISTEN_SEITE_2_FRAGE("10", 48));
}

// A row of the own-coordinates box. The shadow falls one row down and two
// columns right, so every row but the top one has it after its frame.
void kasten_zeile(int zeile, std::string_view links, const std::string& mitte, std::string_view rechts) {
    con::gotoxy(7, zeile);
    con::write(links);
    con::write(mitte);
    con::write(rechts);
    if (zeile > 9) SCHATTEN(13);
}

}  // namespace

int ORTSLISTE_NUMMER(std::string_view kontext, int spalte, int zeile) {
    const bool links = spalte >= 4 && spalte <= 37;
    const bool rechts = spalte >= 43 && spalte <= 76;
    // The base makes the second page continue the count: its first row is 25 + 1 = 26.
    const int basis = kontext == "Stdt1" ? 0 : kontext == "Stdt2" ? 25 : kOhneErgebnis;
    if (basis == kOhneErgebnis) return kOhneErgebnis;
    // The list starts in screen row 8. On page one the left column gives 1 to 15 for rows 8 to 22,
    // and the right column continues with 16 to 25 for rows 8 to 17.
    if (links && zeile >= 8 && zeile <= 22) return basis + zeile - 7;
    if (rechts && zeile >= 8 && zeile <= 17) return basis + zeile + 8;
    if (rechts && zeile == 19) return 0;
    // Turning the page is offered on the first page only; on the second this cell counts as
    // outside.
    if (rechts && zeile == 20 && basis == 0) return 99;
    return kOhneErgebnis;
}

void ORTSLISTE_KLICK() {
    Zustand& z = ZUSTAND;
    // Pixel (48, 56) is text cell (7, 8), so the pointer starts on the first list row.
    MAUS_SETZEN(48, 56);
    MAUS_ZEIGEN();
    // This first reading only sets the position and is not tested as a click, so it cannot select
    // a row.
    MausFreigabe f = MAUS_LOSGELASSEN(0);
    z.MAUS_X = static_cast<std::int16_t>(f.x);
    z.MAUS_Y = static_cast<std::int16_t>(f.y);
    z.TASTE = ' ';
    int ergebnis = kOhneErgebnis;
    while (ergebnis == kOhneErgebnis && !con::keypressed()) {
        f = MAUS_LOSGELASSEN(0);
        z.MAUS_X = static_cast<std::int16_t>(f.x);
        z.MAUS_Y = static_cast<std::int16_t>(f.y);
        if (!IST_KLICK(f)) continue;
        // Text cells are 8 pixels wide and high and count from 1: x = 48 gives 48 / 8 + 1 = column
        // 7.
        const int spalte = round_even(z.MAUS_X / 8.0L + 1);
        const int zeile = round_even(z.MAUS_Y / 8.0L + 1);
        ergebnis = ORTSLISTE_NUMMER(z.BILDSCHIRM_KONTEXT, spalte, zeile);
    }
    if (ergebnis != kOhneErgebnis) z.INTEGER_ZAHL = static_cast<std::int16_t>(ergebnis);
    MAUS_VERSTECKEN();
}

void ORTS_AUSWAHL() {
    Zustand& z = ZUSTAND;
    // The personal sites are copied at every opening, so the list shows what ZUSTAND holds at that
    // moment.
    for (int i = 1; i <= 2; ++i)
        ORTS_TABELLE[static_cast<std::size_t>(i)] = {z.ORTS_NAME[i], z.ORTS_ZONE[i], z.ORTS_BREITE[i],
                                                     z.ORTS_LAENGE[i]};
    // Only zeile_nehmen sets the name again, so it stays empty when own coordinates are entered.
    z.ORT_NAME.clear();
    LISTEN_RAHMEN();
    fusszeile_und_koepfe();
    con::textcolor(14);
    LISTEN_ZEILEN(1, 25, 15, 4, zeilen_text);
    const int n = LISTEN_SEITE_1_FRAGE(46, "1");
    if (n == 99)
        seite_2();
    else
        nummer_nehmen(n);
    z.LISTEN_MODUS = false;
}

void ORTS_EINGABE() {
    Zustand& z = ZUSTAND;
    con::textcolor(13);
    con::textbackground(3);
    kasten_zeile(9, " ╔"_cp, UNISTR(38, '\xCD'), "╗ "_cp);
    for (int zeile = 10; zeile <= 20; ++zeile) kasten_zeile(zeile, " ║"_cp, UNISTR(38, ' '), "║ "_cp);
    kasten_zeile(21, " ╚"_cp, UNISTR(38, '\xCD'), "╝ "_cp);
    z.TEXTFARBE = 0;
    con::textcolor(0);
    TEXT_AN(14, 10, "Geographische Koordinaten :");
    // The lower shadow is as wide as a box row, 2 + 38 + 2 = 42 cells, and starts at column 9, two
    // to the right of the box.
    TEXT_AN(9, 22, UNISTR(42, '\xDB'));
    TEXT_AN(14, 18, "Eingabe in Grad und Minuten -");
    TEXT_AN(14, 19, "Südliche Breite =  NEGATIV !   "_cp);
    BREITE_FRAGEN(14, 12, 28);
    // The hints in rows 18 and 19 are overwritten in place before the next question. Their
    // trailing blanks cover what is left of the longer text before, so keep them when changing the
    // wording.
    TEXT_AN(14, 19, "Östliche Länge =  NEGATIV ! "_cp);
    LAENGE_FRAGEN(14, 13, 28);
    TEXT_AN(14, 18, "Eingabe in ganzen Stunden !  ");
    TEXT_AN(14, 19, "z.B. Differenz MEZ zu UTC = 1");
    ZONE_FRAGEN(14, 15, 29);
}

void LISTEN_RAHMEN() {
    Zustand& z = ZUSTAND;
    con::clrscr();
    const bool farbe = z.MONITOR_ART == "Color";
    con::textcolor(farbe ? 9 : 15);
    const RahmenSatz& s = RAHMEN_SATZ();
    // The counts add up to 24 rows, which leaves row 25 for the identification line. The three
    // blank rows after the top edge take the title band.
    RAHMEN_SCHREIBEN({{s.oben, 1}, {s.leer, 3}, {s.liste_auf, 1}, {s.liste_geteilt, 18}, {s.liste_zu, 1}});
    // Row 25 stops at column 79: a character in the last cell would scroll.
    TEXT_AN(1, 25, std::string_view(KENNZEILE_TEXT).substr(0, 79));
    if (farbe) {
        con::textcolor(11);
        for (int r = 2; r <= 4; ++r) TEXT_AN(3, r, UNISTR(76, '\xB2'));
    }
    con::textcolor(15);
    con::textbackground(z.HINTERGRUND);
    // Written after the shaded band in rows 2 to 4, because it overwrites the middle of it.
    TEXT_AN(20, 3, "      Z E N I T H O V A R   5 . 0      ");
    z.TEXTFARBE = 14;
    if (farbe) {
        con::textcolor(14);
        con::textbackground(z.HINTERGRUND);
    }
}
