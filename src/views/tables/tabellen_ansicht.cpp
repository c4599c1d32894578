#include "views/tables/tabellen_ansicht.h"

#include <string>
#include <string_view>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "output/relief_feld.h"
#include "platform/graph.h"
#include "screen/bildschirm.h"
#include "state/koerper_namen.h"
#include "state/zustand.h"
#include "views/tables/tabellen_fragen.h"
#include "views/tables/tabellen_klicks.h"
#include "views/tables/tabellen_seiten.h"
#include "views/tables/tabellen_zustand.h"

namespace {

std::string_view titel() {
    struct Titel {
        std::string_view darstellung, text;
    };
    static constexpr Titel kTitel[] = {
        {"Hell", "  Magnitudo   "}, {"Aufg", "Sichtbarkeit     "}, {"Entf", "Erd - Distanz "},
        {"Rekt", "Rektaszension "}, {"Durc", " Durchmesser  "},    {"Hoeh", "Kulm.-Hoehe     "},
    };
    for (const Titel& t : kTitel)
        if (t.darstellung == DARSTELLUNG) return t.text;
    return {};
}

// Text in the stroked font, vertical: a shadow in colour 8 two pixels right
// and below when schatten, then the text in colour 15.
void senkrecht(int x, int y, int groesse, std::string_view text, bool schatten) {
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::VERT_DIR, groesse);
    if (schatten) {
        gr::setcolor(8);
        gr::outtextxy(x + 2, y + 2, text);
    }
    gr::setcolor(15);
    gr::outtextxy(x, y, text);
}

// The name of the chart's body without the blanks in positions 5 to 10.
std::string koerper_name() {
    std::string name = KOERPER_NAMEN[ZUSTAND.TABELLEN_KOERPER];
    for (std::size_t i = 10; i >= 5; --i)
        if (i <= name.size() && name[i - 1] == ' ') name.erase(i - 1, 1);
    return name;
}

// The print hint in the top right corner, its "P" standing out.
void druck_hinweis() {
    const Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    if (z.FARBE_AN) {
        RELIEF_FELD(523, 1, mx - 1, 15, 3);
    } else {
        gr::setcolor(z.HINTERGRUND);
        for (int y = 2; y <= 14; ++y) gr::line(535, y, 638, y);
    }
    gr::setcolor(z.HINTERGRUND);
    gr::line(533, 17, mx - 1, 17);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::setcolor(11);
    gr::outtextxy(580, 9, "<P> = Drucken");
    gr::setcolor(15);
    gr::outtextxy(580, 9, " P           ");
    gr::line(0, 16, mx, 16);
}

// After the rows: the shadow under the right column and the print hint again.
void seiten_ende() {
    const int mx = gr::getmaxx();
    const int my = gr::getmaxy();
    if (ZUSTAND.FARBE_AN) {
        gr::setcolor(8);
        gr::line(535, my - 3, mx - 1, my - 3);
        gr::line(534, my - 2, mx - 1, my - 2);
        gr::line(534, my - 1, mx - 1, my - 1);
    }
    gr::setcolor(15);
    druck_hinweis();
}

void blaetter_feld() {
    const Zustand& z = ZUSTAND;
    const int my = gr::getmaxy();
    if (z.FARBE_AN) {
        RELIEF_FELD(1, 295, 48, 315, 3);
        RELIEF_FELD(1, 316, 48, my - 15, 3);
        RELIEF_FELD(1, 333, 48, my - 1, 3);
    } else {
        gr::setcolor(z.HINTERGRUND);
        for (int y = 295; y <= 345; ++y) gr::line(5, y, 47, y);
        gr::setcolor(15);
        for (int y : {295, 315, 333}) gr::line(1, y, 48, y);
    }
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::setcolor(11);
    gr::outtextxy(24, 306, "Menue");
    gr::outtextxy(24, 342, "PgDn");
    gr::outtextxy(24, 325, "PgUp");
}

// Waits for the next page, the previous one or the end; P prints the page
// and waits again.
void warten() {
    Zustand& z = ZUSTAND;
    z.TASTE = '{';
    while (z.TASTE == '{') {
        z.TASTE = GRAFIK_ANTWORT(KALEN_KLICKS);
        if (z.TASTE == 'P') {
            DRUCK_BILD();
            z.TASTE = '{';
        }
    }
}

void zurueckblaettern() {
    Zustand& z = ZUSTAND;
    const real tage = SCHRITTWEITE == 1.0L ? 600 : 160;
    z.JUL_DATUM = round_even_r(z.JUL_DATUM - tage);
    z.TAGESNUMMER = round_even_r(z.TAGESNUMMER - tage);
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    z.TAGESNUMMER_GESETZT = true;
    // The page starts on the first row of a new day: its 1st, 6th, ... is
    // dated even when the last page ended on the same day of the month.
    LETZTER_TAG = 35;
}

}  // namespace

void SEITEN_ANFANG() {
    const Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    const int my = gr::getmaxy();
    gr::cleardevice();
    gr::setbkcolor(z.HINTERGRUND);
    if (z.FARBE_AN) {
        RELIEF_FELD(1, 17, 48, 295, 9);
        RELIEF_FELD(1, 1, 522, 15, 9);
        RELIEF_FELD(532, 17, mx - 1, my - 1, 9);
        RELIEF_FELD(1, 316, 48, my - 1, 3);
    }
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    senkrecht(15, 153, 4, titel(), z.FARBE_AN);
    if (DARSTELLUNG == "Aufg" || DARSTELLUNG == "Hoeh") senkrecht(20, 53, 3, koerper_name(), true);
    gr::setcolor(15);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::outtextxy(26, 340, "<ESC>");
    gr::outtextxy(24, 325, "Ende:");
    gr::rectangle(0, 0, mx, my);
    gr::line(0, 16, mx, 16);
    gr::rectangle(49, 16, 531, my - 1);
    druck_hinweis();
}

void TABELLEN_ANSICHT() {
    Zustand& z = ZUSTAND;
    const ZeitpunktSicherung sicherung;
    FRAGE_ZEITRAUM();
    FRAGE_DARSTELLUNG();
    LETZTER_TAG = 35;
    // The chart starts at 12 h UT of the moment's UT date; 0 h UT lies
    // between two noons and goes to the one with the even day number. Every
    // row, the first too, is labelled with the day its positions are for.
    z.TAGESNUMMER = round_even_r(z.JUL_DATUM);
    z.JUL_DATUM = z.TAGESNUMMER;
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    GRAFIK_MODUS_SETZEN();
    z.TAGESNUMMER_GESETZT = true;
    while (true) {
        SEITEN_ANFANG();
        SEITE_ZEICHNEN();
        seiten_ende();
        if (z.TASTE == key::ESC) break;
        TASTATUR_LEEREN();
        blaetter_feld();
        warten();
        if (z.TASTE == 'I')
            zurueckblaettern();
        else if (z.TASTE != 'Q')
            break;
    }
    TEXT_MODUS();
}
