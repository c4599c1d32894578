// The marks of the Sun, the Moon and the planets on the ecliptic chart.
#include "output/startbilder.h"
#include "platform/graph.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_karte.h"
#include "views/ecliptic/ekliptik_sterne.h"

namespace {

// Mark colours of bodies 1..10 (the Sun and the Moon have no cross).
constexpr int kMarkenFarbe[11] = {0, 0, 10, 13, 12, 11, 3, 15, 15, 15, 0};

// Pointer and name plate of Mercury to Saturn: the pointer image and its
// offset in y, the plate (index of NAMENSSCHILD) and its offset.
struct Zeiger {
    const StartBild Startbilder::*bild;
    int zeiger_dy;
    int schild;
    int schild_dy;
};
constexpr Zeiger kZeiger[5] = {
    {&Startbilder::ZEIGER_50, -50, 1, -65},  // Mercury
    {&Startbilder::ZEIGER_30, 0, 0, 25},     // Venus
    {&Startbilder::ZEIGER_30, -30, 2, -45},  // Mars
    {&Startbilder::ZEIGER_40, 0, 3, 35},     // Jupiter
    {&Startbilder::ZEIGER_40, -40, 4, -55},  // Saturn
};

// The mark colour of every body when zv was started with "m".
constexpr int kWeisseMarke = gr::WHITE;

// The cross of body n (Mercury to Pluto) at (x, y).
void kreuz(int n, int x, int y) { pixel_kreuz(x, y, ZUSTAND.WEISSE_MARKEN ? kWeisseMarke : kMarkenFarbe[n]); }

bool zwischen(int n, KOERPER_NR von, KOERPER_NR bis) { return n >= nr(von) && n <= nr(bis); }

}  // namespace

void planeten_spuren() {
    const EkliptikProjektion p = EKLIPTIK_PROJEKTION();
    for (int n = 2; n <= 9; ++n) kreuz(n, p.x(ZUSTAND.REKTASZENSION[n]), p.y(ZUSTAND.DEKLINATION[n]));
}

void PLANETEN_MARKEN() {
    const Zustand& z = ZUSTAND;
    const EkliptikProjektion p = EKLIPTIK_PROJEKTION();
    const Startbilder& b = STARTBILDER;
    for (int n = 1; n <= 10; ++n) {
        const int x = p.x(z.REKTASZENSION[n]);
        const int y = p.y(z.DEKLINATION[n]);
        if (zwischen(n, KOERPER_NR::merkur, KOERPER_NR::pluto)) kreuz(n, x, y);
        if (zwischen(n, KOERPER_NR::uranus, KOERPER_NR::pluto)) {
            gr::circle(x, y, 3);
            gr::circle(x, y, 5);
        }
        if (n == nr(KOERPER_NR::sonne)) b.SONNEN_SCHEIBE.setzen(x - 19, y - 19, gr::XOR_PUT);
        if (n == nr(KOERPER_NR::mond)) b.MOND_SCHEIBE.setzen(x - 19, y - 19, gr::XOR_PUT);
        if (zwischen(n, KOERPER_NR::merkur, KOERPER_NR::saturn)) {
            const Zeiger& zg = kZeiger[n - nr(KOERPER_NR::merkur)];
            b.PLANETEN_SCHEIBE.setzen(x - 6, y - 6, gr::XOR_PUT);
            (b.*zg.bild).setzen(x, y + zg.zeiger_dy, gr::XOR_PUT);
            b.NAMENSSCHILD[zg.schild].setzen(x - 40, y + zg.schild_dy, gr::XOR_PUT);
        }
        if (n == nr(KOERPER_NR::uranus)) gr::outtextxy(x, y + 10, "U");
        if (n == nr(KOERPER_NR::neptun)) gr::outtextxy(x, y - 10, "N");
        if (n == nr(KOERPER_NR::pluto)) gr::outtextxy(x, y - 10, "P");
    }
}
