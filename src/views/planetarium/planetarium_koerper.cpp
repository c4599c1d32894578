// KOERPER_ZEICHNEN: the Sun, the Moon and the planets with their symbols.
#include <string_view>

#include "astro/winkel.h"
#include "platform/graph.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_zeichnen.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

// A body symbol around its centre; offsets turn round when the view is
// mirrored, so the whole symbol is mirrored through its centre.
struct Symbol {
    Punkt m;
    int v;  // 1, or -1 when mirrored

    void linie(int x1, int y1, int x2, int y2) const {
        gr::line(m.x + v * x1, m.y + v * y1, m.x + v * x2, m.y + v * y2);
    }
    void kreis(int r) const { gr::circle(m.x, m.y, r); }
    void text(int dy, std::string_view t) const { gr::outtextxy(m.x, m.y + v * dy, t); }
};

int radius(KOERPER_NR k) {
    if (k == KOERPER_NR::sonne) return 11;
    if (k == KOERPER_NR::mond) return 8;
    if (k >= KOERPER_NR::uranus && k <= KOERPER_NR::pluto) return 3;
    return 4;
}

void symbol_zeichnen(KOERPER_NR k, const Symbol& s) {
    if (k != KOERPER_NR::sonne && k != KOERPER_NR::mond) {
        s.linie(1, 0, -1, 0);
        s.linie(0, 1, 0, -1);
    }
    if (k == KOERPER_NR::sonne) {
        s.kreis(9);
        s.kreis(10);
        s.text(1, "S");
    }
    if (k == KOERPER_NR::mond) {
        s.kreis(10);
        s.text(1, "M");
    }
    s.kreis(radius(k));
    s.kreis(radius(k) + 1);
    switch (k) {
        case KOERPER_NR::venus: VENUS_KREUZ(s.m.x, s.m.y, s.v); break;
        case KOERPER_NR::merkur: s.text(10, "m"); break;
        case KOERPER_NR::jupiter: s.text(15, "J"); break;
        case KOERPER_NR::mars: MARS_PFEIL(s.m.x, s.m.y, s.v); break;
        case KOERPER_NR::saturn:
            SATURN_RING(s.m.x, s.m.y, s.v);
            s.text(15, "S");
            break;
        case KOERPER_NR::uranus: s.text(10, "U"); break;
        case KOERPER_NR::neptun: s.text(-10, "N"); break;
        case KOERPER_NR::pluto: s.text(-10, "P"); break;
        default: break;
    }
}

// The cartesian x of a body, brought onto the strip by a turn either way.
Punkt kartesisch_koerper(const Projektion& proj, real a, real h) {
    Punkt p = proj.punkt(a, h);
    if (p.x < 0) p.x = proj.punkt(a, h, 360).x;
    if (p.x > proj.max_x) p.x = proj.punkt(a, h, -360).x;
    return p;
}

}  // namespace

void KOERPER_ZEICHNEN() {
    const Zustand& z = ZUSTAND;
    if (z.MONITOR_ART == "Color") gr::setcolor(z.SPUR ? kSpurFarbe : gr::YELLOW);
    const Projektion proj = aktuelle_projektion();
    for (int k = 1; k <= 10; ++k) {
        const Horizont hz = AEQU_HORIZONT(z.REKTASZENSION[k], z.DEKLINATION[k] * GRAD_ZU_RAD);
        const Punkt p =
            proj.ist_polar ? proj.punkt(hz.azimut, hz.hoehe) : kartesisch_koerper(proj, hz.azimut, hz.hoehe);
        symbol_zeichnen(static_cast<KOERPER_NR>(k), Symbol{proj.gespiegelt(p), proj.spiegeln ? -1 : 1});
    }
    gr::setcolor(15);
}
