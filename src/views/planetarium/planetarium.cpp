/*
 * Runs a planetarium session as a cycle of drawing a picture, waiting for a command and changing
 * ZUSTAND to suit. PLANETARIUM_ANSICHT repeats passes of PLANETARIUM; a pass asks for the
 * projection and its parameters in text mode, switches to graphics and hands over to bilder. There
 * planetarium_bild draws from ZUSTAND and befehl_ausfuehren alters the fields that the next
 * picture reads. The dialogs must come before grafik_einrichten, which derives the pixel scale and
 * the horizon from their answers.
 */
#include "views/planetarium/planetarium.h"

#include <limits>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "input/maus.h"
#include "input/zeitpunkt_zeile.h"
#include "output/grafik_eingabe.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_bild.h"
#include "views/planetarium/planetarium_dialog.h"
#include "views/planetarium/planetarium_projektion.h"
#include "views/planetarium/planetarium_zeichnen.h"
#include "views/planetarium/planetarium_zeitdialog.h"
#include "views/sky_common/himmel_auswahl.h"
#include "views/sky_common/himmel_hilfe.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

// Screen y of the horizon for a view altitude (degrees).
std::int16_t horizont_fuer(real hoehe) {
    // Screen y grows downwards, so looking higher moves the horizon down: at 5 pixels per degree,
    // an altitude of 20 puts it 100 pixels below kHorizontGrundY. PIXEL_MASSSTAB must be set
    // before.
    return static_cast<std::int16_t>(round_even(kHorizontGrundY + ZUSTAND.PIXEL_MASSSTAB * hoehe));
}

// The graphics mode comes first because getmaxx depends on it. The scale is then adapted to the
// screen width: with mx = 639 and MASSSTAB 6, X_FAKTOR is 0.8875 and 5.325 is rounded to 5 pixels
// per degree. The polar view passes altitude 0.
void grafik_einrichten(int blick_hoehe) {
    Zustand& z = ZUSTAND;
    GRAFIK_MODUS_SETZEN();
    const int mx = gr::getmaxx();
    z.X_FAKTOR = mx / 720.0L;
    z.PIXEL_MASSSTAB = round_even_r(z.X_FAKTOR * z.MASSSTAB);
    z.HORIZONT_Y = horizont_fuer(blick_hoehe);
    gr::setcolor(15);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setbkcolor(z.HINTERGRUND);
    CURSOR_X = static_cast<std::int16_t>(round_even(mx / 2.0L) + 20);
    CURSOR_Y = 120;
}

// The status line and, with the panels shown, the coordinate panel say
// that the positions are being computed.
void neu_berechnung_melden() {
    const Zustand& z = ZUSTAND;
    STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(1, 1, gr::COPY_PUT);
    gr::setcolor(15);
    gr::outtextxy(63, 9, "Neu-Berechnung");
    if (!z.INFO_FELD) return;
    if (z.PLANETARIUM_WAHL == 'P') {
        // The same places as in koordinaten_feld, so that this message covers the panel's former
        // text exactly.
        STARTBILDER.INFO_SCHILD.gewaehlt().setzen(z.FARBE_AN ? 127 : 126, 1, gr::COPY_PUT);
        gr::outtextxy(220, 9, "Bitte etwas Geduld !");
    } else {
        STARTBILDER.INFO_SCHILD.gewaehlt().setzen(1, 14, gr::COPY_PUT);
        gr::outtextxy(90, 22, "Bitte etwas Geduld !");
    }
}

// The present sky once more in the trail colour.
void spur_zeichnen() {
    // Must run before the positions are recomputed, as it draws from those still stored. SPUR and
    // STERN_FARBE hold only for this drawing and are set back at the end, else the next picture
    // would also appear as a trail.
    Zustand& z = ZUSTAND;
    z.SPUR = true;
    gr::setcolor(kSpurFarbe);
    z.STERN_FARBE = kSpurFarbe;
    if (z.PLANETARIUM_WAHL == 'P')
        STERNE_POLAR();
    else
        STERNE_KARTESISCH();
    KOERPER_ZEICHNEN();
    gr::setcolor(15);
    z.SPUR = false;
    z.STERN_FARBE = kSternFarbe;
}

// The trail is drawn while the old positions are still there; only then does the moment move and
// everything get computed anew. "+" and "-" leave a trail, "*" and "/" step without one.
void zeitschritt(unsigned char taste) {
    Zustand& z = ZUSTAND;
    neu_berechnung_melden();
    if (taste == '+' || taste == '-') spur_zeichnen();
    const Zeitschritt s = zeitschritt_aus(z.ZEITSCHRITT);
    const real richtung = taste == '+' || taste == '*' ? 1 : -1;
    zeitpunkt_verschieben(richtung * s.tage);
    z.WELTZEIT += richtung * s.stunden;
    STERNZEIT_BERECHNEN();
    // The stars computed next belong to the shifted moment, not to the one that comes back when
    // the picture is left, so they are not marked as valid.
    z.STERNE_GUELTIG = false;
    ALLE_STERNE_BERECHNEN();
    POSITIONEN_KARTE();
}

// Panning and zooming stop where X_VERSATZ would overflow, so that the
// strip never jumps; the view direction is not reduced into 1..360.
void zoomen(bool ein) {
    Zustand& z = ZUSTAND;
    // The new scale is tested together with the present direction before anything is stored, so a
    // refused zoom changes nothing. PIXEL_MASSSTAB has to follow MASSSTAB; the horizon's y stays
    // where it is.
    const int k = ein ? zoom_ein(z.MASSSTAB) : zoom_aus(z.MASSSTAB);
    if (!blick_passt(z.X_FAKTOR, k, z.BLICK_AZIMUT, gr::getmaxx())) return;
    z.MASSSTAB = static_cast<std::int16_t>(k);
    z.PIXEL_MASSSTAB = round_even_r(z.X_FAKTOR * z.MASSSTAB);
}

void blick_drehen(real grad) {
    Zustand& z = ZUSTAND;
    // Kept as an int until blick_passt has accepted it, so that the test sees the true value and
    // not one already cut to 16 bits.
    const int neu = round_even(z.BLICK_AZIMUT + grad);
    if (blick_passt(z.X_FAKTOR, z.MASSSTAB, neu, gr::getmaxx())) z.BLICK_AZIMUT = static_cast<std::int16_t>(neu);
}

// The horizon moves by dy pixels while its y fits HORIZONT_Y (16 bits).
void horizont_schieben(int dy) {
    Zustand& z = ZUSTAND;
    const int neu = z.HORIZONT_Y + dy;
    if (neu >= std::numeric_limits<std::int16_t>::min() && neu <= std::numeric_limits<std::int16_t>::max())
        z.HORIZONT_Y = static_cast<std::int16_t>(neu);
}

// One picture after another until the command "7".
void bilder(bool& zeit_verstellt) {
    Zustand& z = ZUSTAND;
    for (;;) {
        // Keys pressed while the last picture was being computed are dropped, so that they do not
        // run as commands.
        TASTATUR_LEEREN();
        planetarium_bild();
        gr::setvisualpage(1);
        gr::setvisualpage(0);
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
        DATUMS_KASTEN.links = 1;
        DATUMS_KASTEN.oben = 1;
        do {
            GRAFIK_EINGABE();
            TASTATUR_LEEREN();
        } while (!NEU_ZEICHNEN);
        // befehl_ausfuehren has no case for P and just goes on; the wish is met in the next
        // planetarium_bild, before the buttons are drawn.
        if (z.TASTE == 'P') {
            gr::cleardevice();
            z.DRUCK_WUNSCH = true;
        }
        // The pointer must be off the screen while commands and the next picture draw;
        // koordinaten_feld shows it again.
        if (z.MAUS_DA) MAUS_VERSTECKEN();
        if (!befehl_ausfuehren(z.TASTE, zeit_verstellt)) return;
    }
}

}  // namespace

// Gives the same step twice, as days for the date and as hours for WELTZEIT. Whole days leave the
// clock time alone, hence 0 hours; a month counts as 30 days. Any other text means ten minutes:
// 0.006944 days times 24 is about 0.1667 hours.
Zeitschritt zeitschritt_aus(const std::string& zeitschritt) {
    if (zeitschritt == "1Stde") return {1.0L / 24, 1.0L};
    if (zeitschritt == "1_Tag") return {1.0L, 0};
    if (zeitschritt == "1Mont") return {30.0L, 0};
    return {0.006944L, 0.1666666667L};
}

// Unknown letters change nothing but still return true, so the picture is drawn again.
// zeit_verstellt is only ever set here, so one time step marks the whole pass.
bool befehl_ausfuehren(unsigned char taste, bool& zeit_verstellt) {
    Zustand& z = ZUSTAND;
    const real s = z.PIXEL_MASSSTAB;
    switch (taste) {
        case '+':
        case '-':
        case '*':
        case '/':
            zeit_verstellt = true;
            zeitschritt(taste);
            break;
        case 'I':
            z.INFO_FELD = !z.INFO_FELD;
            // Switched on, the panels are simply drawn over the picture; switched off, the picture
            // must be erased, or they would stay visible.
            z.OHNE_LOESCHEN = z.INFO_FELD;
            break;
        case 'N': z.BLICK_AZIMUT = 1; break;
        case 'E': z.BLICK_AZIMUT = 90; break;
        case 'S': z.BLICK_AZIMUT = 180; break;
        case 'W': z.BLICK_AZIMUT = 270; break;
        case '0': z.HORIZONT_Y = kHorizontGrundY; break;
        case 'a':
        case 'b':
        case 'c':
        case 'd':
        case 'e':
            // The letters a to e look 10 to 50 degrees up, f to j as far down. With 5 pixels per
            // degree, "c" puts the horizon 5 * 10 * 3 = 150 pixels below its base.
            z.HORIZONT_Y = static_cast<std::int16_t>(round_even(kHorizontGrundY + s * 10 * (taste - 'a' + 1)));
            break;
        case 'f':
        case 'g':
        case 'h':
        case 'i':
        case 'j':
            z.HORIZONT_Y = static_cast<std::int16_t>(round_even(kHorizontGrundY - s * 10 * (taste - 'f' + 1)));
            break;
        // The step shrinks as the scale grows, so that the picture shifts by about the same width:
        // at MASSSTAB 5 it is 20 degrees, at 10 only 10.
        case 'L': blick_drehen(-100.0L / z.MASSSTAB); break;
        case 'R': blick_drehen(100.0L / z.MASSSTAB); break;
        case 'O': horizont_schieben(45); break;
        case 'U': horizont_schieben(-55); break;
        case 'X': z.SPIEGELN = !z.SPIEGELN; break;
        case 'Z': zoomen(true); break;
        case key::CTRL_Z: zoomen(false); break;
        case 'K':
            z.GITTER = z.GITTER == 'J' ? 'N' : 'J';
            // Lines can be added to the standing picture, but taking them away needs an erased
            // one. The same holds for the figures under B.
            if (z.GITTER == 'J') z.OHNE_LOESCHEN = true;
            break;
        case 'B':
            z.FIGUREN = !z.FIGUREN;
            if (z.FIGUREN) z.OHNE_LOESCHEN = true;
            break;
        case '?': STERNBILD_HILFE(); break;
        case 'D':
            ZEITSCHRITT_DIALOG();
            z.OHNE_LOESCHEN = true;
            break;
        case '7': return false;
        default: break;
    }
    return true;
}

void PLANETARIUM() {
    Zustand& z = ZUSTAND;
    bool zeit_verstellt = false;
    z.SPIEGELN = false;
    z.INFO_FELD = true;
    z.PLANETARIUM_AKTIV = true;
    z.OHNE_LOESCHEN = false;
    z.DRUCK_WUNSCH = false;
    {
        // Lives to the end of this block, so the moment is put back both on the early return and
        // before the star check below.
        const ZeitpunktSicherung sicherung;
        z.EINGABE_KASTEN = "  [     ]   ";
        modus_dialog();
        if (z.PLANETARIUM_WAHL == 'M') {
            z.PLANETARIUM_AKTIV = false;
            return;
        }
        int blick_hoehe = 0;
        if (z.PLANETARIUM_WAHL == 'K')
            blick_hoehe = kartesische_parameter();
        else
            polare_parameter();
        // Writes its progress in text mode, so it has to come before the switch to graphics.
        berechnung_anzeigen();
        grafik_einrichten(blick_hoehe);
        bilder(zeit_verstellt);
    }
    // The moment is the old one again while the stars are those of the last step. Without a time
    // step they stay valid and the next pass need not compute them.
    if (zeit_verstellt) z.STERNE_GUELTIG = false;
    // Anything but M keeps the loop in PLANETARIUM_ANSICHT going, so leaving a picture leads back
    // to the mode dialog.
    z.PLANETARIUM_WAHL = 'X';
    z.POLAR_MASSSTAB = 0;
}

void PLANETARIUM_ANSICHT() {
    Zustand& z = ZUSTAND;
    // Cleared first, so that an earlier cancel does not count for this dialog.
    z.ABBRUCH = false;
    STERN_AUSWAHL_DIALOG();
    if (!z.ABBRUCH) {
        do {
            // The graphics picture has replaced the text screen, so frame and time line are built
            // again for each pass.
            BILDSCHIRM_RAHMEN();
            ZEITPUNKT_ZEILE();
            PLANETARIUM();
            TEXT_MODUS();
            CURSOR_AUS();
        } while (z.PLANETARIUM_WAHL != 'M');
    }
    z.STERNE_GUELTIG = false;
}
