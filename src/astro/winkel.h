// Angle helpers of the computations and the program's own conversion
// constants (rounded values, used everywhere instead of the exact ones).
#pragma once
#include <cmath>

#include "platform/real.h"

inline constexpr real GRAD_ZU_RAD = 0.0174532925L;    // degrees to radians
inline constexpr real RAD_ZU_GRAD = 57.2957777L;      // radians to degrees
inline constexpr real RAD_ZU_STUNDEN = 3.81971862L;   // radians to hours
inline constexpr real STUNDEN_ZU_RAD = 0.261799389L;  // hours to radians
inline constexpr real KREISZAHL = 3.14159265358979323846264338327950288L;
inline constexpr real VOLLKREIS = 2 * KREISZAHL;

// arctan(y/x); for x = 0 its limit, +-pi/2 by the sign of y (0 when y is 0 too).
inline real arktan_quotient(real y, real x) {
    if (x == 0) return y > 0 ? KREISZAHL / 2 : y < 0 ? -KREISZAHL / 2 : 0;
    return std::atan(y / x);
}

// arctan(y/x) brought into 0..2pi: + pi when x < 0, otherwise + 2pi when y < 0.
inline real arktan_vollkreis(real y, real x) {
    const real w = arktan_quotient(y, x);
    if (x < 0) return w + KREISZAHL;
    if (y < 0) return w + VOLLKREIS;
    return w;
}

// arccos formed from the arctangent, 1.57079633 - arctan(x / sqrt(1 - x^2));
// for |x| >= 1 (rounding can push x just beyond) the limit at +-1.
inline real arkus_kosinus(real x) {
    const real w = 1 - x * x;
    if (w <= 0) return 1.57079633L - (x > 0 ? KREISZAHL / 2 : -KREISZAHL / 2);
    return 1.57079633L - std::atan(x / std::sqrt(w));
}

// x less whole turns: 2pi * frac(x / 2pi), with the sign of x.
inline real ohne_umlaeufe(real x) { return VOLLKREIS * frac(x / VOLLKREIS); }

// Right ascension alpha (0..2pi) and declination delta, radians.
struct Aequatorial {
    real alpha;
    real delta;
};

// Ecliptic longitude lambda and latitude beta to equatorial coordinates with
// the obliquity epsilon; all radians.
inline Aequatorial EKLIPTIK_ZU_AEQUATOR(real lambda, real beta, real epsilon) {
    const real ce = std::cos(epsilon), se = std::sin(epsilon);
    const real cb = std::cos(beta), sb = std::sin(beta);
    const real sl = std::sin(lambda);
    const real x = cb * std::cos(lambda);
    const real y = ce * sl * cb - se * sb;
    const real z = ce * sb + se * sl * cb;
    return {arktan_vollkreis(y, x), arktan_quotient(z, std::sqrt(x * x + y * y))};
}
