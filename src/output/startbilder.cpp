#include "output/startbilder.h"

#include "output/relief_feld.h"
#include "platform/graph.h"
#include "shell/zustand.h"

Startbilder STARTBILDER;

void StartBild::setzen(int x, int y, int op) const { gr::putimage(x, y, daten(), op); }

const StartBild& StartBildPaar::gewaehlt() const { return ZUSTAND.FARBE_AN ? farbe : mono; }

namespace {

// A block of the size of the rectangle, not filled.
void anlegen(StartBild& bild, int x1, int y1, int x2, int y2) {
    bild.block.assign(gr::imagesize(x1, y1, x2, y2), 0);
}

// The rectangle as it stands on the page.
void lesen(StartBild& bild, int x1, int y1, int x2, int y2) {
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

// The groove that divides a button: two dark grey lines, then two white
// ones, the second white line one pixel shorter at the bottom.
void rille(int dunkel1, int dunkel2, int hell, int y1, int y2, int dunkel_bis) {
    senkrecht(dunkel1, y1, dunkel_bis, gr::DARKGRAY);
    senkrecht(dunkel2, y1, dunkel_bis, gr::DARKGRAY);
    senkrecht(hell, y1, y2, gr::WHITE);
    senkrecht(hell + 1, y1, y2 - 1, gr::WHITE);
}

void kreise(int x, int y, int farbe, std::initializer_list<int> radien) {
    gr::setcolor(farbe);
    for (int r : radien) gr::circle(x, y, r);
}

void knoepfe_und_kaesten(int mx) {
    Startbilder& b = STARTBILDER;
    anlegen(b.DIALOG_PUFFER, 145, 145, mx - 145, 255);

    gr::setcolor(ZUSTAND.FARBE_AN ? gr::LIGHTRED : gr::WHITE);
    gr::line(209, 201, 209, 214);
    gr::line(200, 207, 218, 207);
    gr::rectangle(204, 204, 214, 210);
    lesen(b.TASTATUR_ZEIGER, 200, 200, 217, 213);
    anlegen(b.ZEIGER_HINTERGRUND, 200, 200, 217, 213);

    RELIEF_FELD_FLACH(1, 1, 128, 14, gr::LIGHTBLUE);
    lesen(b.DATUMS_KASTEN.farbe, 1, 1, 128, 14);
    gr::rectangle(2, 202, 127, 213);
    lesen(b.DATUMS_KASTEN.mono, 1, 201, 128, 214);

    RELIEF_FELD_FLACH(1, 15, 190, 28, gr::LIGHTBLUE);
    lesen(b.INFO_SCHILD.farbe, 1, 15, 190, 28);
    gr::rectangle(2, 216, 189, 227);
    lesen(b.INFO_SCHILD.mono, 1, 215, 190, 228);

    RELIEF_FELD_FLACH(mx - 46, 335, mx - 2, 347, gr::CYAN);
    text(mx - 25, 342, gr::LIGHTCYAN, "Menue");
    lesen(b.MENUE_KNOPF.farbe, mx - 46, 335, mx - 2, 347);
    gr::rectangle(mx - 46, 236, mx - 3, 246);
    text(mx - 25, 242, gr::LIGHTCYAN, "Menue");
    lesen(b.MENUE_KNOPF.mono, mx - 46, 235, mx - 2, 247);
    gr::cleardevice();

    RELIEF_FELD_FLACH(1, 335, 66, 347, gr::CYAN);
    rille(32, 31, 33, 336, 346, 346);
    text(33, 342, gr::LIGHTCYAN, "+   *");
    lesen(b.PLUS_KNOPF.farbe, 1, 335, 66, 347);
    gr::rectangle(2, 236, 65, 246);
    text(33, 242, gr::LIGHTCYAN, "+   *");
    lesen(b.PLUS_KNOPF.mono, 1, 235, 66, 247);

    RELIEF_FELD_FLACH(66, 335, 131, 347, gr::CYAN);
    rille(96, 97, 98, 336, 346, 346);
    text(98, 342, gr::LIGHTCYAN, "-   /");
    lesen(b.MINUS_KNOPF.farbe, 66, 335, 131, 347);
    gr::rectangle(67, 236, 130, 246);
    text(98, 242, gr::LIGHTCYAN, "-   /");
    lesen(b.MINUS_KNOPF.mono, 66, 235, 131, 247);

    RELIEF_FELD_FLACH(1, 323, 66, 335, gr::CYAN);
    text(33, 330, gr::LIGHTCYAN, "Drucken");
    lesen(b.DRUCKEN_KNOPF.farbe, 1, 323, 66, 335);
    gr::rectangle(2, 224, 65, 234);
    text(33, 230, gr::LIGHTCYAN, "Drucken");
    lesen(b.DRUCKEN_KNOPF.mono, 1, 223, 66, 235);

    RELIEF_FELD_FLACH(1, 311, 66, 323, gr::CYAN);
    rille(19, 20, 21, 312, 322, 322);
    text(33, 318, gr::LIGHTCYAN, "?  Diff");
    lesen(b.FRAGE_KNOPF.farbe, 1, 311, 66, 323);
    gr::rectangle(2, 212, 65, 222);
    gr::line(20, 212, 20, 222);
    gr::line(21, 212, 21, 222);
    text(33, 218, gr::LIGHTCYAN, "?  Diff");
    lesen(b.FRAGE_KNOPF.mono, 1, 211, 66, 223);

    RELIEF_FELD_FLACH(mx - 46, 323, mx - 2, 335, gr::CYAN);
    rille(mx - 26, mx - 25, mx - 24, 324, 334, 334);
    lesen(b.LEER_KNOPF.farbe, mx - 46, 323, mx - 2, 335);
    gr::rectangle(mx - 45, 224, mx - 3, 234);
    gr::line(mx - 25, 224, mx - 25, 234);
    lesen(b.LEER_KNOPF.mono, mx - 46, 223, mx - 2, 235);

    RELIEF_FELD_FLACH(mx - 46, 309, mx - 2, 321, gr::CYAN);
    rille(mx - 25, mx - 26, mx - 24, 310, 320, 321);
    text(mx - 25, 316, gr::LIGHTCYAN, "X  I");
    lesen(b.XI_KNOPF.farbe, mx - 46, 309, mx - 2, 321);
    gr::rectangle(mx - 45, 210, mx - 3, 220);
    text(mx - 25, 216, gr::LIGHTCYAN, "X  I");
    lesen(b.XI_KNOPF.mono, mx - 46, 209, mx - 2, 221);
}

void scheiben_und_schilder() {
    Startbilder& b = STARTBILDER;
    const int hintergrund = ZUSTAND.HINTERGRUND;
    gr::setbkcolor(hintergrund);
    gr::cleardevice();

    kreise(20, 20, gr::YELLOW, {9, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8});
    text(20, 21, hintergrund, "S");
    lesen(b.SONNEN_SCHEIBE, 1, 1, 40, 40);
    kreise(60, 20, gr::WHITE, {9, 1, 2, 3, 4, 5, 6, 7, 8});
    text(60, 21, hintergrund, "M");
    lesen(b.MOND_SCHEIBE, 41, 1, 80, 40);

    StartBild* zeiger[] = {&b.ZEIGER_30, &b.ZEIGER_40, &b.ZEIGER_50};
    for (int i = 0; i < 3; ++i) {
        senkrecht(1, 1, 30 + 10 * i, gr::LIGHTCYAN);
        lesen(*zeiger[i], 1, 1, 2, 50);
    }
    gr::cleardevice();

    const char* namen[] = {"Venus", "Merkur", "Mars", "Jupiter", "Saturn"};
    for (int i = 0; i < 5; ++i) {
        text(40, 10, gr::LIGHTCYAN, namen[i]);
        lesen(b.NAMENSSCHILD[i], 1, 1, 80, 20);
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
    lesen(b.RINGPLANET, 200, 1, 350, 100);
    gr::cleardevice();
}

}  // namespace

void STARTBILDER_ZEICHNEN() {
    knoepfe_und_kaesten(gr::getmaxx());
    scheiben_und_schilder();
    gr::setcolor(gr::WHITE);
}

void KENNZEILE() {
    gr::setcolor(gr::WHITE);
    gr::outtextxy(gr::getmaxx() - 260, 9, "ZENITHOVAR 5.0  Linux-Fassung");
}
