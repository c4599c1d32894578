// Numbers of the program: 80-bit extended reals and the few rounding rules
// that every computation and screen uses.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

using real = long double;

// Truncation toward zero to a 32-bit integer.
inline std::int32_t trunc32(real x) { return static_cast<std::int32_t>(std::trunc(x)); }

// int(x): truncation toward zero, result kept as a real.
inline real int_r(real x) { return std::trunc(x); }

// frac(x) = x - int(x); keeps the sign of x.
inline real frac(real x) { return x - std::trunc(x); }

// Rounding to the nearest integer, ties to even: the coprocessor's rounding
// in its default mode, which the program never changes. With the 64-bit
// mantissa of the 80-bit format, adding 1.5 * 2^63 to a number below 2^62
// leaves no bits below the units, so the addition rounds it exactly as
// lrint does and the subtraction gives that whole number back; below 2^52
// it converts exactly through a double, without the library call.
inline std::int32_t round_even(real x) {
    if constexpr (std::numeric_limits<real>::digits == 64) {
        if (std::fabs(x) < 0x1p52L) {
            const real whole = (x + 0x1.8p63L) - 0x1.8p63L;
            return static_cast<std::int32_t>(static_cast<std::int64_t>(static_cast<double>(whole)));
        }
    }
    return static_cast<std::int32_t>(std::lrint(x));
}

// The same rounding with a real result.
inline real round_even_r(real x) { return std::rint(x); }
