#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/real80_bits.h"

namespace {

using real80_bits::Bits;

// The reference: the 128-bit operation, then the rounding to 64 bits.
Bits referenz(char op, Bits a, Bits b) {
    const __float128 x = __builtin_bit_cast(__float128, a), y = __builtin_bit_cast(__float128, b);
    const __float128 r = op == '+' ? x + y : x * y;
    return real80_bits::round64(__builtin_bit_cast(Bits, r));
}

Bits zahl(bool negativ, int exponent, std::uint64_t m) {
    return Bits{negativ} << 127 | Bits(static_cast<unsigned>(exponent + real80_bits::kBias)) << 112 |
           Bits{m & ~real80_bits::kTop} << 49;
}

// Significands that make ties, carries and cancellations: all ones, the
// leading bit alone, neighbours of both, halves, random bits.
std::vector<std::uint64_t> signifikanden(std::mt19937_64& zufall) {
    std::vector<std::uint64_t> ms = {real80_bits::kTop,
                                     ~std::uint64_t{0},
                                     real80_bits::kTop + 1,
                                     ~std::uint64_t{0} - 1,
                                     real80_bits::kTop | 0xFFFFFFFF,
                                     real80_bits::kTop | (std::uint64_t{1} << 32),
                                     0xC000000000000000,
                                     real80_bits::kTop | (std::uint64_t{1} << 30) | 1,
                                     real80_bits::kTop | (std::uint64_t{1} << 14) | 1};
    for (int i = 0; i < 24; ++i) ms.push_back(zufall() | real80_bits::kTop);
    for (int i = 0; i < 8; ++i) ms.push_back((zufall() | real80_bits::kTop) & ~std::uint64_t{0xFFFF});
    return ms;
}

// Every pair of those significands, both signs, exponent differences from
// 0 to beyond 128 (where the smaller one is only a sticky bit), and random
// numbers of every size in the range: equal to the reference bit for bit.
TEST(Real80Bits, SumsAndProductsAreThe128BitOperationThenTheRounding) {
    std::mt19937_64 zufall(7);
    const auto ms = signifikanden(zufall);
    std::vector<Bits> zahlen;
    for (std::uint64_t m : ms)
        for (int e : {0, 1, 2, 15, 49, 63, 64, 65, 66, 80, 112, 113, 127, 128, 129, 200, -1, -64, -130})
            for (bool negativ : {false, true}) zahlen.push_back(zahl(negativ, e, m));
    for (int i = 0; i < 2000; ++i) {
        const int e = static_cast<int>(zufall() % 8000) - 4000;
        zahlen.push_back(zahl(zufall() & 1, e, zufall() | real80_bits::kTop));
    }
    const std::size_t gebaute = zahlen.size();
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        const Bits a = zahlen[i];
        // The built numbers with each other, the random ones with some.
        for (std::size_t j = 0; j < (i < gebaute ? gebaute : 60); ++j) {
            const Bits b = i < gebaute ? zahlen[j] : zahlen[zufall() % zahlen.size()];
            for (char op : {'+', '*'}) {
                Bits r = 0;
                const bool gerechnet = op == '+' ? real80_bits::summe(a, b, r) : real80_bits::produkt(a, b, r);
                ASSERT_TRUE(gerechnet);
                ASSERT_TRUE(r == referenz(op, a, b))
                    << op << " " << static_cast<double>(__builtin_bit_cast(__float128, a)) << " "
                    << static_cast<double>(__builtin_bit_cast(__float128, b));
            }
        }
        // x + (-x) and a carry of the sum into a new leading bit.
        Bits r = 0;
        ASSERT_TRUE(real80_bits::summe(a, a ^ (Bits{1} << 127), r));
        EXPECT_TRUE(r == 0);
        ASSERT_TRUE(real80_bits::summe(a, a, r));
        EXPECT_TRUE(r == referenz('+', a, a));
    }
}

// Whole numbers as the 128-bit rint gives them: ties both ways, below one
// half, the largest fractions, numbers already whole; and zeros in sums and
// products with their signs.
TEST(Real80Bits, WholeNumbersAndZerosAsThe128BitOperations) {
    std::mt19937_64 zufall(11);
    const auto ms = signifikanden(zufall);
    const Bits null = 0, minus_null = Bits{1} << 127;
    for (std::uint64_t m : ms) {
        for (int e = -3; e <= 66; ++e) {
            for (bool negativ : {false, true}) {
                const Bits x = zahl(negativ, e, m);
                const __float128 f = __builtin_bit_cast(__float128, x);
                const __float128 halbe = __builtin_rintf128(f * 2) / 2;  // a tie near x
                for (Bits a : {x, __builtin_bit_cast(Bits, halbe)}) {
                    if (real80_bits::null(a)) continue;
                    Bits r = 0;
                    ASSERT_TRUE(real80_bits::ganzzahl(a, r));
                    ASSERT_TRUE(r == __builtin_bit_cast(Bits, __builtin_rintf128(__builtin_bit_cast(__float128, a))))
                        << static_cast<double>(__builtin_bit_cast(__float128, a));
                }
                for (Bits z : {null, minus_null}) {
                    Bits r = 0;
                    ASSERT_TRUE(real80_bits::summe(x, z, r));
                    EXPECT_TRUE(r == referenz('+', x, z));
                    ASSERT_TRUE(real80_bits::summe(z, x, r));
                    EXPECT_TRUE(r == referenz('+', z, x));
                    ASSERT_TRUE(real80_bits::produkt(x, z, r));
                    EXPECT_TRUE(r == referenz('*', x, z));
                    ASSERT_TRUE(real80_bits::produkt(z, x, r));
                    EXPECT_TRUE(r == referenz('*', z, x));
                }
            }
        }
    }
    for (Bits a : {null, minus_null})
        for (Bits b : {null, minus_null}) {
            Bits r = 0;
            ASSERT_TRUE(real80_bits::produkt(a, b, r));
            EXPECT_TRUE(r == referenz('*', a, b));
        }
}

// Infinities, NaN, huge and tiny numbers and values of more than 64
// significant bits are left to the 128-bit operation.
TEST(Real80Bits, OtherNumbersAreLeftToThe128BitOperation) {
    const Bits eins = zahl(false, 0, real80_bits::kTop);
    const Bits andere[] = {Bits{0x7FFF} << 112, (Bits{0x7FFF} << 112) | 1, zahl(false, 5000, real80_bits::kTop),
                           zahl(true, -5000, real80_bits::kTop), eins | 1};
    for (Bits b : andere) {
        Bits r = 0;
        EXPECT_FALSE(real80_bits::summe(eins, b, r));
        EXPECT_FALSE(real80_bits::produkt(b, eins, r));
    }
}

}  // namespace
