#include "views/planetarium/planetarium_zeichnen.h"

#include <array>
#include <cstdlib>

#include "catalog/sterne.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

// Longer figure lines are not drawn (pixels).
constexpr int kLinieMaxX = 500;
constexpr int kLinieMaxY = 300;
// Every fourth pixel of a figure line.
constexpr std::uint16_t kFigurenMuster = 0x1111;

void solide() { gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH); }

// Records 1 to STERN_ANZAHL, in list order, with their number.
template <typename F>
void alle_sterne(F&& f) {
    const int anzahl = ZUSTAND.STERN_ANZAHL;
    STERN* stern = STERN_KATALOG ? STERN_KATALOG->NAECHSTER : nullptr;
    for (int i = 1; i <= anzahl && stern; ++i, stern = stern->NAECHSTER) f(*stern, i);
}

// What the star loops compute from a star's tenths of a degree, computed
// once, at the first use, for every n they take (altitudes from -90, azimuths up
// to 360 degrees), so that the loops read the very values they would
// compute: the degrees n / 10 and the polar disc's direction of azimuth n.
class Zehntel {
   public:
    Zehntel() {
        for (int n = kVon; n <= kBis; ++n) {
            grad_[index(n)] = n / 10.0L;
            richtung_[index(n)] = polar_richtung(grad_[index(n)]);
            drehung_[index(n)] = {static_cast<double>(richtung_[index(n)].cos),
                                  static_cast<double>(richtung_[index(n)].sin)};
        }
    }
    real grad(std::int16_t n) const { return innen(n) ? grad_[index(n)] : n / 10.0L; }
    SinCos richtung(std::int16_t n) const { return innen(n) ? richtung_[index(n)] : polar_richtung(n / 10.0L); }
    // The same direction in double (its values are doubles).
    Drehung drehung(std::int16_t n) const {
        if (innen(n)) return drehung_[index(n)];
        const SinCos r = polar_richtung(n / 10.0L);
        return {static_cast<double>(r.cos), static_cast<double>(r.sin)};
    }

   private:
    static constexpr int kVon = -900, kBis = 3600;
    static bool innen(int n) { return n >= kVon && n <= kBis; }
    static std::size_t index(int n) { return static_cast<std::size_t>(n - kVon); }
    std::array<real, kBis - kVon + 1> grad_;
    std::array<SinCos, kBis - kVon + 1> richtung_;
    std::array<Drehung, kBis - kVon + 1> drehung_;
};
const Zehntel& zehntel() {
    static const Zehntel z;
    return z;
}

real azimut(const STERN& s) { return zehntel().grad(s.AZIMUT10); }
real hoehe(const STERN& s) { return zehntel().grad(s.HOEHE10); }

// The projection in double precision, for the two questions of every star
// that need no 80-bit arithmetic. In double the column and row (below 10^6
// pixels) lie within 1e-9 pixel of the 80-bit ones. So a cartesian copy
// more than 0.1 pixel beyond a limit's rounding (30.5 to 30 for the first
// visible column 31) is beyond it in both, and a pixel more than 1e-6 from
// a tie rounds to the same whole number in both.
class Doppelt {
   public:
    explicit Doppelt(const Projektion& proj)
        : kf_(proj.kart.k * static_cast<double>(proj.kart.f)),
          x0_(proj.kart.x0),
          hy_(proj.kart.horizont_y),
          s_(static_cast<double>(proj.kart.s)),
          fp_(static_cast<double>(proj.pol.f * proj.pol.p)),
          q_(static_cast<double>(proj.pol.q)),
          spiegeln_(proj.spiegeln),
          x_grenze_(proj.spiegeln ? proj.max_x - 30.4 : 30.4),
          y_grenze_(proj.spiegeln ? proj.max_y - 330 + 0.4 : 329.6) {}

    bool gewiss_unsichtbar(const STERN& s, int verschiebung) const {
        const double x = spalte(s, verschiebung), y = zeile(s);
        return spiegeln_ ? x > x_grenze_ || y < y_grenze_ : x < x_grenze_ || y > y_grenze_;
    }

    // The column of the cartesian strip or the pixel of the polar disc,
    // when certain.
    bool kartesische_spalte(const STERN& s, int verschiebung, int& x) const {
        return gewiss_gerundet(spalte(s, verschiebung), kAbstand, x);
    }
    bool polar(const Polar& pol, const STERN& s, Punkt& p) const {
        const Drehung r = zehntel_.drehung(s.AZIMUT10);
        const double z = 90 - s.HOEHE10 * 0.1;
        if (!gewiss_gerundet(fp_ * r.c * z, kAbstand, p.x) || !gewiss_gerundet(r.s * z * q_, kAbstand, p.y))
            return false;
        p.x += pol.cx;
        p.y += pol.cy;
        return true;
    }

   private:
    static constexpr double kAbstand = 1e-6;
    double spalte(const STERN& s, int verschiebung) const { return kf_ * (s.AZIMUT10 * 0.1 + verschiebung) - x0_; }
    double zeile(const STERN& s) const { return hy_ - s_ * (s.HOEHE10 * 0.1); }
    const Zehntel& zehntel_ = zehntel();  // read once a frame, not once a star
    double kf_;                           // strip columns per degree of azimuth, pixels
    double x0_, hy_;                      // strip offset and horizon row, pixels
    double s_;                            // strip rows per degree of altitude, pixels
    double fp_, q_;                       // disc pixels per degree of zenith distance, across and down
    bool spiegeln_;
    double x_grenze_, y_grenze_;  // visibility limits of a column and a row, pixels
};

// The rows of the cartesian strip for every altitude in tenths from -90 to
// 90 degrees, as the 80-bit projection gives them. They depend on
// HORIZONT_Y and PIXEL_MASSSTAB only and are made again when one changes.
// (With a whole PIXEL_MASSSTAB every other row lies on a tie, which the
// double shortcut would leave to the 80-bit path.)
class Zeilen {
   public:
    int zeile(const Kartesisch& k, std::int16_t n) {
        if (n < kVon || n > kBis) return kartesisch(k, 0, zehntel().grad(n)).y;
        if (!belegt_ || k.horizont_y != horizont_y_ || k.s != s_) {
            belegt_ = true;
            horizont_y_ = k.horizont_y;
            s_ = k.s;
            for (int i = kVon; i <= kBis; ++i)
                zeile_[static_cast<std::size_t>(i - kVon)] =
                    kartesisch(k, 0, zehntel().grad(static_cast<std::int16_t>(i))).y;
        }
        return zeile_[static_cast<std::size_t>(n - kVon)];
    }

   private:
    static constexpr int kVon = -900, kBis = 900;
    bool belegt_ = false;
    int horizont_y_ = 0;
    real s_ = 0;
    std::array<int, kBis - kVon + 1> zeile_{};
};
Zeilen zeilen;

// The point of a star, moved by verschiebung degrees (cartesian copies).
Punkt stern_punkt(const Projektion& proj, const Doppelt& d, const STERN& s, int verschiebung = 0) {
    Punkt p{};
    if (proj.ist_polar) {
        if (d.polar(proj.pol, s, p)) return p;
        return polar(proj.pol, zehntel().richtung(s.AZIMUT10), hoehe(s));
    }
    if (!d.kartesische_spalte(s, verschiebung, p.x)) p.x = kartesisch(proj.kart, azimut(s) + verschiebung, 0).x;
    p.y = zeilen.zeile(proj.kart, s.HOEHE10);
    return p;
}

}  // namespace

Punkt Projektion::punkt(real a, real h, int verschiebung) const {
    if (ist_polar) return polar(pol, a, h);
    return kartesisch(kart, a + verschiebung, h);
}

Punkt Projektion::gespiegelt(Punkt p) const {
    if (!spiegeln) return p;
    return {max_x - p.x, max_y - p.y};
}

Projektion aktuelle_projektion() {
    const Zustand& z = ZUSTAND;
    Projektion p{};
    p.ist_polar = z.PLANETARIUM_WAHL == 'P';
    p.max_x = gr::getmaxx();
    p.max_y = gr::getmaxy();
    p.spiegeln = z.SPIEGELN;
    p.kart = {z.X_FAKTOR, z.MASSSTAB, z.PIXEL_MASSSTAB, z.X_VERSATZ, z.HORIZONT_Y};
    p.pol = {z.X_FAKTOR, z.POLAR_MASSSTAB, z.POLAR_Y_MASSSTAB, round_even(p.max_x / 2.0L), round_even(p.max_y / 2.0L)};
    return p;
}

bool hat_figurenlinie(const STERN& stern, int i) { return ZUSTAND.FIGUREN && verbindet_figur(stern, i); }

namespace {

// Draws record number i (1-based) at the projected point p (not yet
// mirrored): the symbol when the point is visible (BILD_X and BILD_Y set),
// and its figure line to the next record. verschiebung is the turn by
// which the point was moved (cartesian copies across north); d is proj in
// double.
void STERN_ZEICHNEN(STERN& stern, int i, Punkt p, const Projektion& proj, const Doppelt& d, int verschiebung) {
    p = proj.gespiegelt(p);
    const bool sichtbar = proj.ist_polar ? (p.y < proj.max_y && p.x > 0) : (p.y < 330 && p.x > 30);
    if (sichtbar) {
        if (p.x < proj.max_x) stern.BILD_X = static_cast<std::int16_t>(p.x);
        if (p.y > 0) stern.BILD_Y = static_cast<std::int16_t>(p.y);
        if (stern.BILD_X > 0 && stern.BILD_Y > 0) STERN_SYMBOL(stern, p.x, p.y);
    }
    if (!hat_figurenlinie(stern, i) || !stern.NAECHSTER) return;
    const STERN& n = *stern.NAECHSTER;
    const Punkt q = proj.gespiegelt(stern_punkt(proj, d, n, verschiebung));
    if (std::abs(p.x - q.x) > kLinieMaxX) return;
    if (!proj.ist_polar && std::abs(p.y - q.y) > kLinieMaxY) return;
    gr::setlinestyle(gr::USERBIT_LINE, kFigurenMuster, gr::NORM_WIDTH);
    gr::line(p.x, p.y, q.x, q.y);
    solide();
}

}  // namespace

void STERNE_KARTESISCH() {
    const Projektion proj = aktuelle_projektion();
    const Doppelt d(proj);
    solide();
    alle_sterne([&](STERN& s, int i) {
        s.BILD_X = 0;
        s.BILD_Y = 0;
        const bool linie = hat_figurenlinie(s, i) && s.NAECHSTER;
        auto zeichnen = [&](int verschiebung) {
            if (linie || !d.gewiss_unsichtbar(s, verschiebung))
                STERN_ZEICHNEN(s, i, stern_punkt(proj, d, s, verschiebung), proj, d, verschiebung);
        };
        zeichnen(0);
        // The azimuth n / 10 is above 280 exactly when n is above 2800
        // (280 is exact, and the division rounds monotonically); so for 80.
        if (s.AZIMUT10 > 2800) zeichnen(-360);
        if (s.AZIMUT10 < 800) zeichnen(360);
    });
}

void STERNE_POLAR() {
    const Projektion proj = aktuelle_projektion();
    const real grenze = polar_grenze(proj.pol.p);
    const Doppelt d(proj);
    solide();
    alle_sterne([&](STERN& s, int i) {
        s.BILD_X = 0;
        s.BILD_Y = 0;
        if (hoehe(s) <= grenze) return;
        STERN_ZEICHNEN(s, i, stern_punkt(proj, d, s), proj, d, 0);
    });
}
