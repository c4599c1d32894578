/*
 * Checks the conversion between UTF-8 and code page 437, in the compile-time literal and in the
 * runtime functions, including what becomes of characters without a counterpart.
 */
#include <gtest/gtest.h>

#include "runtime/cp437.h"

namespace {

TEST(Cp437Literal, ConvertsUmlautsBoxesAndSymbolsAtCompileTime) {
    constexpr std::string_view groesse = "Größe"_cp;
    static_assert(groesse.size() == 5);
    // The literal is split because a hex escape takes every hex digit after it: \xE1e would be one
    // number.
    EXPECT_EQ(groesse,
              "Gr\x94\xE1"
              "e");
    EXPECT_EQ("äöüÄÖÜ"_cp, "\x84\x94\x81\x8E\x99\x9A");
    EXPECT_EQ("╔═╗║╚╝"_cp, "\xC9\xCD\xBB\xBA\xC8\xBC");
    EXPECT_EQ("°█▄▀▓≡"_cp, "\xF8\xDB\xDC\xDF\xB2\xF0");
    EXPECT_EQ("§"_cp, "\x15");
    EXPECT_EQ("a\r\n"_cp, "a\r\n");
}

TEST(Cp437Text, RoundTripsEveryPrintableByte) {
    // Zero is left out because to_utf8 turns it into a blank, which cannot come back.
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        if (b < 0x20 && b != 0x15 && b != 0x14) continue;  // control characters stay controls in UTF-8
        EXPECT_EQ(cp437::from_utf8(cp437::to_utf8(one)), one) << b;
    }
}

TEST(Cp437Text, UnknownCharactersBecomeQuestionMarks) {
    EXPECT_EQ(cp437::from_utf8("a€b"), "a?b");
    EXPECT_EQ(cp437::to_utf8(std::string(1, '\0')), " ");
}

}  // namespace
