/*
 * Brings the program up in a fixed order and then alternates for ever between the input of a
 * moment and the main menu. The start-up reads the settings and checks the star file in text mode,
 * loads the catalogue behind the splash screen and returns to text mode before the start values
 * are set. Everything is passed on through ZUSTAND; the way out is the exit inside the menu or an
 * error stop.
 */
#include "shell/hauptprogramm.h"

#include "input/eingabe_zeitpunkt.h"
#include "input/maus.h"
#include "input/zeitpunkt_zeile.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_handler.h"
#include "shell/grafik_start.h"
#include "shell/hauptmenue.h"
#include "shell/konfiguration.h"
#include "shell/sterndatei.h"
#include "state/zustand.h"

std::vector<std::string> PROGRAMM_ARGUMENTE;

void programm_starten() {
    Zustand& z = ZUSTAND;
    MAUS_START();
    z.MAUS_X = kMausGrundX;
    z.MAUS_Y = kMausGrundY;
    z.TASTE = ' ';
    RAHMEN_ZEILEN();
    KONFIGURATION_LESEN();
    STERNDATEI_PRUEFEN();
    MAUS_NACH_START_PRUEFEN();
    FEHLER_HANDLER_SETZEN();
    // Graphics mode begins here, so the error screens of LIES_STERNE have to switch back to text
    // mode first.
    GRAFIK_START();
    LIES_STERNE();
    VORSPANN_WARTEN();
    // This moves only the drawing target, not the page on display.
    gr::setactivepage(1);
    STARTBILDER_ZEICHNEN();
    TEXT_MODUS();
    ZEIT_VOM_SYSTEM();

    // The default site: 52 degrees north and, as west counts positive, 7 degrees east, with a zone
    // one hour ahead of UT.
    z.BREITE = 52.0;
    z.LAENGE = -7.0;
    z.ZONEN_DIFFERENZ = 1.0;
    z.TEXTFARBE = 14;
    con::textcolor(14);
    con::textbackground(z.HINTERGRUND);
    z.STERN_FARBE = kSternFarbe;
    z.ERSTER_DURCHGANG = 1;
    z.PRAEZESSION = false;
    z.STERNE_GUELTIG = false;
    z.KARTE_WIEDERHOLEN = false;
    z.EKLIPTIK_MARKE = false;
    z.PLANETARIUM_AKTIV = false;
    z.MONDPHASEN_SUCHE = false;
    z.SPUR = false;
    z.FINSTERNIS_GROESSE = 0.0;
    z.ZEITSCHRITT = "10min";
    CURSOR_MERKEN();
    z.LISTEN_MODUS = false;
    z.ZWEI_PI = 2 * 3.14159265358979323846264338327950288L;

    con::clrscr();
    con::gotoxy(20, 20);
    TASTATUR_LEEREN();
}

namespace {

// The first input screen carries a hint, every later one the current
// moment and site.
void eingabe_kopf() {
    Zustand& z = ZUSTAND;
    if (z.ERSTER_DURCHGANG != 1) {
        ZEITPUNKT_ZEILE();
        return;
    }
    z.ERSTER_DURCHGANG = 2;
    con::gotoxy(5, 23);
    con::write("Bitte Ausgangsdaten eingeben oder ");
    con::write("Vorgaben mit <RETURN> übernehmen !"_cp);
}

}  // namespace

bool WEISSE_MARKEN_GEWUENSCHT(const std::vector<std::string>& argumente) {
    // Only a whole argument counts, so "mm" is no match, and a third argument is ignored.
    for (std::size_t i = 0; i < argumente.size() && i < 2; ++i)
        if (argumente[i] == "m" || argumente[i] == "M") return true;
    return false;
}

void ZEIT_VOM_SYSTEM() {
    // Standard time: the zone difference of the input screen knows no
    // summer time.
    const con::DateTime jetzt = con::standard_date_time();
    ZUSTAND.JAHR = static_cast<std::int16_t>(jetzt.date.year);
    ZUSTAND.MONAT = static_cast<std::int16_t>(jetzt.date.month);
    ZUSTAND.KALENDER_TAG = jetzt.date.day;
    // Half past three in the afternoon becomes 15 + 30 / 100 = 15.30. The cast keeps the division
    // from being done in integers, which would lose the minutes.
    ZUSTAND.ZEIT = jetzt.time.hour + static_cast<real>(jetzt.time.minute) / 100;
}

void HAUPTPROGRAMM(std::vector<std::string> argumente) {
    PROGRAMM_ARGUMENTE = std::move(argumente);
    ZUSTAND.WEISSE_MARKEN = WEISSE_MARKEN_GEWUENSCHT(PROGRAMM_ARGUMENTE);
    programm_starten();
    for (;;) {
        ZUSTAND.TEXTFARBE = 14;
        con::textcolor(14);
        con::textbackground(ZUSTAND.HINTERGRUND);
        CURSOR_AUS();
        BILDSCHIRM_RAHMEN();
        eingabe_kopf();
        EINGABE_ZEITPUNKT();
        // Must come after the input and before the menu: HAUPTMENUE computes the positions only
        // while this is false, and would otherwise keep those of the previous moment.
        ZUSTAND.POSITIONEN_GUELTIG = false;
        HAUPTMENUE();
    }
}
