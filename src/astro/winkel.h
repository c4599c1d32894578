// Angle helpers of the computations and the program's own conversion
// constants (rounded values, used everywhere instead of the exact ones).
#pragma once
#include <cmath>
#include <type_traits>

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
// routines for long double where that is not the x87 format. Around them
// the reals keep their 80 bits wherever a value can grow large (the angles
// that grow with time); steps on small values (below a few turns or 50 AU)
// may run in double, where the rounding stays some ten orders of magnitude
// below the last printed digit. tools/equality.sh checks every such change
// against the printed output of the build before it.
struct SinCos {
    real sin;
    real cos;
};

inline SinCos sinus_kosinus(real x) {
    const double d = static_cast<double>(x);  // radians
    return {std::sin(d), std::cos(d)};
}

// The same in double precision, for the steps computed in double: an angle
// as the unit complex number cos + i sin.
struct Drehung {
    double c, s;
    Drehung operator*(Drehung b) const { return {c * b.c - s * b.s, s * b.c + c * b.s}; }
};

inline Drehung drehung(real x) {
    const double d = static_cast<double>(x);  // radians
    return {std::cos(d), std::sin(d)};
}

inline real sinus(real x) { return std::sin(static_cast<double>(x)); }

inline real kosinus(real x) { return std::cos(static_cast<double>(x)); }

// arctan(q), -pi/2..pi/2; +-pi/2 for infinite q.
inline real arkustangens(real q) { return std::atan(static_cast<double>(q)); }

// The type the three below work in: double when all their arguments are
// doubles (the steps computed in double), else real.
template <class... A>
using winkel_typ = std::conditional_t<(std::is_same_v<A, double> && ...), double, real>;

// arctan(y/x); for x = 0 its limit, +-pi/2 by the sign of y (0 when y is 0 too).
template <class Y, class X, class T = winkel_typ<Y, X>>
T arktan_quotient(Y y, X x) {
    if (x == 0) return static_cast<T>(y > 0 ? KREISZAHL / 2 : y < 0 ? -KREISZAHL / 2 : 0);
    return static_cast<T>(arkustangens(static_cast<T>(y) / static_cast<T>(x)));
}

// arctan(y/x) brought into 0..2pi: + pi when x < 0, otherwise + 2pi when y < 0.
template <class Y, class X, class T = winkel_typ<Y, X>>
T arktan_vollkreis(Y y, X x) {
    const real w = arktan_quotient(y, x);
    if (x < 0) return static_cast<T>(w + KREISZAHL);
    if (y < 0) return static_cast<T>(w + VOLLKREIS);
    return static_cast<T>(w);
}

// arccos formed from the arctangent, 1.57079633 - arctan(x / sqrt(1 - x^2));
// for |x| >= 1 (rounding can push x just beyond) the limit at +-1.
template <class X, class T = winkel_typ<X>>
T arkus_kosinus(X x_) {
    const T x = x_;
    const T w = 1 - x * x;
    if (w <= 0) return static_cast<T>(1.57079633L - (x > 0 ? KREISZAHL / 2 : -KREISZAHL / 2));
    return static_cast<T>(1.57079633L - arkustangens(x / std::sqrt(w)));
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
// radians. The rotation is done in double precision: its terms are products
// of sines and cosines of at most 1, whose rounding (about 1e-16) stays
// eleven orders of magnitude below the tenth of a minute or second that the
// coordinates are printed to.
inline Aequatorial EKLIPTIK_ZU_AEQUATOR(real lambda, SinCos beta, SinCos epsilon) {
    const double l = static_cast<double>(lambda);
    const double sl = std::sin(l), cl = std::cos(l);
    const double sb = static_cast<double>(beta.sin), cb = static_cast<double>(beta.cos);
    const double se = static_cast<double>(epsilon.sin), ce = static_cast<double>(epsilon.cos);
    const double x = cb * cl;
    const double y = ce * sl * cb - se * sb;
    const double z = ce * sb + se * sl * cb;
    return {arktan_vollkreis(y, x), arktan_quotient(z, std::sqrt(x * x + y * y))};
}

// The same with ecliptic latitude and obliquity as angles.
inline Aequatorial EKLIPTIK_ZU_AEQUATOR(real lambda, real beta, real epsilon) {
    return EKLIPTIK_ZU_AEQUATOR(lambda, sinus_kosinus(beta), sinus_kosinus(epsilon));
}
