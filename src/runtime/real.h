// Numbers of the program: 80-bit extended reals and the few rounding rules
// that every computation and screen uses.
#pragma once
#include <cmath>
#include <cstdint>

using real = long double;

// Truncation toward zero to a 32-bit integer (the conversion truncates; a
// separate trunc first would switch the coprocessor's rounding twice more).
inline std::int32_t trunc32(real x) { return static_cast<std::int32_t>(x); }

// int(x): truncation toward zero, result kept as a real.
inline real int_r(real x) { return std::trunc(x); }

// frac(x) = x - int(x); keeps the sign of x.
inline real frac(real x) { return x - std::trunc(x); }

// Rounding to the nearest integer, ties to even: the coprocessor's rounding
// in its default mode, which the program never changes.
inline std::int32_t round_even(real x) { return static_cast<std::int32_t>(std::lrint(x)); }

// The same rounding with a real result.
inline real round_even_r(real x) { return std::rint(x); }
