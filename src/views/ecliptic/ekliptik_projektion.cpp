/*
 * Turns a region key into scales, those scales and the screen size into a projection, and a
 * latitude with a sidereal time into horizon points. Everything comes in as arguments and goes out
 * as return values, so the order of calls matters only where one result feeds the next. Angles are
 * worked out in radians and handed back in hours and degrees.
 */
#include "views/ecliptic/ekliptik_projektion.h"

#include <cmath>

namespace {

constexpr real kGradZuRad = 0.0174532926L;   // degrees to radians, as the horizon uses it
constexpr real kStundeZuRad = 0.261799389L;  // hours to radians
constexpr real kPi = 3.14159265358979323846264338327950288L;
constexpr real kHorizontHoehe = 0.0001L;  // radians above the mathematical horizon

}  // namespace

EkliptikBereich ekliptik_bereich(unsigned char taste, real x_faktor) {
    switch (taste) {
        case '1': return {x_faktor < 0.9L ? 2.9L : 3.0L, 3, 1.7L, 1.7L};
        case '2': return {2.5L, 3, 1.7L, 1.7L};
        case '3': return {2.0L, 3, 1.7L, 1.7L};
        case '4': return {1.5L, 3, 1.7L, 1.7L};
        case '5': return {1.0L, 3, 1.7L, 1.7L};
        default: return {1.0L, 1, 1.0L, 1.0L};
    }
}

// At k = 1 region 0 (X0 = 720, Z = 1) puts 0 h at column 672 and 24 h at 96; region 3 (X0 = 1440,
// Z = 3) puts 8 h at 720 and 18 h at 0.
int EkliptikProjektion::x(real alpha_h) const { return round_even(k * (x_versatz - 24 * massstab * (alpha_h + 2))); }

// With Y0 = 160 and S = 1.7, declination 10 lands on row 126.
int EkliptikProjektion::y(real delta_grad) const { return round_even(y_mitte - 2 * pixel * delta_grad); }

EkliptikProjektion ekliptik_projektion(real faktor, int massstab, real pixel_massstab, int max_x, int max_y) {
    EkliptikProjektion p;
    p.k = static_cast<real>(max_x) / 720;
    p.x_versatz = round_even(720 * faktor);
    p.massstab = massstab;
    p.pixel = pixel_massstab;
    p.karten_unten = max_y - 28;
    p.y_mitte = round_even(static_cast<real>(p.karten_unten) / 2);
    return p;
}

std::array<HorizontPunkt, kHorizontPunkte> horizont_punkte(real phi_grad, real sternzeit_h) {
    const real phi = phi_grad * kGradZuRad;
    const real theta = sternzeit_h * kStundeZuRad;
    const real ch = std::cos(kHorizontHoehe), sh = std::sin(kHorizontHoehe);
    std::array<HorizontPunkt, kHorizontPunkte> punkte{};
    for (int i = 0; i < kHorizontPunkte; ++i) {
        const real az = 10 * i * kGradZuRad;
        real a = -ch * std::sin(az);
        real b = std::cos(phi) * sh - std::sin(phi) * std::cos(az) * ch;
        const real w = std::cos(phi) * std::cos(az) * ch + std::sin(phi) * sh;
        // Replacing zeros keeps both a / b and the division by the root below from having a zero
        // divisor.
        if (a == 0) a = 0.00001L;
        if (b == 0) b = 0.00001L;
        real stundenwinkel = std::atan(a / b);
        // atan covers only half a turn, so the signs of a and b pick the quadrant. Azimuth 90 has
        // a < 0 and a small positive b on northern latitudes: about -6 h becomes 18 h, the rising
        // side.
        if (b < 0)
            stundenwinkel += kPi;
        else if (a < 0)
            stundenwinkel += 2 * kPi;
        const real delta = std::atan(w / std::sqrt(a * a + b * b));
        real alpha = theta - stundenwinkel;
        // For a sidereal time of 0 to 24 h one turn is enough: 2 h less an hour angle of 18 h
        // gives -16 h, which becomes 8 h.
        if (alpha < 0) alpha += 2 * kPi;
        if (alpha > 2 * kPi) alpha -= 2 * kPi;
        HorizontPunkt& p = punkte[static_cast<std::size_t>(i)];
        p.rektaszension = alpha / kStundeZuRad;
        p.deklination = delta >= 0 ? delta / kGradZuRad : -int_r(-delta / kGradZuRad);
    }
    return punkte;
}

int horizont_legende_y(real phi_grad, real hoehen_massstab) {
    // Latitude 50 at scale 1 gives d = 40 and row 240; latitude -50 gives 140, folded to -40, and
    // row 80.
    int d = round_even(hoehen_massstab * (90 - phi_grad));
    if (d > 90 * hoehen_massstab) d = round_even(d - 180 * hoehen_massstab);
    return 2 * d + 160;
}

DatumsKasten datums_kasten_lage(real faktor, int massstab, real k, int max_x) {
    auto kasten = [](int links, int rechts, int oben, int unten) {
        return DatumsKasten{static_cast<std::int16_t>(links), static_cast<std::int16_t>(rechts),
                            static_cast<std::int16_t>(oben), static_cast<std::int16_t>(unten)};
    };
    DatumsKasten lage;
    // Factor 1.0 belongs to regions 0 and 5, so massstab has to tell them apart. The factors
    // compared with == are exact in binary; region 1 uses 2.9 or 3.0 and is caught by a range.
    if (faktor == 1.0L && massstab == 3) lage = kasten(max_x - 140, max_x - 15, 31, 44);
    if (faktor == 1.5L) lage = kasten(round_even(120 * k), round_even(120 * k) + 125, 31, 44);
    if (faktor == 2.0L) lage = kasten(round_even(440 * k), round_even(440 * k) + 125, 31, 44);
    if (faktor == 2.5L) lage = kasten(80, 205, 61, 74);
    if (faktor > 2.7L && faktor < 3.1L) lage = kasten(80, 205, 41, 54);
    if (massstab == 1) lage = kasten(441, 565, 281, 293);
    return lage;
}
