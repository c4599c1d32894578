/*
 * Draws the paths of four Jupiter moons through one month as wavy lines, with time running down
 * the screen and the distance from Jupiter across it, beside a panel of facts about each moon.
 * JUPITERMONDE sets up graphics mode, has MONDE_TAFEL fill the right side, plots the curves step
 * by step, then waits in the key loop before going back to text mode.
 */
#include "views/sheets/jupitermonde_bild.h"

#include <string>

#include "astro/jupitermonde.h"
#include "astro/zeit.h"
#include "input/eingabe.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "output/relief_feld.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

// Both fields cover rows 335 to 345 and meet at the jupiter column: a click to its left counts as
// P, one to its right as ESC.
constexpr GrafikFeld kJuMoFelder[] = {
    {335, 345, Bezug::links, 342, Bezug::jupiter, 0, 'P'},
    {335, 345, Bezug::jupiter, 0, Bezug::rechts, 0, key::ESC},
};
constexpr ZeigerStart kJuMoStart{Bezug::jupiter, 0, 332};
const GrafikKontext JU_MO_KLICKS{"Ju_Mo", kJuMoFelder, "P", &kJuMoStart, {}, true};

namespace {

constexpr int kSchritte = 384;      // 32 days of 2 hours
constexpr int kTafelLinks = 342;    // left edge of the panel
constexpr int kJupiterMitte = 190;  // screen column of Jupiter's centre
constexpr int kPixelJeRadius = 5;   // screen columns per Jupiter radius

// Texts of one panel with the screen row of each line. The entries of kMondTexte stand in the
// order of JUPITER_MONDE, since both are read with the same index.
struct MondText {
    int y[3];
    std::string_view zeile[3];
};

constexpr MondText kMondTexte[4] = {
    {{106, 126, 141},
     {"IO                innere Bahn"_cp, "Dist.421500 km  Spez.Dichte 3.5g/cm3"_cp,
      "Radius 1817 km  Umlaufdauer 1.77 Tge"_cp}},
    {{165, 185, 200},
     {"EUROPA                2. Bahn"_cp, "Dist.670500 km  Spez.Dichte 3.3g/cm3"_cp,
      "Radius 1533 km  Umlaufdauer 3.50 Tge"_cp}},
    {{224, 244, 259},
     {"GANIMED               3. Bahn"_cp, "Dist.1.07Mio Km Spez.Dichte 1.9g/cm3"_cp,
      "Radius 2600 km  Umlaufdauer 7.19 Tge"_cp}},
    {{283, 303, 318},
     {"CALLISTO            Außenbahn"_cp, "Dist.1.9 Mio Km Spez.Dichte 1.6g/cm3"_cp,
      "Radius 2420 km  Umlaufdauer 16.7 Tge"_cp}},
};

// Separating lines of the four moon panels.
constexpr int kTrenner[5] = {94, 152, 210, 271, 330};

// Screen row of time step r.
int zeile(int r) { return round_even(0.9L * r); }

// The colour stays set afterwards; MONDE_TAFEL relies on that for the headings it writes directly
// with outtextxy.
void text(int x, int y, int farbe, std::string_view t) {
    gr::setcolor(farbe);
    gr::outtextxy(x, y, t);
}

// The key loop: P prints and waits again; any other key leaves, and so
// does a click on "Ende".
void tasten_schleife() {
    Zustand& z = ZUSTAND;
    z.TASTE = '{';
    while (true) {
        z.TASTE = GRAFIK_ANTWORT(JU_MO_KLICKS);
        if (z.TASTE != 'P') return;
        DRUCK_BILD();
    }
}

}  // namespace

// Expects graphics mode and centred text justification from the caller, because its lines are
// placed by their middle.
void MONDE_TAFEL(int jahr, int monat) {
    const int mx = gr::getmaxx();
    const int my = gr::getmaxy();
    // Middle column of the panel: with mx = 639, half of 297 is 148.5, rounded to the even 148,
    // which gives 490.
    const int m = round_even((mx - kTafelLinks) / 2.0L) + kTafelLinks;
    RELIEF_FELD(kTafelLinks, 2, mx - 1, 93, 0);
    gr::setcolor(11);
    gr::rectangle(kTafelLinks + 3, 5, mx - 4, 90);
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 4);
    text(m, 20, 15, "ZENITHOVAR  5.0");
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 2);
    gr::outtextxy(m, 50, "Jupiter - Monde");
    gr::outtextxy(m, 75, "im " + std::string(MONATS_NAMEN[static_cast<std::size_t>(monat)]) + fmt_int(jahr, 6));
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    for (int i = 0; i < 4; ++i) {
        // Panel i reaches from one separator to the next, so four panels need five rows in
        // kTrenner.
        RELIEF_FELD(kTafelLinks, kTrenner[i], mx - 1, kTrenner[i + 1], 0);
        for (int j = 0; j < 3; ++j)
            text(m, kMondTexte[i].y[j], JUPITER_MONDE[static_cast<std::size_t>(i)].farbe, kMondTexte[i].zeile[j]);
    }
    RELIEF_FELD(kTafelLinks, 332, mx - 1, my - 1, 0);
    text(m, 340, 15, "  <P> = Druck      <Taste> = Ende   ");
    // The same line again in colour 11, with blanks in place of the key names. Blanks draw no
    // pixels, so P and Taste keep the colour 15 of the first pass; both strings must stay equally
    // long.
    text(m, 340, 11, "  < > = Druck      <     > = Ende   ");
}

void JUPITERMONDE() {
    const Zustand& z = ZUSTAND;
    // Years before the era count from -1 with no year 0; the shift closes the gap, so -1 becomes 0
    // and -44 becomes -43.
    const std::int32_t jahr = z.JAHR < 0 ? z.JAHR + 1 : z.JAHR;
    const int monat = z.MONAT;
    GRAFIK_MODUS_SETZEN();
    gr::setbkcolor(z.HINTERGRUND);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    const int mx = gr::getmaxx();
    const int my = gr::getmaxy();
    gr::rectangle(1, 1, mx, my);
    gr::rectangle(2, 2, kTafelLinks - 2, my - 1);
    gr::line(kTafelLinks - 1, 2, kTafelLinks - 1, my - 1);
    MONDE_TAFEL(jahr, monat);
    // Jupiter's disk.
    gr::line(187, 3, 187, my - 2);
    gr::line(193, 3, 193, my - 2);
    // Days counted from Julian date 2415020, the form handed to MONDE_POSITION.
    const real start = MONATSANFANG_JD(jahr, monat) - 2415020;
    int vorher[4] = {};
    for (int k = 1; k <= kSchritte; ++k) {
        const int r = k + 2;
        const int y = zeile(r);
        // The first step falls on the start itself and each further one 2 hours later, so k = 13
        // is exactly one day on.
        const auto x = MONDE_POSITION(start + 2.0L * (k - 1) / 24);
        // A day line every 12 steps: k = 12 gives row 13 and the label "1." centred six rows below
        // it. The second condition drops k = 384, so the labels end at 31.
        if (k % 12 == 0 && k / 12 < 32) {
            text(20, y + 6, 7, fmt_int(k / 12, 2) + ".");
            gr::line(3, y, kTafelLinks - 3, y);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // Positions come in Jupiter radii: 5.9 gives 29.5, cut to 29, and column 219; -5.9
            // gives column 161.
            const int px = trunc32(kPixelJeRadius * x[i]) + kJupiterMitte;
            const int farbe = JUPITER_MONDE[i].farbe;
            // 0 means no earlier point, so the first step sets a single pixel. No moon gets near
            // column 0: Callisto, the outermost, swings about 26 radii, or some 130 columns,
            // around 190.
            if (vorher[i] == 0) {
                gr::putpixel(px, y, farbe);
            } else {
                gr::setcolor(farbe);
                // r - 1 is the row of the previous step, matching the column kept in vorher.
                gr::moveto(vorher[i], zeile(r - 1));
                gr::lineto(px, y);
            }
            vorher[i] = px;
        }
    }
    tasten_schleife();
    TEXT_MODUS();
}
