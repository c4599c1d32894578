#include "views/planetarium/planetarium_sterntabelle.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "astro/koordinaten.h"
#include "astro/winkel.h"
#include "catalog/sterne.h"
#include "state/zustand.h"

namespace {

// The fields a record's directions come from, and the directions.
struct Eintrag {
    bool belegt = false;
    std::int16_t rekt_hhmm = 0, dekl_ggmm = 0, rekt_crad = 0;
    std::int8_t sin_dekl = 0, cos_dekl = 0;
    SternRichtungen r{};
};

std::vector<Eintrag>& tabelle() {
    static std::vector<Eintrag> t;
    return t;
}

Richtung aus_winkeln(const SinCos& alpha, const SinCos& delta) {
    const double ca = static_cast<double>(alpha.cos), sa = static_cast<double>(alpha.sin);
    const double cd = static_cast<double>(delta.cos), sd = static_cast<double>(delta.sin);
    return {cd * ca, cd * sa, sd};
}

// The tie to keep clear of, in units of the result. Both this path and the
// step-by-step one stay within about 1e-7 of the exact value (the series
// 2e-8 radians, the double rounding some 1e-12 at the smallest distance
// from the zenith allowed), so beyond it they round alike.
constexpr double kAbstand = 1e-3;
// Squared horizontal length below which the azimuth is left to the
// step-by-step path (closer than about 0.06 degrees to the zenith).
constexpr double kZenitNaehe = 1e-6;

bool sicher_gerundet(double v, std::int16_t& n) {
    int g = 0;
    if (!gewiss_gerundet(v, kAbstand, g)) return false;
    n = static_cast<std::int16_t>(g);
    return true;
}

}  // namespace

double arktan_reihe(double t) {
    const double q = t * t;
    return t *
           (1 +
            q * (-0.3333314528 +
                 q * (0.1999355085 +
                      q * (-0.1420889944 +
                           q * (0.1065626393 +
                                q * (-0.0752896400 + q * (0.0429096138 + q * (-0.0161657367 + q * 0.0028662257))))))));
}

const SternRichtungen& stern_richtungen(int nummer, const STERN& s) {
    std::vector<Eintrag>& t = tabelle();
    if (static_cast<int>(t.size()) <= nummer) t.resize(nummer + 1);
    Eintrag& e = t[nummer];
    if (!e.belegt || e.rekt_hhmm != s.REKT_HHMM || e.dekl_ggmm != s.DEKL_GGMM || e.rekt_crad != s.REKT_CRAD ||
        e.sin_dekl != s.SIN_DEKL || e.cos_dekl != s.COS_DEKL) {
        e = {true, s.REKT_HHMM, s.DEKL_GGMM, s.REKT_CRAD, s.SIN_DEKL, s.COS_DEKL, {}};
        const SinCos ra = sinus_kosinus(0.01L * s.REKT_CRAD);
        e.r.schnell = aus_winkeln(ra, {s.SIN_DEKL * 0.01L, s.COS_DEKL * 0.01L});
        const real alpha = STUNDEN_ZU_RAD * GRAD_AUS_GRADMINUTEN(s.REKT_HHMM / 100.0L);
        const real delta = GRAD_ZU_RAD * GRAD_AUS_GRADMINUTEN(s.DEKL_GGMM / 100.0L);
        e.r.genau = aus_winkeln(sinus_kosinus(alpha), sinus_kosinus(delta));
    }
    return e.r;
}

Drehmatrix horizont_drehung(real sternzeit, const Breite& b) {
    const SinCos th = sinus_kosinus(STUNDEN_ZU_RAD * sternzeit);
    const double ct = static_cast<double>(th.cos), st = static_cast<double>(th.sin);
    const double cp = static_cast<double>(b.cos_phi), sp = static_cast<double>(b.sin_phi);
    // x = sin(delta) cos(phi) - cos(delta) cos(h) sin(phi), y = -cos(delta) sin(h),
    // z = cos(delta) cos(h) cos(phi) + sin(delta) sin(phi), h = theta - alpha.
    return {{{-sp * ct, -sp * st, cp}, {-st, ct, 0}, {cp * ct, cp * st, sp}}};
}

Drehmatrix praezessions_drehung(real jul_datum) {
    const PraezessionsWinkel w = praezessions_winkel(jul_datum);
    const SinCos e = sinus_kosinus(w.schiefe), p = sinus_kosinus(w.laenge);
    const double ce = static_cast<double>(e.cos), se = static_cast<double>(e.sin);
    const double cp = static_cast<double>(p.cos), sp = static_cast<double>(p.sin);
    const Drehmatrix zur_ekliptik{{{1, 0, 0}, {0, ce, se}, {0, -se, ce}}};
    const Drehmatrix laenge{{{cp, -sp, 0}, {sp, cp, 0}, {0, 0, 1}}};
    const Drehmatrix zum_aequator{{{1, 0, 0}, {0, ce, -se}, {0, se, ce}}};
    return zum_aequator * (laenge * zur_ekliptik);
}

Drehmatrix operator*(const Drehmatrix& a, const Drehmatrix& b) {
    Drehmatrix m{};
    for (int i = 0; i < 3; ++i) {
        const Richtung& z = a.zeile[i];
        m.zeile[i] = {z.x * b.zeile[0].x + z.y * b.zeile[1].x + z.z * b.zeile[2].x,
                      z.x * b.zeile[0].y + z.y * b.zeile[1].y + z.z * b.zeile[2].y,
                      z.x * b.zeile[0].z + z.y * b.zeile[1].z + z.z * b.zeile[2].z};
    }
    return m;
}

bool horizont10_schaetzen(const Drehmatrix& m, const Richtung& r, double faktor, Horizont10& ergebnis) {
    const auto zeile = [&r](const Richtung& z) { return z.x * r.x + z.y * r.y + z.z * r.z; };
    const double x = zeile(m.zeile[0]), y = zeile(m.zeile[1]), z = zeile(m.zeile[2]);
    const double rr = x * x + y * y;
    if (rr < kZenitNaehe) return false;
    // The circle constant in double: it differs from the 80-bit one by
    // some 1e-16, far inside the distance from a tie that an estimate
    // must keep to be taken.
    constexpr double kPi = std::numbers::pi;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = ay > ax ? kPi / 2 - arktan_reihe(ax / ay) : arktan_reihe(ay / ax);
    if (x < 0) a = kPi - a;
    if (y < 0) a = 2 * kPi - a;
    const double azimut = a * faktor;
    // Near north the step-by-step path gives 0 or a full turn by the sign
    // of a y close to zero.
    if (azimut < 1 || azimut > 360 * 10 - 1) return false;
    const double h = std::sqrt(rr), az = std::fabs(z);
    double b = az > h ? kPi / 2 - arktan_reihe(h / az) : arktan_reihe(az / h);
    if (z < 0) b = -b;
    return sicher_gerundet(azimut, ergebnis.azimut) && sicher_gerundet(b * faktor, ergebnis.hoehe);
}
