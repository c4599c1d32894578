/*
 * Draws the main menu, takes one valid key or click and runs the matching view from a dispatch
 * table, round after round until the user leaves. The chosen key travels in ZUSTAND.MENUE_TASTE
 * from the key loop to the table lookup and on to the loop test. The click tables hold screen rows
 * and columns that must match the text written further down. Leaving either returns to the caller
 * for a new moment or, once confirmed, ends the program.
 */
#include "shell/hauptmenue.h"

#include <algorithm>
#include <string_view>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "input/eingabe.h"
#include "input/maus.h"
#include "input/zeitpunkt_zeile.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/koerper_namen.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"

// First row, last row, first column, last column, answer. The digit block covers rows 9 to 17
// because MENUE_ZEIGEN writes body k on row 8 + k; moving a menu line means moving its entry here.
constexpr TextFeld kHauptFelder[] = {
    {9, 17, 5, 33, ZIFFER_DER_ZEILE},
    {18, 18, 5, 33, 'M'},
    {19, 19, 5, 33, 'A'},
    {9, 9, 40, 75, 'S'},
    {10, 10, 40, 75, 'J'},
    {11, 11, 40, 75, 'E'},
    {12, 12, 40, 75, 'K'},
    {13, 13, 40, 75, 'P'},
    {15, 15, 40, 75, 'F'},
    {16, 16, 40, 75, 'N'},
    {17, 17, 40, 75, 'Q'},
};
// The quit box shows J in column 49 and N in column 53; each region adds one column on either
// side.
constexpr TextFeld kEndeFelder[] = {{13, 13, 48, 50, 'J'}, {13, 13, 52, 54, 'N'}};
constexpr TextFeld kPraezFelder[] = {{15, 15, 37, 39, 'J'}, {15, 15, 41, 43, 'N'}};

const TextKontext HAUPT_KLICKS{"Haupt", kHauptFelder, true};
const TextKontext ENDE_KLICKS{"Ende ", kEndeFelder};
const TextKontext PRAEZ_KLICKS{"Praez", kPraezFelder};

namespace {

void farbe(int f) { con::textcolor(f); }

// ESC ends the loop as the listed keys do, so the caller must expect it in MENUE_TASTE.
void taste_waehlen() {
    Zustand& z = ZUSTAND;
    do {
        z.ABBRUCH = false;
        z.PRAEZESSION = false;
        con::gotoxy(67, 19);
        z.EINGABE_KASTEN = "  [   ]   ";
        z.MENUE_TASTE = TEXT_ANTWORT(HAUPT_KLICKS);
        if (!key::one_of("123456789MASEPKJNQF", z.MENUE_TASTE)) FEHLER_KLICK();
    } while (z.MENUE_TASTE != key::ESC && !key::one_of("123456789AEFJKMNPQS", z.MENUE_TASTE));
    con::gotoxy(70, 19);
    con::write("[ ");
    con::write(static_cast<char>(z.MENUE_TASTE));
    con::write(" ]  ");
}

// True when the user confirms the quit question.
bool beenden_bestaetigt() {
    BEENDEN_FRAGE();
    unsigned char antwort;
    do antwort = TEXT_ANTWORT(ENDE_KLICKS);
    while (antwort != 'J' && antwort != 'N');
    ZUSTAND.ENDE_TASTE = antwort;
    return antwort == 'J';
}

}  // namespace

// A key without an entry still resets the scales and hides the mouse, but OBJEKT_NR stays as it
// was.
void ANSICHT_STARTEN(unsigned char taste, const std::vector<MenueAnsicht>& tabelle) {
    Zustand& z = ZUSTAND;
    z.EKLIPTIK_FAKTOR = 1.0;
    z.MASSSTAB = 1;
    z.PIXEL_MASSSTAB = 1.0;
    z.HOEHEN_MASSSTAB = 1.0;
    z.POLAR_MASSSTAB = 0.0;
    // The copies sit in ZUSTAND, not in locals, so a view that writes these two fields changes
    // what is put back.
    z.KALENDER_JAHR_GESICHERT = z.KALENDER_JAHR;
    z.JAHR_GESICHERT = z.JAHR;
    if (z.MAUS_DA) MAUS_VERSTECKEN();
    const auto eintrag =
        std::find_if(tabelle.begin(), tabelle.end(), [taste](const MenueAnsicht& a) { return a.taste == taste; });
    if (eintrag != tabelle.end()) {
        z.OBJEKT_NR = eintrag->objekt_nr;
        eintrag->ansicht();
    }
    z.KALENDER_JAHR = z.KALENDER_JAHR_GESICHERT;
    z.JAHR = z.JAHR_GESICHERT;
}

void FARBE_UMSCHALTEN() { ZUSTAND.FARBE_AN = !ZUSTAND.FARBE_AN; }

void MENUE_ZEIGEN() {
    Zustand& z = ZUSTAND;
    farbe(14);
    con::textbackground(z.HINTERGRUND);
    CURSOR_AUS();
    con::clrscr();
    BILDSCHIRM_RAHMEN();
    ZEITPUNKT_ZEILE();

    farbe(15);
    TEXT_AN(6, 7, "Datenblatt für :"_cp);
    farbe(14);
    for (int k = 1; k <= 9; ++k) {
        con::gotoxy(2, 8 + k);
        con::write(std::string(4, ' ') + KOERPER_NAMEN[k] + "       =      " + fmt_int(k, 2));
    }
    TEXT_AN(6, 18, "Mond             =       M");
    TEXT_AN(6, 19, "Ausgewählte Sterne   =   A"_cp);
    farbe(15);
    TEXT_AN(41, 7, "Graphische Darstellungen  :");
    farbe(14);
    TEXT_AN(41, 9, "Stellung der Planeten     =    S");
    TEXT_AN(41, 10, "Bahn der Jupiter-Monde    =    J");
    TEXT_AN(41, 11, "Grafik der Ekliptik       =    E");
    TEXT_AN(41, 12, "Astronomischer Kalender   =    K");
    TEXT_AN(41, 13, "Planetarium               =    P");
    farbe(11);
    TEXT_AN(41, 15, "Farbe an/aus              =    F");
    // "Farbe " fills columns 41 to 46, so "an" starts at 47 and "aus" at 50; the active word is
    // overwritten in colour 15.
    farbe(15);
    if (z.FARBE_AN)
        TEXT_AN(47, 15, "an");
    else
        TEXT_AN(50, 15, "aus");
    farbe(11);
    TEXT_AN(41, 16, "Neues Datum, neuer Ort    =    N");
    TEXT_AN(41, 17, "Ende                      =    Q");
    z.TEXTFARBE = 15;
    farbe(15);
    TEXT_AN(41, 19, "Ihre Auswahl       :         [   ]   ");
    // The bracket of the line just written falls on column 41 + 29 = 70, so this repaints the same
    // box blinking.
    farbe(12 + con::BLINK);
    TEXT_AN(70, 19, "[   ]   ");
    farbe(z.TEXTFARBE);
}

void HAUPTMENUE() {
    Zustand& z = ZUSTAND;
    do {
        if (z.MONITOR_ART == "Color") z.HINTERGRUND = 1;
        z.MENUE_TASTE = key::NONE;
        z.TASTE = key::NONE;
        MENUE_ZEIGEN();
        if (!z.POSITIONEN_GUELTIG) POSITIONEN_BERECHNEN();
        z.SONNEN_REKTASZENSION = z.REKTASZENSION[nr(KOERPER_NR::sonne)];
        z.SONNEN_DEKLINATION = z.DEKLINATION[nr(KOERPER_NR::sonne)];
        DATUM_AUS_TAGESNUMMER();
        z.OBJEKT_NR = nr(Objekt::keines);
        TASTATUR_LEEREN();

        taste_waehlen();
        // The loop test reads MENUE_TASTE after the view has returned, so a view that changes it
        // decides whether the menu comes back.
        ANSICHT_STARTEN(z.MENUE_TASTE, MENUE_ANSICHTEN);
    } while (!key::one_of("QN", z.MENUE_TASTE) && z.MENUE_TASTE != key::ESC);

    // N skips the question by short circuit; Q and ESC ask it. A declined question returns just as
    // N does.
    z.BEENDEN = z.MENUE_TASTE != 'N' && beenden_bestaetigt();
    if (!z.BEENDEN) return;
    CURSOR_EIN();
    con::clrscr();
    pc::exit(0);
}

void BEENDEN_FRAGE() {
    // 35 is the length of the question text; with border and blank on both sides each box row
    // spans columns 25 to 63.
    const std::string doppelt(35, "═"_cp[0]);
    con::textbackground(12);
    TEXT_AN(25, 12, std::string(" ╔"_cp) + doppelt + std::string("╗ "_cp));
    TEXT_AN(25, 13, " ║"_cp);
    con::write("    Wirklich beenden  J / N  ?     ");
    farbe(15);
    con::write("║ "_cp);
    SCHATTEN(15);
    TEXT_AN(25, 14, std::string(" ╚"_cp) + doppelt + std::string("╝ "_cp));
    SCHATTEN(15);
    con::textbackground(0);
    TEXT_AN(27, 15, std::string(39, ' '));
    con::textbackground(ZUSTAND.HINTERGRUND);
    con::gotoxy(57, 13);
    ZUSTAND.TEXTFARBE = 14;
}
