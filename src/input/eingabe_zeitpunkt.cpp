/*
 * Asks for year, month, day, clock time and site in that order and stores each answer in ZUSTAND,
 * whose old values serve as defaults. The order matters: the month question also works out
 * MONATS_TAGE from year and month, and the day question checks against it. The site comes from the
 * list or from three typed values, and only then does ZEITEN_BERECHNEN derive the time quantities.
 */
#include "input/eingabe_zeitpunkt.h"

#include <string_view>

#include "astro/zeit.h"
#include "input/eingabe.h"
#include "input/maus.h"
#include "input/ort_fragen.h"
#include "input/orts_auswahl.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"

namespace {

constexpr char kGlocke = '\a';

void leeren(int spalte, int zeile, int anzahl) { TEXT_AN(spalte, zeile, UNISTR(anzahl, ' ')); }

// A refusal: the bell and the message in rows 15 and 16 of the right pane.
void meldung(std::string_view zeile15, std::string_view zeile16 = {}) {
    con::gotoxy(41, 15);
    con::write(kGlocke);
    con::write(zeile15);
    if (!zeile16.empty()) TEXT_AN(41, 16, zeile16);
}

// An integer box with its label.
std::int16_t ganzzahl_fragen(int zeile, std::string_view text, int feld_spalte, const std::string& vorgabe,
                             const char* kasten) {
    Zustand& z = ZUSTAND;
    TEXT_AN(4, zeile, text);
    con::gotoxy(feld_spalte, zeile);
    z.UEBERGABE_ZAHL_STRING = vorgabe;
    z.EINGABE_KASTEN = kasten;
    GANZZAHL_EINGABE();
    return z.INTEGER_ZAHL;
}

void jahr_fragen() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 10, "Jahr zwischen -4713 und 30000");
    bool gueltig = false;
    while (!gueltig) {
        // The field is the frame text less 7 characters: 13 - 7 = 6 here, enough for "-4713" and
        // "30000".
        z.JAHR = ganzzahl_fragen(9, "Jahr                       ", 21, fmt_int(z.JAHR), "  [      ]   ");
        leeren(41, 15, 33);
        // The historical count goes from -1 straight to 1, so 0 is refused although it lies within
        // the range.
        gueltig = z.JAHR >= -4713 && z.JAHR <= 30000 && z.JAHR != 0;
        if (z.JAHR < -4713 || z.JAHR > 30000)
            meldung("Die Eingabe liegt nicht im ", "Berechnungsbereich !");
        else if (z.JAHR == 0)
            meldung("Das Jahr Null gab es nicht ");
    }
    leeren(41, 16, 33);
    z.JAHR_ANZEIGE = z.JAHR;
}

void monat_fragen() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 10, "Eingabe 1 bis 12             ");
    do {
        z.MONAT = ganzzahl_fragen(11, "Monat                     ", 24, fmt_int(z.MONAT), "  [   ]   ");
    } while (z.MONAT < 1 || z.MONAT > 12);
    // Must follow the check of the month and precede the day question: February 2000 gives 29,
    // February 1900 gives 28.
    MONATS_TAGE_BESTIMMEN();
    // Shows the number as it was understood: a typed "07" becomes "7 ".
    TEXT_AN(24, 11, fmt_int(z.MONAT) + " ");
}

void tag_fragen() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 10, "Eingabe 1 bis 28,29,30 oder 31");
    leeren(40, 12, 36);
    bool gueltig = false;
    while (!gueltig) {
        std::int16_t tag =
            ganzzahl_fragen(12, "Tag                       ", 24, fmt_real(z.KALENDER_TAG, 2, 0), "  [   ]   ");
        leeren(41, 15, 33);
        leeren(41, 16, 33);
        // Here gueltig is still false, so the question is repeated, without a message.
        if (tag < 1 || tag > z.MONATS_TAGE) continue;
        z.TAG = tag;
        z.TAG_EINGABE = tag;
        // The gap needs its own check, since 10.10.1582 passes the limit of 31 days. TAG already
        // holds the refused day, but the loop does not end before a later answer has replaced it.
        gueltig = !KALENDERLUECKE(z.JAHR, z.MONAT, tag);
        if (!gueltig) meldung("Die Tage vom 5.10. - 14.10.1582", " gab es nicht!");
    }
}

void zeit_fragen() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 10, "Eingabe z.B. 15.30 für 1/2 Vier"_cp);
    do {
        TEXT_AN(4, 14, "Zeit hh.mm                 ");
        con::gotoxy(22, 14);
        z.UEBERGABE_ZAHL_STRING = fmt_real(z.ZEIT, 5, 2);
        z.EINGABE_KASTEN = "  [     ]   ";
        REAL_EINGABE();
        // The value is hours.minutes, not a decimal fraction: 15.30 is half past three and 23.59
        // passes, while 15.60 and 24 are asked again. A typed 0 arrives as 0.000001 and passes as
        // midnight.
        z.ZEIT = z.REAL_ZAHL;
    } while (!(z.ZEIT >= 0 && z.ZEIT < 24 && MINUTEN_GUELTIG(z.ZEIT)));
}

// "aus Liste wählen? J/N": J (or RETURN, or a click) for the list.
bool aus_liste() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 9, "Geographische Koordinaten");
    TEXT_AN(41, 10, "des Beobachtungsortes          ");
    TEXT_AN(41, 11, "selbst eingeben oder           ");
    TEXT_AN(41, 12, "aus Liste auswählen.           "_cp);
    TEXT_AN(4, 16, "Geographische Koordinaten");
    TEXT_AN(4, 17, "aus Liste wählen? J/N   "_cp);
    con::textcolor(12 + con::BLINK);
    con::write("[  ]");
    con::textcolor(z.TEXTFARBE);
    z.ORT_NAME = " ";
    // A RETURN left over from an earlier question would otherwise count as the answer when there
    // is no mouse.
    z.TASTE = ' ';
    do {
        TEXT_AN(29, 17, "J");
        // A click sets TASTE to RETURN and the keyboard is not read. A key press ends the wait but
        // stays in the buffer, and read_answer fetches it in the next line.
        if (z.MAUS_DA) TASTE_ODER_KLICK();
        if (z.TASTE != key::RETURN) z.TASTE = con::read_answer();
        if (z.TASTE == key::RETURN) z.TASTE = 'J';
        if (z.TASTE != 'J' && z.TASTE != 'N') FEHLER_KLICK();
    } while (z.TASTE != 'J' && z.TASTE != 'N');
    return z.TASTE == 'J';
}

void ort_eingeben() {
    con::textcolor(14);
    leeren(4, 17, 31);
    TEXT_AN(41, 9, "Eingabe in Grad und Minuten -");
    TEXT_AN(41, 10, "Südliche Breite =  NEGATIV !   "_cp);
    leeren(41, 11, 31);
    leeren(41, 12, 31);
    // Each question needs its hint on the right first, because the sign rule changes: south is
    // negative for the latitude, east for the longitude.
    BREITE_FRAGEN(4, 16, 22);
    TEXT_AN(41, 10, "Östliche Länge =  NEGATIV ! "_cp);
    LAENGE_FRAGEN(4, 17, 22);
    leeren(41, 10, 27);
    TEXT_AN(41, 9, "Eingabe in ganzen Stunden !  ");
    TEXT_AN(41, 10, "z.B. Differenz MEZ zu UTC = 1");
    ZONE_FRAGEN(4, 18, 24);
}

}  // namespace

// 4 October 1582 was followed by 15 October, so both of these days are valid.
bool KALENDERLUECKE(int jahr, int monat, int tag) { return jahr == 1582 && monat == 10 && tag >= 5 && tag <= 14; }

void EINGABE_ZEITPUNKT() {
    Zustand& z = ZUSTAND;
    con::textcolor(15);
    TEXT_AN(7, 7, "IHRE EINGABEN");
    con::textcolor(14);
    jahr_fragen();
    monat_fragen();
    tag_fragen();
    zeit_fragen();
    if (aus_liste())
        ORTS_AUSWAHL();
    else
        ort_eingeben();
    z.UEBERGABE_ZAHL_STRING.clear();
    ZEITEN_BERECHNEN();
}
