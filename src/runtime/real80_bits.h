// 80-bit extended reals held in the 128-bit IEEE format (the browser
// build's long double): the rounding to a 64-bit significand, and sums and
// products computed on the integer significands. These give exactly the
// 128-bit operation followed by that rounding (both roundings to nearest,
// ties to even), without the format's software floating point.
#pragma once
#include <bit>
#include <cstdint>
#include <utility>

namespace real80_bits {

using Bits = unsigned __int128;  // the bit pattern of a 128-bit IEEE number

inline constexpr int kBias = 0x3FFF;
inline constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// x rounded to a 64-bit significand.
constexpr Bits round64(Bits b) {
    if (((b >> 112) & 0x7FFF) == 0x7FFF) return b;  // infinity, NaN
    constexpr Bits kDropped = (Bits{1} << 49) - 1;  // 112 - 63 fraction bits
    constexpr Bits kHalf = Bits{1} << 48;
    const Bits rest = b & kDropped;
    b &= ~kDropped;
    if (rest > kHalf || (rest == kHalf && ((b >> 49) & 1))) b += kDropped + 1;
    return b;
}

// A number as m * 2^(exponent - 63) with the leading bit of m set.
struct Zerlegt {
    bool negativ;
    int exponent;
    std::uint64_t m;
};

// Only normal numbers of a 64-bit significand and of moderate size (every
// result stays far from overflow and from the subnormals); false for the
// others, which the 128-bit operation handles.
constexpr bool zerlegen(Bits b, Zerlegt& z) {
    constexpr int kBereich = 0x1000;
    const int e = static_cast<int>(b >> 112) & 0x7FFF;
    if (e < kBias - kBereich || e > kBias + kBereich) return false;
    if (static_cast<std::uint64_t>(b) & ((std::uint64_t{1} << 49) - 1)) return false;
    z = {static_cast<bool>(b >> 127), e - kBias, static_cast<std::uint64_t>(b >> 49) | kTop};
    return true;
}

// The number m * 2^(exponent - 63), the leading bit of m set.
constexpr Bits packen(bool negativ, int exponent, std::uint64_t m) {
    return Bits{negativ} << 127 | Bits(static_cast<unsigned>(exponent + kBias)) << 112 | Bits{m & ~kTop} << 49;
}

// hi:lo * 2^(exponent - 127), the leading bit of hi set, rounded first to
// the 113 bits of the 128-bit format, then to 64 bits.
constexpr Bits runden(bool negativ, int exponent, std::uint64_t hi, std::uint64_t lo) {
    std::uint64_t mitte = lo >> 15;  // the 49 bits between 64 and 113
    const std::uint64_t rest = lo & 0x7FFF;
    auto hi_erhoehen = [&] {
        if (++hi == 0) {
            hi = kTop;
            ++exponent;
        }
    };
    if (rest > 0x4000 || (rest == 0x4000 && (mitte & 1))) {
        if (++mitte == std::uint64_t{1} << 49) {
            mitte = 0;
            hi_erhoehen();
        }
    }
    constexpr std::uint64_t kHalb = std::uint64_t{1} << 48;
    if (mitte > kHalb || (mitte == kHalb && (hi & 1))) hi_erhoehen();
    return packen(negativ, exponent, hi);
}

constexpr bool null(Bits b) { return (b << 1) == 0; }

// x rounded to a whole number, ties to even; false where the 128-bit
// operation has to do it.
constexpr bool ganzzahl(Bits b, Bits& ergebnis) {
    Zerlegt x{};
    if (!zerlegen(b, x)) return false;
    const Bits vorzeichen = Bits{x.negativ} << 127;
    if (x.exponent >= 63) {  // whole already
        ergebnis = b;
        return true;
    }
    if (x.exponent < -1) {  // below one half
        ergebnis = vorzeichen;
        return true;
    }
    const int stellen = 63 - x.exponent;  // the bits after the point, 1 to 64
    std::uint64_t n = stellen == 64 ? 0 : x.m >> stellen;
    const std::uint64_t rest = stellen == 64 ? x.m : x.m & ((std::uint64_t{1} << stellen) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (stellen - 1);
    if (rest > halb || (rest == halb && (n & 1))) ++n;
    if (n == 0) {
        ergebnis = vorzeichen;
        return true;
    }
    const int fuehrend = std::countl_zero(n);
    ergebnis = packen(x.negativ, 63 - fuehrend, n << fuehrend);
    return true;
}

// a + b; false where the 128-bit operation has to do it.
constexpr bool summe(Bits a, Bits b, Bits& ergebnis) {
    Zerlegt x{}, y{};
    if (null(a) && zerlegen(b, y)) {
        ergebnis = b;
        return true;
    }
    if (null(b) && zerlegen(a, x)) {
        ergebnis = a;
        return true;
    }
    if (!zerlegen(a, x) || !zerlegen(b, y)) return false;
    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.m > x.m)) std::swap(x, y);
    // y.m:0 shifted to x's exponent; bits below the 128 leave a sticky 1
    // in the last place, which rounds in both steps as the exact value.
    const int d = x.exponent - y.exponent;
    std::uint64_t bh = 0, bl = 0;
    if (d == 0) {
        bh = y.m;
    } else if (d < 64) {
        bh = y.m >> d;
        bl = y.m << (64 - d);
    } else if (d < 128) {
        bl = y.m >> (d - 64);
        if (y.m & ((std::uint64_t{1} << (d - 64)) - 1)) bl |= 1;
    }  // from 128 on, y lies below half a unit of every result's 113th bit
    int e = x.exponent;
    std::uint64_t hi = 0, lo = 0;
    if (x.negativ == y.negativ) {
        hi = x.m + bh;
        lo = bl;
        if (hi < x.m) {  // carry out of the top; here d < 64, so lo ends in a 0
            lo = (lo >> 1) | (hi << 63);
            hi = (hi >> 1) | kTop;
            ++e;
        }
    } else {
        lo = 0 - bl;
        hi = x.m - bh - (bl != 0);
        if (hi == 0 && lo == 0) {
            ergebnis = 0;  // x - x is +0
            return true;
        }
        const int s = hi ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
        if (s >= 64) {
            hi = lo << (s - 64);
            lo = 0;
        } else if (s > 0) {
            hi = (hi << s) | (lo >> (64 - s));
            lo <<= s;
        }
        e -= s;
    }
    ergebnis = runden(x.negativ, e, hi, lo);
    return true;
}

// a * b; false where the 128-bit operation has to do it.
constexpr bool produkt(Bits a, Bits b, Bits& ergebnis) {
    Zerlegt x{}, y{};
    if ((null(a) && (null(b) || zerlegen(b, y))) || (null(b) && zerlegen(a, x))) {
        ergebnis = (a ^ b) & (Bits{1} << 127);
        return true;
    }
    if (!zerlegen(a, x) || !zerlegen(b, y)) return false;
    // The 128-bit product from four 32-bit ones.
    const std::uint64_t xl = x.m & 0xFFFFFFFF, xh = x.m >> 32, yl = y.m & 0xFFFFFFFF, yh = y.m >> 32;
    const std::uint64_t ll = xl * yl, lh = xl * yh, hl = xh * yl, hh = xh * yh;
    const std::uint64_t mitte = (ll >> 32) + (lh & 0xFFFFFFFF) + (hl & 0xFFFFFFFF);
    std::uint64_t lo = (mitte << 32) | (ll & 0xFFFFFFFF);
    std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mitte >> 32);
    int e = x.exponent + y.exponent + 1;
    if (!(hi & kTop)) {
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        --e;
    }
    ergebnis = runden(x.negativ != y.negativ, e, hi, lo);
    return true;
}

}  // namespace real80_bits
