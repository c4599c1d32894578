/*
 * Formats numbers as right-aligned text and parses text back, leaving the target unchanged on
 * failure. fmt_real rounds in decimal on a digit string: decimal_digits supplies digits and
 * exponent, then fmt_real places the point, carries and pads. The val functions scan by index, so
 * the place where they stop becomes the error code; val_real leaves the conversion to strtold,
 * while val_int accumulates the value itself.
 */
#include "runtime/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string pad_left(std::string s, int width) {
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// Decimal digits of |x| as an integer string "ddd" and the exponent e, so
// that |x| = 0.ddd * 10^e, with 18 significant digits.
void decimal_digits(real x, std::string& digits, int& exponent) {
    char buf[64];
    // One digit before the point and 17 after it make the 18. NaN and infinity must be handled by
    // the caller, as their text has no 'e' for strchr to find.
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(x < 0 ? -x : x));
    // buf = "d.ddddddddddddddddde+XX"
    digits.clear();
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    // The point moves ahead of the first digit, hence + 1: 12.5 prints as 1.25e+01 and means 0.125
    // * 10^2.
    exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
}

}  // namespace

std::string fmt_real(real x, int width, int decimals) {
    if (std::isnan(x)) return pad_left("NAN", width);
    if (std::isinf(x)) return pad_left(x < 0 ? "-INF" : "INF", width);
    if (decimals < 0) decimals = 0;
    std::string all = "0";
    int point = 1;  // digits before the decimal point in all
    if (x != 0) {
        std::string digits;
        int exponent = 0;
        decimal_digits(x, digits, exponent);
        // Below 1, zeros go in front so that one digit precedes the point: 0.004 has exponent -2,
        // takes three zeros and becomes "0004...".
        all = exponent <= 0 ? std::string(static_cast<std::size_t>(1 - exponent), '0') + digits : digits;
        point = exponent <= 0 ? 1 : exponent;
    }
    auto keep = static_cast<std::size_t>(point + decimals);
    // all[keep] decides the rounding, so it must exist even where the 18 digits run out.
    if (all.size() < keep + 1) all.resize(keep + 1, '0');
    bool up = all[keep] >= '5';
    all.resize(keep);
    // 9.996 with two decimals keeps "999"; the 6 carries through to "000", and the leftover carry
    // puts a 1 in front and moves the point: 10.00.
    for (std::size_t i = keep; up && i-- > 0;) {
        up = all[i] == '9';
        all[i] = up ? '0' : static_cast<char>(all[i] + 1);
    }
    if (up) {
        all.insert(all.begin(), '1');
        ++point;
    }
    std::string intpart = all.substr(0, static_cast<std::size_t>(point));
    std::string fracpart = all.substr(static_cast<std::size_t>(point));
    std::size_t nz = intpart.find_first_not_of('0');
    intpart = nz == std::string::npos ? "0" : intpart.substr(nz);
    // The sign is that of x before rounding, so -0.004 gives "-0.00".
    std::string s;
    if (x < 0) s.push_back('-');
    s += intpart;
    if (decimals > 0) {
        s.push_back('.');
        s += fracpart;
    }
    return pad_left(s, width);
}

std::string fmt_int(long long v, int width) { return pad_left(std::to_string(v), width); }

int val_real(std::string_view text, real& x) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++mantissa;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++mantissa;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." fails at 2.
    if (mantissa == 0) return static_cast<int>(i < n ? i + 1 : n + 1);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++exp_digits;
        if (exp_digits == 0) return static_cast<int>(i < n ? i + 1 : n + 1);
    }
    if (i < n) return static_cast<int>(i + 1);
    std::string number(text.substr(start, i - start));
    x = std::strtold(number.c_str(), nullptr);
    return 0;
}

int val_int(std::string_view text, std::int16_t& v) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= n) return static_cast<int>(n + 1);
    long value = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return static_cast<int>(i + 1);
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value cannot overflow; 32768 passes only with a minus sign.
        if (value > 32768 || (value == 32768 && !negative)) return static_cast<int>(i + 1);
    }
    v = static_cast<std::int16_t>(negative ? -value : value);
    return 0;
}
