/*
 * Draws the parts common to chart rows and moves the chart on by one row. ZEILEN_ENDE labels the
 * finished row, then advances the dates in ZUSTAND by SCHRITTWEITE and computes positions, so that
 * the next row finds its values ready. SICHTBARKEITS_BALKEN works only from the times passed in,
 * which uhrzeit_x turns into pixels.
 */
#include "views/tables/tabellen_zeile.h"

#include <algorithm>
#include <array>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/tables/tabellen_zustand.h"

std::string datums_text(int tag, int monat, std::int32_t jahr) {
    return fmt_int(tag, 2) + "." + fmt_int(monat, 2) + "." + fmt_int(jahr, 5);
}

void TABELLEN_DATUMSZEILE(int y) {
    const Zustand& z = ZUSTAND;
    const int tag = trunc32(z.KALENDER_TAG);
    int linie = 8;
    if (DARSTELLUNG == "Aufg" || DARSTELLUNG == "Hoeh") linie = z.FARBE_AN ? 7 : 15;
    bool datiert = false;
    if (SCHRITTWEITE == 1.0L) {
        datiert = tag == 1;
    } else if (SCHRITTWEITE == 0.25L) {
        constexpr std::array<int, 6> kTage = {1, 6, 11, 16, 21, 26};
        // Four quarter-day rows share a date; only the first passes, since LETZTER_TAG then holds
        // that day. After 26 comes 1, so a new month is dated again.
        datiert = std::find(kTage.begin(), kTage.end(), tag) != kTage.end() && tag != LETZTER_TAG;
        if (datiert) LETZTER_TAG = tag;
    }
    if (!datiert) return;
    gr::setcolor(15);
    gr::outtextxy(582, y, datums_text(tag, trunc32(z.KALENDER_MONAT), trunc32(z.KALENDER_JAHR)));
    gr::setcolor(linie);
    gr::line(51, y, 530, y);
}

bool ZEILEN_ENDE(int y, ZeilenPositionen positionen) {
    Zustand& z = ZUSTAND;
    DATUM_AUS_TAGESNUMMER();
    gr::setcolor(15);
    TABELLEN_DATUMSZEILE(y);
    // The step follows the date line, which needs the date of the row just drawn, and precedes the
    // positions, which belong to the next row.
    z.JUL_DATUM += SCHRITTWEITE;
    z.TAGESNUMMER += SCHRITTWEITE;
    switch (positionen) {
        case ZeilenPositionen::alle:
            ZEITARGUMENT_AUS_JD();
            POSITIONEN_BERECHNEN();
            break;
        case ZeilenPositionen::radek: POSITIONEN_RADEK(); break;
        case ZeilenPositionen::sonne_und_tabellen_koerper:
            ZEITARGUMENT_AUS_JD();
            positionen_sonne_und(z.TABELLEN_KOERPER);
            break;
    }
    z.TAGESNUMMER_GESETZT = true;
    if (!con::keypressed()) return true;
    // A whole key, so that the scan code of an extended key is never taken
    // for ESC.
    z.TASTE = con::read_key().ch;
    return z.TASTE != key::ESC;
}

int uhrzeit_x(real t) {
    int x = round_even(20 * t - 190);
    // Times before noon lie one day (480 pixels) further right: 6 h gives -70, then 410.
    if (x < 50) x += 480;
    return x;
}

void SICHTBARKEITS_BALKEN(const AufUntergang& a, int farbe, int art, int y) {
    gr::setlinestyle(art == 0 ? gr::DOTTED_LINE : gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    const int auf = uhrzeit_x(a.AUFGANG);
    const int unter = uhrzeit_x(a.UNTERGANG);
    const int durch = uhrzeit_x(a.DURCHGANG);
    gr::setcolor(farbe);
    gr::putpixel(auf, y, farbe);
    gr::putpixel(unter, y, farbe);
    if (a.SICHTBAR_STUNDEN != 0 && (y + art) % 2 == 0) {
        gr::circle(durch, y, 2);
        if (auf < unter) gr::line(auf, y, unter, y);
        // A body up at noon, rising at 8 h (x 450) and setting at 16 h (x 130), crosses the edge
        // of the scale, so its bar is two pieces.
        if (auf > unter) {
            gr::line(530, y, auf, y);
            gr::line(50, y, unter, y);
        }
        if (a.SICHTBAR_STUNDEN == 24) gr::line(530, y, 50, y);
    }
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
}
