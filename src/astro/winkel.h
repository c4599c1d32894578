// Angle helpers of the computations and the program's own conversion
// constants (rounded values, used everywhere instead of the exact ones).
#pragma once
#include <cmath>

#include "runtime/real.h"

inline constexpr real GRAD_ZU_RAD = 0.0174532925L;    // degrees to radians
inline constexpr real RAD_ZU_GRAD = 57.2957777L;      // radians to degrees
inline constexpr real RAD_ZU_STUNDEN = 3.81971862L;   // radians to hours
inline constexpr real STUNDEN_ZU_RAD = 0.261799389L;  // hours to radians
inline constexpr real KREISZAHL = 3.14159265358979323846264338327950288L;
inline constexpr real VOLLKREIS = 2 * KREISZAHL;

// Sine, cosine and arctangent in double precision: their 53 bits are far
// finer than any printed value, and the library's double routines are
// faster than the x87 instructions and much faster than the software
// routines for long double where that is not the x87 format. Everything
// around them keeps the 80-bit reals.
struct SinCos {
    real sin;
    real cos;
};

inline SinCos sinus_kosinus(real x) {
    const double d = static_cast<double>(x);  // radians
    return {std::sin(d), std::cos(d)};
}

inline real sinus(real x) { return std::sin(static_cast<double>(x)); }

inline real kosinus(real x) { return std::cos(static_cast<double>(x)); }

// arctan(q), -pi/2..pi/2; +-pi/2 for infinite q.
inline real arkustangens(real q) { return std::atan(static_cast<double>(q)); }

// arctan(y/x); for x = 0 its limit, +-pi/2 by the sign of y (0 when y is 0 too).
inline real arktan_quotient(real y, real x) {
    if (x == 0) return y > 0 ? KREISZAHL / 2 : y < 0 ? -KREISZAHL / 2 : 0;
    return arkustangens(y / x);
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
    return 1.57079633L - arkustangens(x / std::sqrt(w));
}

// x less whole turns: 2pi * frac(x / 2pi), with the sign of x.
inline real ohne_umlaeufe(real x) { return VOLLKREIS * frac(x / VOLLKREIS); }

// Right ascension alpha (0..2pi) and declination delta, radians.
struct Aequatorial {
    real alpha;
    real delta;
};

// Ecliptic longitude lambda and latitude beta (given by its sine and cosine)
// to equatorial coordinates with the obliquity given by its sine and cosine;
// radians.
inline Aequatorial EKLIPTIK_ZU_AEQUATOR(real lambda, SinCos beta, SinCos epsilon) {
    const SinCos l = sinus_kosinus(lambda);
    const real x = beta.cos * l.cos;
    const real y = epsilon.cos * l.sin * beta.cos - epsilon.sin * beta.sin;
    const real z = epsilon.cos * beta.sin + epsilon.sin * l.sin * beta.cos;
    return {arktan_vollkreis(y, x), arktan_quotient(z, std::sqrt(x * x + y * y))};
}

// The same with ecliptic latitude and obliquity as angles.
inline Aequatorial EKLIPTIK_ZU_AEQUATOR(real lambda, real beta, real epsilon) {
    return EKLIPTIK_ZU_AEQUATOR(lambda, sinus_kosinus(beta), sinus_kosinus(epsilon));
}
