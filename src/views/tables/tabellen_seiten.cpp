/*
 * Draws one chart page row by row. SEITE_ZEICHNEN looks up DARSTELLUNG and calls the matching
 * routine, which writes its scale with kopf and gitter and then hands zeilen a function that
 * paints a single pixel row. The rows read their values from ZUSTAND, so each is painted before
 * ZEILEN_ENDE moves on to the next moment. The functions ending in _x turn values into screen
 * columns, and the grid steps of each page must match their factors.
 */
#include "views/tables/tabellen_seiten.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "astro/mond.h"
#include "astro/winkel.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/tables/tabellen_aufgang.h"
#include "views/tables/tabellen_zeile.h"
#include "views/tables/tabellen_zustand.h"

namespace {

constexpr int kLetzteZeile = 347;

// A body's mark on the list charts: a pixel (radius 0) or a circle, and its
// letter on two rows.
struct Marke {
    int koerper;
    std::string_view buchstabe;
    // Rows that carry the letter, 0 where there is none. Within a list the first rows lie at least
    // 20 apart, which keeps the letters of close bodies from covering each other there.
    int zeile1, zeile2;
    int farbe;
    int radius;
};

constexpr Marke kRektMarken[] = {
    {1, "", 0, 0, 15, 2},      {2, "m", 50, 200, 3, 0},   {3, "V", 70, 220, 13, 0},  {4, "M", 90, 240, 7, 0},
    {5, "J", 110, 260, 11, 0}, {6, "S", 150, 300, 11, 0}, {7, "U", 170, 320, 13, 0}, {8, "N", 190, 340, 9, 0},
    {9, "P", 210, 315, 11, 0}, {10, "", 0, 0, 15, 1},
};
constexpr Marke kHellMarken[] = {
    {1, "", 0, 0, 15, 2},    {2, "m", 50, 260, 3, 0},   {3, "V", 70, 220, 13, 0},
    {4, "M", 90, 240, 7, 0}, {5, "J", 110, 260, 11, 0}, {6, "S", 150, 300, 11, 0},
};
// Distance and diameter; Jupiter's letter on a second row like the others'.
constexpr Marke kEntfMarken[] = {
    {1, "So", 30, 180, 15, 0}, {2, "m", 50, 200, 3, 0},   {3, "V", 70, 220, 13, 0},
    {4, "M", 90, 240, 7, 0},   {5, "J", 110, 260, 11, 0}, {6, "S", 150, 300, 11, 0},
    {7, "U", 170, 320, 13, 0}, {8, "N", 190, 340, 9, 0},  {9, "P", 210, 315, 11, 0},
};

void text(int x, int y, int farbe, std::string_view t) {
    gr::setcolor(farbe);
    gr::outtextxy(x, y, t);
}

// The title of the scale and the default font, centred.
void kopf(std::string_view titel, int x) {
    // gitter and the letters in marken rely on this centring: their x and y are the middle of the
    // text.
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    text(x, 9, 15, titel);
}

// One label of the scale with its grid line.
void gitter(int x, std::string_view beschriftung, int textfarbe, int linienfarbe, int oben, int unten) {
    text(x, 9, textfarbe, beschriftung);
    gr::setcolor(linienfarbe);
    gr::line(x, oben, x, unten);
}

void nulllinie(int x) {
    gr::setcolor(15);
    gr::line(x, 16, x, gr::getmaxy());
}

// Rows von..347, each drawn by zeile and ended by ZEILEN_ENDE.
template <class Zeile>
void zeilen(int von, ZeilenPositionen positionen, Zeile zeile) {
    for (int y = von; y <= kLetzteZeile; ++y) {
        zeile(y);
        // Runs after the last row too, which leaves the date one step on, so the next page starts
        // without a gap or a repeated row.
        if (!ZEILEN_ENDE(y, positionen)) return;
    }
}

template <class Position>
void marken(std::span<const Marke> liste, int y, Position x_von) {
    for (const Marke& m : liste) {
        // x_von gets the body number and looks up the value itself, which lets distance and
        // diameter share one list.
        const int x = x_von(m.koerper);
        if (m.radius == 0) {
            gr::putpixel(x, y, m.farbe);
        } else {
            gr::setcolor(m.farbe);
            gr::circle(x, y, m.radius);
        }
        if (!m.buchstabe.empty() && (y == m.zeile1 || y == m.zeile2)) text(x, y, 15, m.buchstabe);
    }
}

// The lunar nodes and the meridian opposite the Sun (midnight).
void rekt_extras(int y) {
    const real knoten = mond_knoten(ZUSTAND.ZEIT_T);
    // floor also lifts negative angles into the circle: -1 becomes VOLLKREIS - 1.
    const real omega = knoten - VOLLKREIS * std::floor(knoten / VOLLKREIS);
    real gegen = omega + KREISZAHL;
    if (gegen > VOLLKREIS) gegen -= VOLLKREIS;
    for (real w : {omega, gegen}) {
        const int x = knoten_x(w);
        gr::putpixel(x, y, 15);
        if (y == 36 || y == 180) text(x, y, 15, "KN");
    }
    real mitternacht = ZUSTAND.REKTASZENSION[nr(KOERPER_NR::sonne)] + 12;
    // A Sun at 20 h gives 32, so 8 h and column 370.
    if (mitternacht > 24) mitternacht -= 24;
    const int x = rekt_x(mitternacht);
    gr::putpixel(x, y, 15);
    if (y == 23 || y == 160 || y == 330) text(x, y, 15, "MI");
}

}  // namespace

// Hours grow to the left: 6 h lies at 410, 24 h at 50, just inside the frame line at 49.
int rekt_x(real rektaszension) { return 530 - round_even(20 * rektaszension); }
// Brighter bodies lie further right: magnitude 3 gives 110, -2 gives 360.
int hell_x(real helligkeit) { return 260 - round_even(50 * helligkeit); }
int entf_x(real entfernung) { return 530 - round_even(43 * entfernung); }
// A semi-diameter of 0.001 degrees is a diameter of 0.12 minutes and moves 57 columns, to 473,
// where ZEICHNE_DURC has its first grid line.
int durc_x(real halbmesser) { return 530 - round_even(57331.9L * halbmesser); }
// Zero lies at 400 and 90 degrees at 67; heights below the horizon fall right of 400.
int hoeh_x(real hoehe) { return 400 - round_even(3.7L * hoehe); }
// The full circle takes 480 columns, as 24 h do in rekt_x, so half a circle and 12 h both give
// 290.
int knoten_x(real knoten) { return round_even(530 - 480 * knoten / VOLLKREIS); }

void ZEICHNE_REKT() {
    kopf("RA", 20);
    for (int h = 1; h <= 24; ++h) gitter(530 - 20 * h, fmt_int(h), 15, 8, 15, 348);
    zeilen(16, ZeilenPositionen::radek, [](int y) {
        marken(kRektMarken, y, [](int k) { return rekt_x(ZUSTAND.REKTASZENSION[k]); });
        rekt_extras(y);
    });
}

void ZEICHNE_HELL() {
    kopf("Magnitudo", 50);
    for (int m = -5; m <= 3; ++m) gitter(260 - 50 * m, fmt_int(m), m == 0 ? 15 : 7, 8, 15, 348);
    nulllinie(260);
    zeilen(16, ZeilenPositionen::alle,
           [](int y) { marken(kHellMarken, y, [](int k) { return hell_x(ZUSTAND.HELLIGKEIT[k]); }); });
}

void ZEICHNE_ENTF() {
    kopf("A.E.", 29);
    for (int n = 1; n <= 10; ++n) gitter(530 - 43 * n, fmt_int(n), 7, 8, 15, 348);
    nulllinie(530);
    zeilen(16, ZeilenPositionen::alle,
           [](int y) { marken(kEntfMarken, y, [](int k) { return entf_x(ZUSTAND.ENTFERNUNG[k]); }); });
}

void ZEICHNE_DURC() {
    kopf("Min.", 23);
    for (int n = 1; n <= 8; ++n) gitter(round_even(530 - 1.333L * 43 * n), fmt_real(0.12L * n, 4, 2), 7, 8, 15, 348);
    nulllinie(530);
    zeilen(16, ZeilenPositionen::alle,
           [](int y) { marken(kEntfMarken, y, [](int k) { return durc_x(ZUSTAND.HALBMESSER[k]); }); });
}

void ZEICHNE_AUFG() {
    kopf("Uhr", 23);
    for (int k = 12; k <= 36; ++k) {
        const int farbe = k == 24 ? 15 : 7;
        // The axis runs from noon to noon with midnight in the middle: 12 lies at 50, 24 at 290,
        // and 30 at 410 is labelled 6.
        gitter(20 * k - 190, fmt_int(k <= 24 ? k : k - 24), farbe, k == 24 ? 15 : 8, 17, 347);
    }
    nulllinie(530);
    // The site stays the same over the rows, the sidereal time only with the
    // date. The rows show the Sun and the chosen body alone, and the view
    // gives every body its positions back when it ends.
    const TabellenOrt ort = tabellen_ort();
    zeilen(17, ZeilenPositionen::sonne_und_tabellen_koerper, [&ort](int y) {
        const real theta0 = sternzeit_null(ZUSTAND.JUL_DATUM);
        SICHTBARKEITS_BALKEN(AUF_UNTERGANG(nr(KOERPER_NR::sonne), ort, theta0), 7, 0, y);
        const int k = ZUSTAND.TABELLEN_KOERPER;
        // With the Sun chosen, its bar is already drawn.
        if (k != nr(KOERPER_NR::sonne)) SICHTBARKEITS_BALKEN(AUF_UNTERGANG(k, ort, theta0), 11, 1, y);
    });
}

void ZEICHNE_HOEH() {
    kopf("Hoehe°"_cp, 29);
    for (int k = -3; k <= 9; ++k) gitter(400 - 37 * k, fmt_int(10 * k), k == 0 ? 15 : 7, k == 0 ? 15 : 8, 17, 347);
    nulllinie(530);
    // Only the altitude at the transit of the chosen body is drawn, which
    // needs no times and no other body.
    const real phi = ORTS_BREITE_GRAD();
    zeilen(17, ZeilenPositionen::sonne_und_tabellen_koerper, [phi](int y) {
        const int x = hoeh_x(tabellen_kulminations_hoehe(ZUSTAND.DEKLINATION[ZUSTAND.TABELLEN_KOERPER], phi));
        gr::putpixel(x, y, 15);
        // Every second row is filled from the curve to the zero line at 400, on either side of it,
        // which gives a hatched area.
        if (y % 2 == 0) {
            gr::setcolor(7);
            gr::line(x, y, 400, y);
        }
    });
}

void SEITE_ZEICHNEN() {
    struct Seite {
        std::string_view name;
        void (*zeichnen)();
    };
    static constexpr Seite kSeiten[] = {
        {"Rekt", ZEICHNE_REKT}, {"Hell", ZEICHNE_HELL}, {"Entf", ZEICHNE_ENTF},
        {"Durc", ZEICHNE_DURC}, {"Aufg", ZEICHNE_AUFG}, {"Hoeh", ZEICHNE_HOEH},
    };
    // A name without an entry draws nothing, so the names must match those FRAGE_DARSTELLUNG
    // stores.
    for (const Seite& s : kSeiten)
        if (s.name == DARSTELLUNG) s.zeichnen();
}
