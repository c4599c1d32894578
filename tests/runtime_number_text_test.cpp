/*
 * Pins down how numbers become text and text becomes numbers. The formatting tests compare whole
 * strings, so padding, sign and digits all count. The parsing tests go the other way and check a
 * result code, which is 0 on success and otherwise the one-based position where reading failed;
 * the value is compared only on success.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/number_text.h"

namespace {

struct RealCase {
    real x;
    int width, decimals;
    const char* text;
};

TEST(FmtReal, RoundsHalfAwayFromZeroAndAligns) {
    const RealCase cases[] = {
        {1.5L, 0, 0, "2"},
        {2.5L, 0, 0, "3"},
        {-2.5L, 0, 0, "-3"},
        {3.14159L, 8, 3, "   3.142"},
        {12.345L, 0, 2, "12.35"},
        {999.995L, 0, 2, "1000.00"},
        {9.9996L, 0, 3, "10.000"},
        {0.0005L, 0, 3, "0.001"},
        {0.0004L, 0, 3, "0.000"},
        {0, 5, 2, " 0.00"},
        {-7.6L, 6, 2, " -7.60"},
        {123.456L, 2, 1, "123.5"},
        {1e6L, 0, 0, "1000000"},
        {52.5333333333L, 8, 4, " 52.5333"},
        {2451545.0L, 10, 1, " 2451545.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt_real(c.x, c.width, c.decimals), c.text)
            << static_cast<double>(c.x) << ":" << c.width << ":" << c.decimals;
}

TEST(FmtReal, NegativeValueKeepsItsSignWhenItRoundsToZero) {
    EXPECT_EQ(fmt_real(-0.004L, 5, 2), "-0.00");
    EXPECT_EQ(fmt_real(-0.4L, 0, 0), "-0");
}

// Whatever a damaged file or an overflowing computation produces, the
// helper gives text.
TEST(FmtReal, AnyValueGivesText) {
    const RealCase cases[] = {
        {std::numeric_limits<real>::infinity(), 7, 2, "    INF"},
        {-std::numeric_limits<real>::infinity(), 0, 2, "-INF"},
        {std::numeric_limits<real>::quiet_NaN(), 6, 0, "   NAN"},
        {std::numeric_limits<real>::denorm_min(), 0, 2, "0.00"},
        {-std::numeric_limits<real>::denorm_min(), 0, 1, "-0.0"},
        {1e30L, 0, 0, "1000000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(fmt_real(c.x, c.width, c.decimals), c.text);
    // The largest 80-bit extended value is about 1.19e4932, which has 4933 digits before the
    // point; the point and two decimals add 3.
    EXPECT_EQ(fmt_real(std::numeric_limits<real>::max(), 0, 2).size(), 4933u + 3);
}

TEST(FmtInt, RightAlignsAndWidensWhenNeeded) {
    EXPECT_EQ(fmt_int(42, 5), "   42");
    EXPECT_EQ(fmt_int(-5, 3), " -5");
    EXPECT_EQ(fmt_int(12345, 2), "12345");
    EXPECT_EQ(fmt_int(0), "0");
}

struct ValCase {
    const char* text;
    int code;
    real value;
};

// Text that ends too early is reported one past its end: the empty text gives 1, three blanks give
// 4 and "1e" gives 3. Leading blanks are accepted, but the trailing one in " 5 " is an error at
// position 3.
TEST(ValReal, AcceptsNumbersAndNamesTheOffendingPosition) {
    const ValCase cases[] = {
        {"52.32", 0, 52.32L}, {"  -7.36", 0, -7.36L}, {"+5", 0, 5},  {"1.", 0, 1},  {".5", 0, 0.5L},
        {"1e3", 0, 1000},     {"15,30", 3, 0},        {"", 1, 0},    {"   ", 4, 0}, {"-", 2, 0},
        {"1e", 3, 0},         {"12a", 3, 0},          {" 5 ", 3, 0}, {"--1", 2, 0},
    };
    for (const auto& c : cases) {
        real x = -999;
        EXPECT_EQ(val_real(c.text, x), c.code) << '"' << c.text << '"';
        if (c.code == 0) {
            EXPECT_EQ(x, c.value) << '"' << c.text << '"';
        }
    }
}

// On overflow the code names the digit that leaves the range. In 99999999999 the fifth 9 makes
// 99999, above 32767, so the code is 5; the minus sign moves it to 6 for -32769.
TEST(ValInt, KeepsToSixteenBits) {
    const struct {
        const char* text;
        int code;
        int value;
    } cases[] = {
        {"32767", 0, 32767}, {"-32768", 0, -32768}, {"32768", 5, 0},
        {"-32769", 6, 0},    {" 12", 0, 12},        {"1.5", 2, 0},
        {"", 1, 0},          {"-", 2, 0},           {"99999999999", 5, 0},
    };
    for (const auto& c : cases) {
        std::int16_t v = -1;
        EXPECT_EQ(val_int(c.text, v), c.code) << '"' << c.text << '"';
        if (c.code == 0) {
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        }
    }
}

}  // namespace
