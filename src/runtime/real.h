// Numbers of the program: 80-bit extended reals and the few rounding rules
// that every computation and screen uses.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <type_traits>

#include "runtime/real80_bits.h"

// WebAssembly's long double is the 128-bit IEEE format. Real80 keeps the
// x87's 80-bit semantics on top of it: every value, and every result of an
// operation, is rounded (to nearest, ties to even) to a 64-bit significand;
// the exponent range of both formats is the same. Library functions take
// and return long double; their results become Real80 when stored.
class Real80 {
   public:
    constexpr Real80() = default;
    constexpr Real80(long double x) : v_(round64(x)) {}
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr Real80(T x) : v_(round64(static_cast<long double>(x))) {}

    // Conversions are explicit, as between Real80 and other types an
    // implicit one either way would make mixed expressions ambiguous.
    template <class T>
    requires std::is_arithmetic_v<T>
    explicit constexpr operator T() const { return static_cast<T>(v_); }

    constexpr Real80 operator-() const { return from_exact(-v_); }
    constexpr Real80 operator+() const { return *this; }

    // Sums and products on the integer significands where they can be;
    // the same results as the 128-bit operations.
    friend constexpr Real80 operator+(Real80 a, Real80 b) {
        real80_bits::Bits r = 0;
        if (real80_bits::summe(a.bits(), b.bits(), r)) return from_bits(r);
        return Real80(a.v_ + b.v_);
    }
    friend constexpr Real80 operator-(Real80 a, Real80 b) { return a + (-b); }
    friend constexpr Real80 operator*(Real80 a, Real80 b) {
        real80_bits::Bits r = 0;
        if (real80_bits::produkt(a.bits(), b.bits(), r)) return from_bits(r);
        return Real80(a.v_ * b.v_);
    }
    friend constexpr Real80 operator/(Real80 a, Real80 b) { return Real80(a.v_ / b.v_); }
    friend constexpr bool operator==(Real80 a, Real80 b) { return a.v_ == b.v_; }
    friend constexpr bool operator<(Real80 a, Real80 b) { return a.v_ < b.v_; }
    friend constexpr bool operator>(Real80 a, Real80 b) { return a.v_ > b.v_; }
    friend constexpr bool operator<=(Real80 a, Real80 b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>=(Real80 a, Real80 b) { return a.v_ >= b.v_; }

    constexpr Real80& operator+=(Real80 b) { return *this = *this + b; }
    constexpr Real80& operator-=(Real80 b) { return *this = *this - b; }
    constexpr Real80& operator*=(Real80 b) { return *this = *this * b; }
    constexpr Real80& operator/=(Real80 b) { return *this = *this / b; }

    // x rounded to a 64-bit significand.
    static constexpr long double round64(long double x) {
        return __builtin_bit_cast(long double, real80_bits::round64(__builtin_bit_cast(real80_bits::Bits, x)));
    }

   private:
    constexpr real80_bits::Bits bits() const { return __builtin_bit_cast(real80_bits::Bits, v_); }
    static constexpr Real80 from_bits(real80_bits::Bits b) { return from_exact(__builtin_bit_cast(long double, b)); }
    static constexpr Real80 from_exact(long double x) {
        Real80 r;
        r.v_ = x;
        return r;
    }
    long double v_ = 0;
};

// Mixed with another arithmetic type, the other operand becomes Real80
// first, as the x87 loads it.
template <class T>
concept OtherArithmetic = std::is_arithmetic_v<T>;
#define ZV_REAL80_MIXED(op, result)               \
    template <OtherArithmetic T>                  \
    constexpr result operator op(Real80 a, T b) { \
        return a op Real80(b);                    \
    }                                             \
    template <OtherArithmetic T>                  \
    constexpr result operator op(T a, Real80 b) { \
        return Real80(a) op b;                    \
    }
ZV_REAL80_MIXED(+, Real80)
ZV_REAL80_MIXED(-, Real80)
ZV_REAL80_MIXED(*, Real80)
ZV_REAL80_MIXED(/, Real80)
ZV_REAL80_MIXED(==, bool)
ZV_REAL80_MIXED(!=, bool)
ZV_REAL80_MIXED(<, bool)
ZV_REAL80_MIXED(>, bool)
ZV_REAL80_MIXED(<=, bool)
ZV_REAL80_MIXED(>=, bool)
#undef ZV_REAL80_MIXED

// Another arithmetic type updated with a Real80: computed in Real80, then
// converted back, as the x87 computes and stores it.
#define ZV_REAL80_UPDATE(op)                       \
    template <OtherArithmetic T>                   \
    constexpr T& operator op##=(T& a, Real80 b) {  \
        return a = static_cast<T>(Real80(a) op b); \
    }
ZV_REAL80_UPDATE(+)
ZV_REAL80_UPDATE(-)
ZV_REAL80_UPDATE(*)
ZV_REAL80_UPDATE(/)
#undef ZV_REAL80_UPDATE

// The functions of <cmath> the program uses, for Real80: computed in long
// double, the result rounded to a 64-bit significand as the x87 library
// returns it.
namespace std {
#define ZV_REAL80_UNARY(name, ...) \
    inline __VA_ARGS__ name(Real80 x) { return static_cast<__VA_ARGS__>(name(static_cast<long double>(x))); }
ZV_REAL80_UNARY(isfinite, bool)
ZV_REAL80_UNARY(isnan, bool)
ZV_REAL80_UNARY(isinf, bool)
ZV_REAL80_UNARY(signbit, bool)
ZV_REAL80_UNARY(fabs, Real80)
ZV_REAL80_UNARY(abs, Real80)
ZV_REAL80_UNARY(sqrt, Real80)
ZV_REAL80_UNARY(floor, Real80)
ZV_REAL80_UNARY(ceil, Real80)
ZV_REAL80_UNARY(trunc, Real80)
ZV_REAL80_UNARY(round, Real80)
ZV_REAL80_UNARY(log, Real80)
ZV_REAL80_UNARY(log10, Real80)
ZV_REAL80_UNARY(exp, Real80)
ZV_REAL80_UNARY(sin, Real80)
ZV_REAL80_UNARY(cos, Real80)
ZV_REAL80_UNARY(tan, Real80)
ZV_REAL80_UNARY(atan, Real80)
ZV_REAL80_UNARY(asin, Real80)
ZV_REAL80_UNARY(acos, Real80)
ZV_REAL80_UNARY(lrint, long)
ZV_REAL80_UNARY(lround, long)
ZV_REAL80_UNARY(llround, long long)
#undef ZV_REAL80_UNARY
// Whole numbers on the integer significand where it can be.
inline Real80 rint(Real80 x) {
    const auto bits = __builtin_bit_cast(real80_bits::Bits, static_cast<long double>(x));
    real80_bits::Bits r = 0;
    if (real80_bits::ganzzahl(bits, r)) return Real80(__builtin_bit_cast(long double, r));
    return Real80(rint(static_cast<long double>(x)));
}
inline Real80 atan2(Real80 y, Real80 x) {
    return Real80(atan2(static_cast<long double>(y), static_cast<long double>(x)));
}
inline Real80 pow(Real80 x, Real80 y) { return Real80(pow(static_cast<long double>(x), static_cast<long double>(y))); }
inline Real80 fmod(Real80 x, Real80 y) {
    return Real80(fmod(static_cast<long double>(x), static_cast<long double>(y)));
}
}  // namespace std

using real = Real80;
#else
using real = long double;
#endif

// Truncation toward zero to a 32-bit integer (the conversion truncates; a
// separate trunc first would switch the coprocessor's rounding twice more).
inline std::int32_t trunc32(real x) { return static_cast<std::int32_t>(x); }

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
