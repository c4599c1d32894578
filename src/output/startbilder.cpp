/*
 * Draws each start-up image on the active page and reads it back as a block into the global
 * STARTBILDER, from which views later put it. STARTBILDER_ZEICHNEN first makes the buffers,
 * pointer, boxes and buttons, then the discs, plates and legend. Images share page areas, so each
 * block is read before anything is drawn over it or the page is cleared. FARBE_AN and HINTERGRUND
 * in ZUSTAND must be set beforehand, because some colours are fixed in the stored pixels.
 */
#include "output/startbilder.h"

#include <optional>
#include <string_view>

#include "output/relief_feld.h"
#include "platform/graph.h"
#include "state/zustand.h"

Startbilder STARTBILDER;

void StartBild::setzen(int x, int y, int op) const { gr::putimage(x, y, daten(), op); }

// Both looks are kept, so a change of FARBE_AN takes effect at the next call without redrawing.
const StartBild& StartBildPaar::gewaehlt() const { return ZUSTAND.FARBE_AN ? farbe : mono; }

namespace {

// A block of the size of the rectangle, not filled.
void anlegen(StartBild& bild, int x1, int y1, int x2, int y2) { bild.block.assign(gr::imagesize(x1, y1, x2, y2), 0); }

// The rectangle as it stands on the page.
void lesen(StartBild& bild, int x1, int y1, int x2, int y2) {
    // getimage writes straight into the block, so it must have its full size first. Both corners
    // belong to the rectangle: 1 to 128 is 128 pixels.
    anlegen(bild, x1, y1, x2, y2);
    gr::getimage(x1, y1, x2, y2, bild.daten());
}

void text(int x, int y, int farbe, std::string_view t) {
    gr::setcolor(farbe);
    gr::outtextxy(x, y, t);
}

void senkrecht(int x, int y1, int y2, int farbe) {
    gr::setcolor(farbe);
    gr::line(x, y1, x, y2);
}

// The groove that divides a button: two dark grey lines down to
// dunkel_bis, then two white ones, the second one pixel shorter.
struct Rille {
    // dunkel_bis is a page row, not an offset from y1: a button at y1 = 335 with 346 ends its dark
    // lines at y1 + 11.
    int dunkel1, dunkel2, hell, dunkel_bis;
};

// A button 13 pixels high: in the colour look a flat cyan panel at
// (x1, y1)-(x2, y1 + 12), in the monochrome look a frame from x =
// mono_links 100 pixels higher up, each with its caption.
struct Knopf {
    int x1, y1, x2;
    std::string_view beschriftung;
    int text_x;
    std::optional<Rille> rille;
    int mono_links;
    std::vector<int> mono_linien;  // vertical lines inside the monochrome frame
};

void knopf(StartBildPaar& paar, const Knopf& k) {
    int y1 = k.y1;
    RELIEF_FELD_FLACH(k.x1, y1, k.x2, y1 + 12, gr::CYAN);
    if (k.rille) {
        senkrecht(k.rille->dunkel1, y1 + 1, k.rille->dunkel_bis, gr::DARKGRAY);
        senkrecht(k.rille->dunkel2, y1 + 1, k.rille->dunkel_bis, gr::DARKGRAY);
        senkrecht(k.rille->hell, y1 + 1, y1 + 11, gr::WHITE);
        senkrecht(k.rille->hell + 1, y1 + 1, y1 + 10, gr::WHITE);
    }
    if (!k.beschriftung.empty()) text(k.text_x, y1 + 7, gr::LIGHTCYAN, k.beschriftung);
    lesen(paar.farbe, k.x1, y1, k.x2, y1 + 12);

    // The same button 100 rows higher: y1 = 335 becomes 235, with the frame on rows 236 to 246
    // inside the block's 235 to 247. That margin keeps neighbours, which share their border row or
    // column, out of each other's blocks.
    y1 -= 100;
    // No colour is set here: the frame takes light cyan from a caption drawn above, or white when
    // the button has none.
    gr::rectangle(k.mono_links, y1 + 1, k.x2 - 1, y1 + 11);
    for (int x : k.mono_linien) gr::line(x, y1 + 1, x, y1 + 11);
    if (!k.beschriftung.empty()) text(k.text_x, y1 + 7, gr::LIGHTCYAN, k.beschriftung);
    lesen(paar.mono, k.x1, y1, k.x2, y1 + 12);
}

void kreise(int x, int y, int farbe, std::initializer_list<int> radien) {
    gr::setcolor(farbe);
    for (int r : radien) gr::circle(x, y, r);
}

// Expects an empty page: nothing is cleared before the pointer and the first monochrome frames are
// read.
void knoepfe_und_kaesten(int mx) {
    Startbilder& b = STARTBILDER;
    anlegen(b.DIALOG_PUFFER, 145, 145, mx - 145, 255);

    // The pointer has no monochrome twin, so its colour is settled here and a later change of
    // FARBE_AN does not reach it.
    gr::setcolor(ZUSTAND.FARBE_AN ? gr::LIGHTRED : gr::WHITE);
    gr::line(209, 201, 209, 214);
    gr::line(200, 207, 218, 207);
    gr::rectangle(204, 204, 214, 210);
    lesen(b.TASTATUR_ZEIGER, 200, 200, 217, 213);
    anlegen(b.ZEIGER_HINTERGRUND, 200, 200, 217, 213);

    RELIEF_FELD_FLACH(1, 1, 128, 14, gr::LIGHTBLUE);
    lesen(b.DATUMS_KASTEN.farbe, 1, 1, 128, 14);
    // Drawn in the white that the relief panel leaves as the drawing colour.
    gr::rectangle(2, 202, 127, 213);
    lesen(b.DATUMS_KASTEN.mono, 1, 201, 128, 214);

    RELIEF_FELD_FLACH(1, 15, 190, 28, gr::LIGHTBLUE);
    lesen(b.INFO_SCHILD.farbe, 1, 15, 190, 28);
    gr::rectangle(2, 216, 189, 227);
    lesen(b.INFO_SCHILD.mono, 1, 215, 190, 228);

    knopf(b.MENUE_KNOPF, {mx - 46, 335, mx - 2, "Menue", mx - 25, {}, mx - 46, {}});
    gr::cleardevice();
    const Knopf knoepfe[] = {
        {1, 335, 66, "+   *", 33, Rille{32, 31, 33, 346}, 2, {}},
        {66, 335, 131, "-   /", 98, Rille{96, 97, 98, 346}, 67, {}},
        {1, 323, 66, "Drucken", 33, {}, 2, {}},
        {1, 311, 66, "?  Diff", 33, Rille{19, 20, 21, 322}, 2, {20, 21}},
        {mx - 46, 323, mx - 2, "", 0, Rille{mx - 26, mx - 25, mx - 24, 334}, mx - 45, {mx - 25}},
        {mx - 46, 309, mx - 2, "X  I", mx - 25, Rille{mx - 25, mx - 26, mx - 24, 321}, mx - 45, {}},
    };
    // Matched with knoepfe by index, so both lists must keep the same order and length, as must
    // the loop's 6.
    StartBildPaar* bilder[] = {&b.PLUS_KNOPF,  &b.MINUS_KNOPF, &b.DRUCKEN_KNOPF,
                               &b.FRAGE_KNOPF, &b.LEER_KNOPF,  &b.XI_KNOPF};
    for (int i = 0; i < 6; ++i) knopf(*bilder[i], knoepfe[i]);
}

void scheiben_und_schilder() {
    Startbilder& b = STARTBILDER;
    const int hintergrund = ZUSTAND.HINTERGRUND;
    gr::setbkcolor(hintergrund);
    gr::cleardevice();

    // Radius 10 is left out, which sets the outer ring of 11 and 12 apart from the disc.
    kreise(20, 20, gr::YELLOW, {9, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8});
    text(20, 21, hintergrund, "S");
    lesen(b.SONNEN_SCHEIBE, 1, 1, 40, 40);
    kreise(60, 20, gr::WHITE, {9, 1, 2, 3, 4, 5, 6, 7, 8});
    text(60, 21, hintergrund, "M");
    lesen(b.MOND_SCHEIBE, 41, 1, 80, 40);

    StartBild* zeiger[] = {&b.ZEIGER_30, &b.ZEIGER_40, &b.ZEIGER_50};
    // The lines grow from the same point, so each covers the one before and no clearing is needed;
    // a descending order would leave the longer line in the shorter images.
    for (int i = 0; i < 3; ++i) {
        senkrecht(1, 1, 30 + 10 * i, gr::LIGHTCYAN);
        lesen(*zeiger[i], 1, 1, 2, 50);
    }
    gr::cleardevice();

    // This order fixes the index into NAMENSSCHILD: Venus is 0, Merkur 1.
    const char* namen[] = {"Venus", "Merkur", "Mars", "Jupiter", "Saturn"};
    for (int i = 0; i < 5; ++i) {
        text(40, 10, gr::LIGHTCYAN, namen[i]);
        lesen(b.NAMENSSCHILD[i], 1, 1, 80, 20);
        // All names are drawn at one spot, so the last must go before the next.
        gr::cleardevice();
    }

    kreise(7, 7, gr::WHITE, {4, 1, 2, 3});
    lesen(b.PLANETEN_SCHEIBE, 1, 1, 14, 14);
    kreise(27, 27, gr::WHITE, {1, 2, 3});
    lesen(b.KLEINE_SCHEIBE, 21, 21, 34, 34);
    gr::cleardevice();

    RELIEF_FELD(7, 0, 193, 14, gr::MAGENTA);
    text(100, 8, gr::WHITE, "+  -  Warten  P  Quit");
    lesen(b.ANIMATIONS_LEGENDE.farbe, 7, 0, 193, 14);
    // The monochrome legend lies 200 pixels further right, so both blocks are 187 x 15.
    gr::rectangle(207, 0, 393, 14);
    gr::outtextxy(300, 8, "+  -  Warten  P  Quit");
    lesen(b.ANIMATIONS_LEGENDE.mono, 207, 0, 393, 14);
    gr::cleardevice();

    kreise(7, 7, gr::WHITE, {4, 1, 2, 3});
    lesen(b.SCHEIBE_4, 1, 1, 14, 14);
    kreise(51, 30, gr::WHITE, {5});
    kreise(51, 30, gr::LIGHTCYAN, {1, 2, 3, 4});
    kreise(51, 30, gr::WHITE, {25});
    lesen(b.RING_SCHEIBE, 21, 1, 80, 60);
    kreise(95, 5, gr::WHITE, {3, 1, 2});
    lesen(b.WINZIGE_SCHEIBE, 91, 1, 100, 10);
    kreise(275, 50, gr::WHITE, {3, 1, 2});
    gr::ellipse(275, 50, 120, 70, 16, 2);
    gr::ellipse(275, 50, 0, 20, 16, 2);
    // The disc's centre lies 75 columns and 49 rows from the block's corner, which a caller must
    // subtract to centre the planet on a point.
    lesen(b.RINGPLANET, 200, 1, 350, 100);
    gr::cleardevice();
}

}  // namespace

void STARTBILDER_ZEICHNEN() {
    // Needs graphics mode already running, since the right-hand buttons are placed from getmaxx.
    knoepfe_und_kaesten(gr::getmaxx());
    scheiben_und_schilder();
    gr::setcolor(gr::WHITE);
}

void KENNZEILE() {
    gr::setcolor(gr::WHITE);
    gr::outtextxy(gr::getmaxx() - 260, 9, "Linux-Fassung");
}
