/*
 * Brings up graphics mode and draws the splash screen shown while the data are read. The driver
 * start comes first, because it supplies the screen size and the driver number on which the layout
 * and the colour look depend. The star field is drawn next, and the border and the three panels go
 * over it. The waiting function is separate, so the caller decides when the pause begins.
 */
#include "shell/grafik_start.h"

#include "input/maus.h"
#include "output/relief_feld.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/rng.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

namespace {

// A panel of the splash screen: raised in the colour look, else cleared
// and framed.
void vorspann_feld(int x1, int y1, int x2, int y2, int farbe) {
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD(x1, y1, x2, y2, farbe);
        return;
    }
    // The viewport limits the clearing to the panel; it is then widened to the whole screen again,
    // because the frame below uses absolute coordinates.
    gr::setviewport(x1, y1, x2, y2, true);
    gr::clearviewport();
    gr::setviewport(0, 0, gr::getmaxx(), gr::getmaxy(), true);
    gr::setcolor(gr::LIGHTCYAN);
    gr::rectangle(x1, y1, x2, y2);
    gr::rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

void sternenhimmel() {
    // The fixed seed gives the same sky at every start.
    rng::randseed(1991);
    for (int i = 0; i < 2000; ++i) {
        const int x = rng::random(static_cast<std::uint16_t>(gr::getmaxx()));
        const int y = rng::random(static_cast<std::uint16_t>(gr::getmaxy()));
        gr::putpixel(x, y, gr::WHITE);
        // Stars in columns divisible by ten get four more pixels and look larger: one at (20, 50)
        // adds (22, 51), (19, 48), (18, 51) and (20, 48).
        if (x % 10 == 0) {
            gr::putpixel(x + 2, y + 1, gr::WHITE);
            gr::putpixel(x - 1, y - 2, gr::WHITE);
            gr::putpixel(x - 2, y + 1, gr::WHITE);
            gr::putpixel(x, y - 2, gr::WHITE);
        }
    }
}

// Expects centred text justification, since mitte is the middle of the title and not its left
// edge.
void titel(int mitte) {
    vorspann_feld(38, 26, gr::getmaxx() - 37, 87, gr::LIGHTBLUE);
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 6);
    const std::string_view t = "ZENITHOVAR 5.0 Beta";
    if (ZUSTAND.FARBE_AN) {
        gr::setcolor(gr::DARKGRAY);
        // The shadow is drawn before the white text, which must lie on top. Three copies one pixel
        // apart thicken the strokes, here and in the white text.
        for (int dx : {3, 4, 5}) gr::outtextxy(mitte + dx, 49, t);
    }
    gr::setcolor(gr::WHITE);
    for (int dx : {0, 2, 1}) gr::outtextxy(mitte + dx, 47, t);
}

void untertitel(real halbe_breite) {
    vorspann_feld(round_even(halbe_breite - 160), 217, round_even(halbe_breite + 160), 282, gr::CYAN);
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 2);
    const int farben[] = {gr::DARKGRAY, gr::LIGHTCYAN};
    const int versatz[] = {4, 3};
    // The first pass draws the dark shadow, the second the light text one pixel further left and
    // one higher.
    for (int i = 0; i < 2; ++i) {
        gr::setcolor(farben[i]);
        const int x = round_even(halbe_breite + versatz[i]);
        gr::outtextxy(x, 231 - i, "Astronomische Datenbank");
        gr::outtextxy(x, 261 - i, "+  Planetaniumsprogramm");
    }
}

// The box is 260 pixels wide around the middle of the screen. White is set again at the end, so
// later drawing does not inherit the red.
void meldung(real halbe_breite) {
    const int x1 = round_even(halbe_breite - 130), x2 = round_even(halbe_breite + 130);
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD(x1, 320, x2, 336, gr::LIGHTCYAN);
    } else {
        gr::setcolor(gr::WHITE);
        gr::rectangle(x1, 320, x2, 336);
    }
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::setcolor(gr::LIGHTRED);
    gr::outtextxy(round_even(halbe_breite), 329, "Die Daten werden gelesen ..");
    gr::setcolor(gr::WHITE);
}

}  // namespace

void TREIBER_ANMELDEN() {
    const int ergebnisse[] = {gr::registerbgidriver(gr::CGA), gr::registerbgidriver(gr::EGA),
                              gr::registerbgidriver(gr::HERCMONO), gr::registerbgifont(gr::SANS_SERIF_FONT)};
    // One F is written however many registrations fail, and the start goes on.
    for (int e : ergebnisse)
        if (e < 0) {
            con::write('F');
            break;
        }
    // The first start only detects the driver and its mode. Graphics is then closed and opened
    // again with that driver and a mode of at most 1: a detected mode 2 becomes 1, while 0 stays
    // 0.
    int treiber = gr::DETECT, modus = 1;
    gr::initgraph(treiber, modus, "");
    gr::closegraph();
    if (modus > 0) modus = 1;
    gr::initgraph(treiber, modus, "");
    ZUSTAND.GRAFIK_TREIBER = static_cast<std::int16_t>(treiber);
    ZUSTAND.GRAFIK_MODUS = static_cast<std::int16_t>(gr::getgraphmode());
    ZUSTAND.GRAFIK_FEHLER = static_cast<std::int16_t>(gr::graphresult());
    gr::setbkcolor(ZUSTAND.HINTERGRUND);
    // Horizontal scale relative to a width of 720: a largest column of 639 gives 0.8875.
    ZUSTAND.X_FAKTOR = static_cast<real>(gr::getmaxx()) / 720;
    HERCULES_ANPASSUNG = true;
    std::int16_t tasten = 0;
    MAUS_PRUEFEN(HERCULES_ANPASSUNG, ZUSTAND.MAUS_DA, tasten);
    ZUSTAND.GRAFIK_AKTIV = true;
}

void GRAFIK_START() {
    TREIBER_ANMELDEN();
    // Needs the driver number just stored, and must be set before the panels, which choose between
    // relief and plain frame by it.
    ZUSTAND.FARBE_AN = ZUSTAND.GRAFIK_TREIBER != gr::HERCMONO && ZUSTAND.HINTERGRUND == 1;
    gr::setactivepage(0);
    gr::setvisualpage(0);
    sternenhimmel();

    const int mx = gr::getmaxx(), my = gr::getmaxy();
    gr::setcolor(gr::LIGHTCYAN);
    gr::setbkcolor(ZUSTAND.HINTERGRUND);
    gr::rectangle(0, 0, mx, my);
    gr::rectangle(1, 1, mx - 1, my - 1);
    // The panel texts below are all placed by their centre points.
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);

    const real halbe_breite = static_cast<real>(mx) / 2;
    titel(round_even(halbe_breite));
    untertitel(halbe_breite);
    meldung(halbe_breite);
}

void VORSPANN_WARTEN() {
    // The keyboard is emptied after the pause, so that keys pressed during the splash screen do
    // not reach the next input.
    con::delay(1500);
    TASTATUR_LEEREN();
}
