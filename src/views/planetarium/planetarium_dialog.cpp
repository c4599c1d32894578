/*
 * Asks in text mode for the projection and its parameters and then has the stars computed.
 * modus_dialog comes first and clears the right half of the screen, where kartesische_parameter or
 * polare_parameter then asks; berechnung_anzeigen closes the sequence. Questions repeat until the
 * answer is valid, and the results go into ZUSTAND. Only the view altitude is returned, because it
 * can become a screen position only when the graphics scale is known.
 */
#include "views/planetarium/planetarium_dialog.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "astro/planeten.h"
#include "astro/winkel.h"
#include "input/eingabe.h"
#include "input/maus.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_klicks.h"
#include "views/planetarium/planetarium_projektion.h"

namespace {

// The blinking light red of the answer box.
constexpr int kKastenFarbe = 140;
// The column of the polar region question.
constexpr int kPolarSpalte = 44;

// The colour stays in force, and the dialogs rely on it: TEXT_AN calls that follow write in the
// colour set here.
void farbig(int spalte, int zeile, int farbe, std::string_view text) {
    con::textcolor(farbe);
    TEXT_AN(spalte, zeile, text);
}

// Asks in the box "[   ]" at (spalte, zeile) until one of the keys comes;
// echoes it inside the box.
unsigned char buchstabe_fragen(int spalte, int zeile, const TextKontext& kontext, std::string_view tasten, bool esc) {
    // Each round draws the box afresh. With esc false the escape key counts as a wrong key like
    // any other; with esc true it is returned without an echo.
    for (;;) {
        farbig(spalte, zeile, kKastenFarbe, "[   ]");
        // The answer stays in TASTE, typed or clicked.
        const unsigned char t = TEXT_ANTWORT(kontext);
        ZUSTAND.TASTE = t;
        if (esc && t == key::ESC) return t;
        if (key::one_of(tasten, t)) {
            // Two columns on from the bracket is the middle of the box: a box at column 24 shows
            // its letter at 26.
            con::gotoxy(spalte + 2, zeile);
            con::write(static_cast<char>(t));
            return t;
        }
        FEHLER_KLICK();
    }
}

// An integer box after a label; the box follows the label's last character.
int zahl_fragen(int spalte, int zeile, std::string_view text, const std::string& vorgabe) {
    // The default goes in through UEBERGABE_ZAHL_STRING and the result comes back in INTEGER_ZAHL.
    // The range is not tested here, so callers loop until the number suits them.
    Zustand& z = ZUSTAND;
    TEXT_AN(spalte, zeile, text);
    // Relies on TEXT_AN leaving the cursor behind the label; one column stays blank between them.
    con::gotoxy(con::wherex() + 1, zeile);
    z.UEBERGABE_ZAHL_STRING = vorgabe;
    GANZZAHL_EINGABE();
    return z.INTEGER_ZAHL;
}

void leeren(int spalte, int zeile, int anzahl) { TEXT_AN(spalte, zeile, UNISTR(anzahl, ' ')); }

// Width 0 adds no leading blanks, so the text can serve as the default of an input box.
std::string ganz(real x) { return fmt_real(x, 0, 0); }

std::string_view stern_auswahl_text(unsigned char auswahl) {
    switch (auswahl) {
        case 'S': return "Darstellung der Sternbilder";
        case '5': return "Sterne bis Magnitudo 5.0";
        case '6': return "Sterne bis Magnitudo 6.0";
        // Covers 7 and any other value, so there is a text for every choice.
        default: return "Sterne bis Magnitudo 7.0";
    }
}

}  // namespace

// Draws a box with a shadow. The box takes 19 columns, 49 to 67; the two black blanks beside rows
// 13 and 14 fall on 68 and 69, and the black row 15 runs from 50 to 69. The blanks are written at
// the cursor, so they must directly follow the box line to their left.
void PLANETARIUM_TITEL() {
    const Zustand& z = ZUSTAND;
    con::textbackground(3);
    farbig(49, 12, 11, " ┌───────────────┐ "_cp);
    TEXT_AN(49, 13, " │               │ "_cp);
    con::textbackground(0);
    con::write("  ");
    con::textbackground(3);
    farbig(53, 13, 15, "PLANETARIUM");
    farbig(49, 14, 11, " └───────────────┘ "_cp);
    con::textbackground(0);
    con::write("  ");
    TEXT_AN(50, 15, UNISTR(20, ' '));
    // The title has changed both colours; the dialog around it goes on in the normal ones.
    con::textbackground(z.HINTERGRUND);
    con::textcolor(z.TEXTFARBE);
}

void modus_dialog() {
    Zustand& z = ZUSTAND;
    PLANETARIUM_TITEL();
    TEXT_AN(4, 7, "Gewünschte Darstellungsart :"_cp);
    farbig(41, 7, 15, stern_auswahl_text(z.STERN_AUSWAHL));
    TEXT_AN(4, 10, "Kartesianische Koordinaten");
    TEXT_AN(4, 13, "          Polarkoordinaten ");
    TEXT_AN(4, 18, "M / K / P    ?    ");
    TEXT_AN(4, 16, "M");
    // Goes back to the normal colour: the choices above stand out in 15, the explanations from
    // here on do not.
    farbig(4, 11, z.TEXTFARBE, "      (für Sternhöhe < 70°)"_cp);
    TEXT_AN(4, 13, "oder ");
    TEXT_AN(4, 14, "         (Zenit im Zentrum)");
    TEXT_AN(6, 16, ": zurück zum Haupt-Menue"_cp);
    unsigned char t = buchstabe_fragen(24, 18, PLANE_KLICKS, "MKP", true);
    // Escape means the same as M, so callers need to know only M, K and P.
    if (t == key::ESC) t = 'M';
    z.PLANETARIUM_WAHL = t;
    con::textcolor(z.TEXTFARBE);
    if (t == 'M') return;
    // Blanks columns 48 to 73, which removes the title box and makes room for the parameter
    // questions. After M no questions follow, so it is left standing.
    for (int zeile = 10; zeile <= 18; ++zeile) leeren(48, zeile, 26);
}

int kartesische_parameter() {
    Zustand& z = ZUSTAND;
    MAUS_VERSTECKEN();
    TEXT_AN(41, 20, "Winkel zwischen 5° und 340°"_cp);
    // An angle outside the limits simply brings the question back; MASSSTAB is written only for a
    // valid one.
    for (;;) {
        TEXT_AN(41, 10, "Horizontaler Blickwinkel");
        const int winkel = zahl_fragen(47, 11, "(in Grad)   =  ", "120");
        if (winkel_gueltig(winkel)) {
            z.MASSSTAB = static_cast<std::int16_t>(massstab_aus_winkel(winkel));
            break;
        }
    }
    TEXT_AN(41, 17, "Eingabe 1 bis 360 Grad       ");
    // The Sun's present place in the sky supplies the defaults for direction and altitude, so
    // accepting both points the view towards it. The declination is stored in degrees and has to
    // be turned into radians.
    const Horizont sonne =
        AEQU_HORIZONT(z.REKTASZENSION[nr(KOERPER_NR::sonne)], z.DEKLINATION[nr(KOERPER_NR::sonne)] * GRAD_ZU_RAD);
    TEXT_AN(41, 19, "Ost  = 90       Süd  = 180   "_cp);
    TEXT_AN(41, 20, "West = 270      Nord = 360   ");
    for (;;) {
        TEXT_AN(41, 13, "Blickrichtung");
        // Azimuths below 1 are raised to 1, since the check below would refuse a default of 0.
        const int a = zahl_fragen(41, 14, "         (Azimut) =  ", ganz(std::max<real>(sonne.azimut, 1)));
        if (a >= 1 && a <= 360) {
            z.BLICK_AZIMUT = static_cast<std::int16_t>(a);
            break;
        }
    }
    leeren(41, 17, 29);
    TEXT_AN(41, 20, "Horizont = 0 Grad            ");
    TEXT_AN(41, 19, "Eingabe -70 bis 70 Grad      ");
    int hoehe = 0;
    for (;;) {
        // The default is held within 60 degrees although 70 are accepted: with the Sun at 65
        // degrees the box offers 60.
        hoehe = zahl_fragen(41, 16, "Blick-Höhe (Grad) =  "_cp, ganz(std::clamp<real>(sonne.hoehe, -60, 60)));
        if (hoehe >= -70 && hoehe <= 70) break;
    }
    // Emptied so that the last default does not turn up in a later number input.
    z.UEBERGABE_ZAHL_STRING.clear();
    leeren(41, 20, 29);
    // Every new Cartesian view starts without the grid and with the figures; K and B change this
    // in the picture.
    z.GITTER = 'N';
    z.FIGUREN = true;
    return hoehe;
}

void polare_parameter() {
    Zustand& z = ZUSTAND;
    TEXT_AN(41, 10, "Abzubildende Himmelsregion :");
    TEXT_AN(44, 12, "A)   0 - 90 ° "_cp);
    TEXT_AN(44, 13, "B)  45 - 90 ° "_cp);
    TEXT_AN(44, 14, "C)  70 - 90 ° "_cp);
    // Under the list and before the box, so that the letters stand on
    // their click regions (columns 43..45, 47..49, 51..53).
    farbig(kPolarSpalte, 16, 15, "A / B / C  ?    ");
    // There is no way to cancel at this point: one of the three letters must come.
    const unsigned char t = buchstabe_fragen(60, 16, POLAR_KLICKS, "ABC", false);
    // The prompt is written again in the normal colour and the blinking box replaced by a plain
    // one, to show that the question is settled.
    farbig(kPolarSpalte, 16, z.TEXTFARBE, "A / B / C  ?    ");
    TEXT_AN(60, 16, "[ ");
    con::write(static_cast<char>(t));
    con::write(" ]");
    // Smaller regions get larger scales, so that they fill a similar area: 90 * 2.5 and 45 * 5
    // both give 225, 20 * 10 gives 200. The y scale is 0.72 of the x scale in each case. The
    // default branch is C, as no other letter gets through.
    switch (t) {
        case 'A':
            z.POLAR_MASSSTAB = 2.5L;
            z.POLAR_Y_MASSSTAB = 1.8L;
            break;
        case 'B':
            z.POLAR_MASSSTAB = 5.0L;
            z.POLAR_Y_MASSSTAB = 3.6L;
            break;
        default:
            z.POLAR_MASSSTAB = 10.0L;
            z.POLAR_Y_MASSSTAB = 7.2L;
            break;
    }
    z.FIGUREN = true;
}

void berechnung_anzeigen() {
    Zustand& z = ZUSTAND;
    con::gotoxy(1, 25);
    z.TEXTFARBE = 15;
    farbig(26, 25, 11, " ≡≡  Bitte etwas Geduld  ≡≡ "_cp);
    farbig(41, 19, 15, "Berechnungen zu   1 % abgeschlossen");
    // Set on every pass, even when the stars are still valid, and before the computation starts.
    z.PRAEZESSION = !ohne_praezession(z.JAHR);
    if (z.PRAEZESSION) {
        farbig(11, 25, 11, "Die Präzession wird berechnet !"_cp);
        con::write("   Bitte etwas Geduld ... !");
    }
    con::textcolor(15);
    // Stars still valid from an earlier pass are kept, which saves the long computation. The flag
    // is set only after both the stars and the chart positions are done.
    if (!z.STERNE_GUELTIG) {
        ALLE_STERNE_BERECHNEN();
        POSITIONEN_KARTE();
        z.STERNE_GUELTIG = true;
    }
}
