// The numeric input boxes and the small text-screen helpers, driven from
// the keyboard buffer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "input/eingabe.h"
#include "input_tasten.h"
#include "platform/console.h"
#include "platform/display.h"
#include "state/zustand.h"
#include "support/machine.h"

using namespace std::literals;

namespace {

// Both count from 1, as gotoxy expects; the display array counts from 0.
constexpr int kSpalte = 30, kZeile = 10;

// Fixture for the input boxes, which take width and default from ZUSTAND and leave the result
// there; a test therefore sets the fields and queues the keys before it calls the input routine.
class Kasten : public zvtest::MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        ZUSTAND = Zustand{};
    }

    // Types the keys into a box w characters wide with the given default.
    void tippen(int breite, const std::string& vorgabe, std::string_view tasten) {
        // The blanks between the brackets set the width of the field. For breite = 3 the frame has
        // 3 + 3 + 4 = 10 characters, with the field starting at the cursor.
        ZUSTAND.EINGABE_KASTEN = "  [" + std::string(static_cast<std::size_t>(breite), ' ') + "]   ";
        ZUSTAND.UEBERGABE_ZAHL_STRING = vorgabe;
        inputtest::tasten(tasten);
        con::gotoxy(kSpalte, kZeile);
    }

    static std::string zeile(int spalte, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(pc::display().text[kZeile - 1][spalte - 1 + i].ch);
        return s;
    }
};

// A refused number leaves the box open with its default, hence the second RETURN: 99999 exceeds
// the 16-bit limit of 32767, and the next RETURN yields 2000.
TEST_F(Kasten, GanzzahlEditing) {
    struct Fall {
        int breite;
        const char* vorgabe;
        std::string_view tasten;
        int ergebnis;
    } faelle[] = {
        {3, "1", "\r", 1},        // RETURN keeps the default
        {3, "1", "26\r", 26},     // the first key replaces it
        {3, "1", "1234\r", 123},  // a full field ignores further keys
        {3, "1", "9\b4\r", 4},    // backspace
        {3, "7", "\b\r\r", 7},    // emptied box does not convert: default again
        {3, "7", "1-2\r\r", 7},   // malformed number: default again
        {3, "7", "x5\r", 5},      // a refused first key still clears the default
        {6, "2000", "-4713\r", -4713},
        {6, "2000", "99999\r\r", 2000},  // beyond 16 bits: default again
        {3, " 5", "\r", 5},              // leading blanks of a default
        {3, "1", "\x00K3\r"sv, 3},       // an extended key is refused in both halves
    };
    for (const Fall& f : faelle) {
        // The state is global and the cases share one test body, so it is reset before each case.
        SetUp();
        tippen(f.breite, f.vorgabe, f.tasten);
        GANZZAHL_EINGABE();
        EXPECT_EQ(ZUSTAND.INTEGER_ZAHL, f.ergebnis) << f.vorgabe << " / " << f.tasten;
        EXPECT_EQ(ZUSTAND.ERROR, 0);
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
    }
}

TEST_F(Kasten, RealEditing) {
    struct Fall {
        const char* vorgabe;
        const char* tasten;
        real ergebnis;
    } faelle[] = {
        {"12.00", "\r", 12.0L},         {"12.00", "15,30\r", 15.30L},   // comma as the point
        {"12.00", "0\r", 0.000001L},                                    // zero is never stored
        {"12.00", "-0.0\r", 0.000001L}, {"12.00", "1.2.3\r\r", 12.0L},  // does not convert: default again
        {"12.00", "23.594\r", 23.59L},                                  // full field
        {" 52.3", "\r", 52.3L},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // Five characters fit, so 23.594 loses its final 4.
        tippen(5, f.vorgabe, f.tasten);
        REAL_EINGABE();
        EXPECT_EQ(ZUSTAND.REAL_ZAHL, f.ergebnis) << f.vorgabe << " / " << f.tasten;
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
    }
}

TEST_F(Kasten, FrameAndValueStayInTheDialogColour) {
    ZUSTAND.TEXTFARBE = 14;
    con::textbackground(1);
    tippen(3, "10", "42\r");
    GANZZAHL_EINGABE();
    EXPECT_EQ(zeile(kSpalte - 3, 10), "  [42 ]   ");
    // The 0-based index kSpalte - 4 is column 27, where the ten cells of the frame begin. In 0x1E
    // the high digit is the background 1 and the low digit the foreground 14.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pc::display().text[kZeile - 1][kSpalte - 4 + i].attr, 0x1E) << i;
}

TEST_F(Kasten, ListModeEndsWithTheBox) {
    ZUSTAND.LISTEN_MODUS = true;
    tippen(3, "1", "5\r");
    GANZZAHL_EINGABE();
    EXPECT_EQ(ZUSTAND.INTEGER_ZAHL, 5);
    // The flag was set before the call, so the box itself must clear it.
    EXPECT_FALSE(ZUSTAND.LISTEN_MODUS);
}

TEST_F(Kasten, LongDefaultLosesTheCharactersAfterTheField) {
    tippen(3, "12345", "\r");
    GANZZAHL_EINGABE();
    EXPECT_EQ(ZUSTAND.INTEGER_ZAHL, 123);
}

// With no year 0, the years -1 and -5 count as 0 and -4 in the cycle of four and are leap years,
// while -2 counts as -1 and is not. 1500 is a leap year of the Julian calendar; 1700 and 1900 fail
// the Gregorian rule for centuries.
TEST(MonatsTage, LeapYearsOfBothCalendars) {
    struct Fall {
        int jahr, monat, tage;
    } faelle[] = {
        {2000, 2, 29}, {1900, 2, 28}, {1500, 2, 29}, {-1, 2, 29},    {-2, 2, 28},   {-5, 2, 29},
        {4, 2, 29},    {1, 2, 28},    {1582, 2, 28}, {1600, 2, 29},  {1700, 2, 28}, {2024, 2, 29},
        {2023, 2, 28}, {2000, 1, 31}, {2000, 4, 30}, {2000, 12, 31}, {1900, 9, 30},
    };
    for (const Fall& f : faelle) {
        ZUSTAND.JAHR = static_cast<std::int16_t>(f.jahr);
        ZUSTAND.MONAT = static_cast<std::int16_t>(f.monat);
        MONATS_TAGE_BESTIMMEN();
        EXPECT_EQ(ZUSTAND.MONATS_TAGE, f.tage) << f.jahr << "-" << f.monat;
    }
}

TEST(Unistr, CountIsCappedAndNeverNegative) {
    EXPECT_EQ(UNISTR(0, 'x'), "");
    EXPECT_EQ(UNISTR(-3, 'x'), "");
    EXPECT_EQ(UNISTR(5, '='), "=====");
    EXPECT_EQ(UNISTR(200, '-'), std::string(90, '-'));
}

// The two decimals are minutes, not hundredths: 12.59 has 59 minutes, 12.60 would have 60. The
// sign does not matter, and 0.000001, which REAL_EINGABE stores for zero, has to pass.
TEST(MinutenGueltig, BelowSixtyOnBothSides) {
    struct Fall {
        real wert;
        bool gueltig;
    } faelle[] = {
        {12.59L, true},    {12.60L, false}, {23.59L, true},   {52.60L, false}, {52.59L, true},
        {0.000001L, true}, {-52.59L, true}, {-52.60L, false}, {-180.0L, true}, {90.0L, true},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MINUTEN_GUELTIG(f.wert), f.gueltig) << static_cast<double>(f.wert);
}

using Schatten = zvtest::MachineTest;

TEST_F(Schatten, TwoBlackBlocksThenTheColourGiven) {
    con::textbackground(3);
    for (int farbe : {13, 15}) {
        con::gotoxy(5, 5);
        SCHATTEN(farbe);
        EXPECT_EQ(pc::display().text[4][4].ch, 219);
        EXPECT_EQ(pc::display().text[4][5].ch, 219);
        EXPECT_EQ(pc::display().text[4][4].attr & 0x0F, 0);
        // The colour passed in does not tint the blocks; it is the text colour in force
        // afterwards.
        EXPECT_EQ(con::textattr() & 0x0F, farbe);
    }
}

}  // namespace
