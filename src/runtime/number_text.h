// Numbers to text and back, with the rules of the Pascal run-time library
// the program was written for: write(x:w:d), write(i:w), val.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/real.h"

// x rounded to d decimals (half away from zero, after rounding to the 18
// significant digits an extended real carries), right-aligned in w
// characters; wider when it does not fit. d = 0 gives no decimal point;
// a negative x keeps its sign even when it rounds to zero ("-0.00").
// Infinities and NaN read "INF", "-INF" and "NAN".
std::string fmt_real(real x, int width, int decimals);

// v right-aligned in w characters; wider when it does not fit.
std::string fmt_int(long long v, int width = 0);

// val(text, x, code) for a real: leading blanks skipped, optional sign,
// digits with an optional point and an optional exponent. Returns 0 on
// success, else the 1-based position of the offending character (the length
// + 1 when the text ends too early, for example when it is empty).
int val_real(std::string_view text, real& x);

// val for a 16-bit integer: leading blanks, optional sign, digits; a value
// outside -32768..32767 fails at its last digit.
int val_int(std::string_view text, std::int16_t& v);
