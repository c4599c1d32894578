#include "views/planet_chart/bahnen_zeichnen.h"

#include <string_view>

#include "output/startbilder.h"
#include "platform/graph.h"
#include "runtime/real.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"

namespace {

constexpr real kGradJeRadiant = 57.2957777L;
constexpr std::string_view kBuchstaben[] = {"", "", "m", "V", "M", "J", "S", "U", "N", "P"};

// A longitude in degrees reduced to one turn (the sign kept).
real reduziert(real grad) { return grad - 360 * int_r(grad / 360); }

// The chart angle of a body at the given longitude: 90 degrees on, with an
// end at 270 degrees (where the arc would start) moved to 271.
int winkel_voraus(real grad) {
    const int a = round_even(grad) + 90;
    return a == 270 ? 271 : a;
}

bool sichtbar(BahnPunkt p) { return p.x > 0 && p.x < gr::getmaxx() && p.y > 0 && p.y < gr::getmaxy(); }

void buchstabe(int x, int y, int k) { gr::outtextxy(x, y, kBuchstaben[k]); }

int radius(const BahnenKarte& karte, int k) { return round_even(ZUSTAND.ENTFERNUNG[k] * karte.AE_MASSSTAB); }

struct Bahn {
    int dx, dy, r;  // centre relative to the Sun, radius (pixels)
};

void bahnen(const BahnenKarte& karte, std::initializer_list<Bahn> liste) {
    gr::setcolor(gr::LIGHTCYAN);
    for (const Bahn& b : liste) gr::circle(karte.cx + b.dx, kSonneY + b.dy, b.r);
}

// Mercury to Mars, then the Earth with the Moon's orbit and the Moon.
void innere_planeten(const BahnenKarte& karte, BahnPunkt erde) {
    const Startbilder& b = STARTBILDER;
    const Bahn bahn[] = {{8, 3, 42}, {0, 0, 80}, {-8, 11, 167}};
    const int max_x = gr::getmaxx();
    for (int k = 2; k <= 4; ++k) {
        gr::setcolor(karte.LOESCHEN ? gr::BLACK : gr::LIGHTCYAN);
        const BahnPunkt p = planet_punkt(karte, k, erde);
        if (!sichtbar(p)) continue;
        if (p.x > karte.cx) buchstabe(p.x + 15, p.y, k);
        if (p.x < karte.cx) buchstabe(p.x - 15, p.y, k);
        if (p.x > max_x - 25) buchstabe(p.x, p.y - 15, k);
        b.SCHEIBE_4.setzen(p.x - 6, p.y - 6, gr::XOR_PUT);
        bahnen(karte, {bahn[k - nr(KOERPER_NR::merkur)]});
    }
    const int mond = winkel_voraus(15 * ZUSTAND.REKTASZENSION[nr(KOERPER_NR::mond)]);
    b.RING_SCHEIBE.setzen(erde.x - 30, erde.y - 29, gr::XOR_PUT);
    const BahnPunkt m = BAHN_ENDPUNKT(mond, 25, erde);
    b.WINZIGE_SCHEIBE.setzen(m.x - 4, m.y - 4, gr::XOR_PUT);
}

// Inside the chart frame: within its innermost rectangle (189, 4) to
// (getmaxx - 5, 329), so that erasing leaves the frame and the menu panel
// alone.
bool im_rahmen(BahnPunkt p) { return p.x > 189 && p.x < gr::getmaxx() - 5 && p.y > 4 && p.y < 329; }

// The x of the letter of a point: 20 pixels right of it when it lies right
// of the Sun, else 20 pixels left.
int buchstabe_x(const BahnenKarte& karte, BahnPunkt p) { return p.x > karte.cx ? p.x + 20 : p.x - 20; }

// An arrow on the line from the Earth towards a body: its point and the
// ends of its three strokes.
struct Pfeil {
    BahnPunkt spitze, schaft, links, rechts;
};

// The arrow at chart angle a, kuerzer pixels short of the radius r.
Pfeil pfeil_punkte(int a, int r, int kuerzer, BahnPunkt erde) {
    return {BAHN_ENDPUNKT(a, r - kuerzer, erde), BAHN_ENDPUNKT(a, r - kuerzer - 30, erde),
            BAHN_ENDPUNKT(a + 2, r - kuerzer - 10, erde), BAHN_ENDPUNKT(a - 2, r - kuerzer - 10, erde)};
}

// The strokes and the letter (8 x 8 pixels, centred) all lie inside the frame.
bool pfeil_im_rahmen(const BahnenKarte& karte, const Pfeil& pf) {
    const int bx = buchstabe_x(karte, pf.spitze), by = pf.spitze.y;
    for (BahnPunkt q :
         {pf.spitze, pf.schaft, pf.links, pf.rechts, BahnPunkt{bx - 4, by - 4}, BahnPunkt{bx + 3, by + 3}})
        if (!im_rahmen(q)) return false;
    return true;
}

// Neptune or Pluto, too far for the screen: an arrow on the line from the
// Earth towards it, 150 pixels short of its point, or 330 when the arrow or
// its letter would leave the chart frame.
void pfeil(const BahnenKarte& karte, int k, BahnPunkt erde) {
    const int a = bahn_winkel(k);
    const int r = radius(karte, k);
    Pfeil pf = pfeil_punkte(a, r, 150, erde);
    if (!pfeil_im_rahmen(karte, pf)) pf = pfeil_punkte(a, r, 330, erde);
    for (BahnPunkt q : {pf.schaft, pf.links, pf.rechts}) gr::line(pf.spitze.x, pf.spitze.y, q.x, q.y);
    buchstabe(buchstabe_x(karte, pf.spitze), pf.spitze.y, k);
}

// The small Earth, Mars to Uranus (Saturn with its rings), the arrows
// towards Neptune and Pluto, the orbits of Mars to Uranus.
void aeussere_planeten(const BahnenKarte& karte, BahnPunkt erde) {
    const Startbilder& b = STARTBILDER;
    const int max_x = gr::getmaxx();
    b.KLEINE_SCHEIBE.setzen(erde.x - 6, erde.y - 6, gr::XOR_PUT);
    for (int k = 4; k <= 9; ++k) {
        gr::setcolor(karte.LOESCHEN ? gr::BLACK : gr::LIGHTCYAN);
        if (k >= nr(KOERPER_NR::neptun)) {
            pfeil(karte, k, erde);
            continue;
        }
        const BahnPunkt p = planet_punkt(karte, k, erde);
        if (!sichtbar(p)) continue;
        if (p.x > karte.cx) buchstabe(p.x + 20, p.y, k);
        if (p.x < karte.cx || p.x > max_x - 15) buchstabe(p.x - 20, p.y, k);
        if (k == nr(KOERPER_NR::saturn))
            b.RINGPLANET.setzen(p.x - 75, p.y - 49, gr::XOR_PUT);
        else
            b.SCHEIBE_4.setzen(p.x - 6, p.y - 6, gr::XOR_PUT);
    }
    bahnen(karte, {{-1, 2, 15}, {0, 3, 52}, {5, 1, 96}, {2, -5, 193}});
}

void rahmen(const BahnenKarte& karte) {
    const int max_x = gr::getmaxx();
    gr::setcolor(gr::LIGHTCYAN);
    gr::line(karte.cx, 20, karte.cx, 310);
    gr::line(190, kSonneY, max_x - 4, kSonneY);
    gr::line(185, 1, 185, 333);
    gr::rectangle(187, 2, max_x - 3, 331);
    gr::rectangle(188, 3, max_x - 4, 330);
    gr::rectangle(189, 4, max_x - 5, 329);
}

}  // namespace

int bahn_winkel(int k) { return winkel_voraus(reduziert(ZUSTAND.EKL_LAENGE[k] * kGradJeRadiant)); }

BahnPunkt erde_punkt(const BahnenKarte& karte) {
    int a = round_even(reduziert(ZUSTAND.EKL_LAENGE[nr(KOERPER_NR::sonne)] * kGradJeRadiant)) - 90;
    if (a == 270) a = 269;
    return BAHN_ENDPUNKT(a, karte.AE_MASSSTAB, {karte.cx, kSonneY});
}

BahnPunkt planet_punkt(const BahnenKarte& karte, int k, BahnPunkt erde) {
    return BAHN_ENDPUNKT(bahn_winkel(k), radius(karte, k), erde);
}

void PLANETEN_ZEICHNEN(BahnenKarte& karte) {
    const BahnPunkt erde = erde_punkt(karte);
    if (karte.art == 'U')
        aeussere_planeten(karte, erde);
    else
        innere_planeten(karte, erde);
    karte.LOESCHEN = false;
    rahmen(karte);
}
