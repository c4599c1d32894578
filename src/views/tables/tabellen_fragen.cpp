/*
 * Asks the text-mode questions whose answers steer a chart: SCHRITTWEITE, DARSTELLUNG and
 * ZUSTAND.TABELLEN_KOERPER. Each question draws its box, writes its lines over it and leaves the
 * input to antwort, which returns only a letter the caller listed. The rows and columns of the
 * texts must agree with the click fields handed to antwort.
 */
#include "views/tables/tabellen_fragen.h"

#include <string_view>

#include "input/eingabe.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/tables/tabellen_klicks.h"
#include "views/tables/tabellen_zustand.h"

namespace {

// A text of the box at (spalte, zeile).
struct BoxText {
    int spalte, zeile;
    std::string_view text;
};

// The box: a double frame breite + 4 characters wide from column spalte,
// rows oben..unten, with its shadow on the right and below.
struct Box {
    int hintergrund, spalte, oben, unten, breite;
};

void box_zeichnen(const Box& b) {
    con::textbackground(b.hintergrund);
    con::textcolor(13);
    const std::string lauf = UNISTR(b.breite, '\xCD');
    TEXT_AN(b.spalte, b.oben, " \xC9" + lauf + "\xBB ");
    for (int zeile = b.oben + 1; zeile < b.unten; ++zeile) {
        TEXT_AN(b.spalte, zeile, " \xBA" + UNISTR(b.breite, ' ') + "\xBA ");
        // SCHATTEN gets no position, so its call stays directly behind the text of its row; the
        // top row has no shadow.
        SCHATTEN();
    }
    TEXT_AN(b.spalte, b.unten, " \xC8" + lauf + "\xBC ");
    SCHATTEN();
    con::textcolor(0);
    // The lower shadow is as wide as the box but starts two columns further right: a box on
    // columns 22 to 60 gets it on 24 to 62.
    TEXT_AN(b.spalte + 2, b.unten + 1, UNISTR(b.breite + 4, '\xDB'));
    con::textcolor(13);
}

void texte(std::span<const BoxText> liste) {
    for (const BoxText& t : liste) TEXT_AN(t.spalte, t.zeile, t.text);
}

// Asks at (spalte, zeile) until the answer is one of the letters; any
// other key and a click beside every answer beep.
unsigned char antwort(int spalte, int zeile, const TextKontext& kontext, std::string_view buchstaben) {
    Zustand& z = ZUSTAND;
    while (true) {
        // Left set on return, so text written after an answer needs its own colour.
        con::textcolor(140);
        TEXT_AN(spalte, zeile, "[   ]");
        z.TASTE = TEXT_ANTWORT(kontext);
        if (key::one_of(buchstaben, z.TASTE)) return z.TASTE;
        FEHLER_KLICK();
    }
}

}  // namespace

void FRAGE_ZEITRAUM() {
    box_zeichnen({11, 22, 10, 15, 35});
    static constexpr BoxText kTexte[] = {
        {24, 11, " Berechnungs - Zeitraum  :     "},
        {24, 12, " ein Vierteljahr  oder ein Jahr  "},
        {24, 13, "                                 "},
        {24, 14, "   V / J      ?  "},
    };
    texte(kTexte);
    // antwort lets only J and V through, so anything but V is J. The 332 rows from 16 to 347 then
    // span 83 or 332 days.
    SCHRITTWEITE = antwort(43, 14, ZEITR_KLICKS, "JV") == 'V' ? 0.25L : 1.0L;
    con::textbackground(ZUSTAND.HINTERGRUND);
}

void FRAGE_DARSTELLUNG() {
    box_zeichnen({3, 22, 8, 20, 35});
    static constexpr BoxText kTexte[] = {
        {27, 9, "Gewünschte Darstellung  :"_cp},   {27, 11, "Rektaszension ............. R"},
        {27, 12, "Helligkeit / Magnitudo .... H"}, {27, 13, "Entfernung zur Erde ....... E"},
        {27, 14, "Durchmesser ............... D"}, {27, 15, "Sichtbarkeit .............. S"},
        {27, 16, "Kulminations-Hoehe ........ K"},
    };
    texte(kTexte);
    con::textcolor(15);
    // The letters stand on columns 25, 29, 33 and so on, each inside its field of kDarstFelder on
    // row 18.
    TEXT_AN(25, 18, "R / H / E / D / S / K  ?  ");
    switch (antwort(53, 18, DARST_KLICKS, "DEHKRS")) {
        case 'R': DARSTELLUNG = "Rekt"; break;
        case 'H': DARSTELLUNG = "Hell"; break;
        case 'E': DARSTELLUNG = "Entf"; break;
        case 'D': DARSTELLUNG = "Durc"; break;
        case 'K':
            FRAGE_OBJEKT();
            DARSTELLUNG = "Hoeh";
            break;
        // Only S is left here, as antwort returns none but the six letters.
        default:
            FRAGE_OBJEKT();
            DARSTELLUNG = "Aufg";
            break;
    }
}

void FRAGE_OBJEKT() {
    box_zeichnen({3, 26, 6, 22, 31});
    static constexpr BoxText kTexte[] = {
        {31, 7, "Gewünschtes Objekt"_cp},  {31, 9, "Sonne ............. 1"},  {31, 10, "Merkur ............ 2"},
        {31, 11, "Venus ............. 3"}, {31, 12, "Mars .............. 4"}, {31, 13, "Jupiter ........... 5"},
        {31, 14, "Saturn ............ 6"}, {31, 15, "Uranus ............ 7"}, {31, 16, "Neptun ............ 8"},
        {31, 17, "Pluto ............. 9"}, {31, 18, "Mond .............. M"}, {31, 20, "1 ... 9 / M          "},
    };
    texte(kTexte);
    const unsigned char t = antwort(48, 20, OBJEK_KLICKS, "123456789M");
    // A digit becomes the body number by its distance from '0', so '4' gives 4, Mars; M has no
    // such value and takes the Moon's number.
    ZUSTAND.TABELLEN_KOERPER = t == 'M' ? nr(KOERPER_NR::mond) : t - '0';
}
