// The mouse interface on top of the emulated mouse driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "input/maus.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/mouse_host.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/machine.h"

namespace {

// Compares the pointer the driver now holds with a table entry: 16 words of screen mask, 16 of
// cursor mask and the hot spot. The index counts from 0, the number given to MAUS_FORM from 1.
bool zeigt_form(int index) {
    const MausForm& f = MAUS_FORMEN[static_cast<std::size_t>(index)];
    mouse::host::Pointer p = mouse::host::pointer();
    return std::equal(f.masken, f.masken + 32, p.masks) && p.hot_x == f.hot_x && p.hot_y == f.hot_y;
}

// Every case starts with a driver that has just been reset.
using MausFormNummer = zvtest::MachineTest;
using MausBereich = zvtest::MachineTest;
using MausPruefen = zvtest::MachineTest;
using TasteOderKlick = zvtest::MachineTest;

TEST_F(MausFormNummer, NumbersOutsideOneToNineSelectTheArrow) {
    for (int nummer : {0, 10, -1, 1}) {
        // Shape 9 is set first, so the arrow seen afterwards must come from the call under test
        // and not from the state before it.
        MAUS_FORM(9);
        ASSERT_TRUE(zeigt_form(8));
        MAUS_FORM(nummer);
        EXPECT_TRUE(zeigt_form(0)) << nummer;
    }
    for (int nummer = 1; nummer <= 9; ++nummer) {
        MAUS_FORM(nummer);
        EXPECT_TRUE(zeigt_form(nummer - 1)) << nummer;
    }
}

TEST(MausFormen, EveryShapeShowsSomethingAroundItsHotSpot) {
    for (const MausForm& f : MAUS_FORMEN) {
        // A screen mask word of 0xFFFF leaves its row of the background unchanged, so sixteen of
        // them would cut out nothing.
        EXPECT_TRUE(std::any_of(f.masken, f.masken + 16, [](std::uint16_t w) { return w != 0xFFFF; }));
        EXPECT_GE(f.hot_x, -1);
        EXPECT_LE(f.hot_x, 15);
        EXPECT_GE(f.hot_y, -1);
        EXPECT_LE(f.hot_y, 15);
    }
    // The arrow: the driver's usual masks.
    EXPECT_EQ(MAUS_FORMEN[0].masken[0], 0x3FFF);
    EXPECT_EQ(MAUS_FORMEN[0].masken[15], 0xFC3F);
    EXPECT_EQ(MAUS_FORMEN[0].masken[16], 0x0000);
    EXPECT_EQ(MAUS_FORMEN[0].masken[31], 0x0180);
}

TEST_F(MausBereich, LimitsInEitherOrder) {
    struct Fall {
        int x1, x2, y1, y2;
    } faelle[] = {{5, 634, 1, 300}, {634, 5, 300, 1}};
    for (const Fall& f : faelle) {
        // The limits of the previous case would otherwise still hold and could satisfy the swapped
        // pair as well.
        mouse::reset();
        MAUS_X_BEREICH(f.x1, f.x2);
        MAUS_Y_BEREICH(f.y1, f.y2);
        // This lies beyond both upper limits and is held at 634 and 300; 0, 0 is held at 5 and 1
        // in the same way.
        MAUS_SETZEN(700, 340);
        EXPECT_EQ(mouse::host::pointer().x, 634) << f.x1;
        EXPECT_EQ(mouse::host::pointer().y, 300) << f.x1;
        MAUS_SETZEN(0, 0);
        EXPECT_EQ(mouse::host::pointer().x, 5) << f.x1;
        EXPECT_EQ(mouse::host::pointer().y, 1) << f.x1;
    }
}

TEST_F(MausPruefen, HerculesAdjustmentOnlyForTheMonochromeModes) {
    struct Fall {
        bool anpassung;
        int modus, danach;
    } faelle[] = {{true, 7, 6}, {true, 0x87, 6}, {true, 3, 3}, {false, 7, 7}};
    for (const Fall& f : faelle) {
        pc::display().bios_video_mode = static_cast<std::uint8_t>(f.modus);
        // Both start with values that the call must overwrite for the checks to pass.
        bool vorhanden = false;
        std::int16_t tasten = 0;
        MAUS_PRUEFEN(f.anpassung, vorhanden, tasten);
        EXPECT_EQ(pc::display().bios_video_mode, f.danach) << f.modus;
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(tasten, 2);
    }
    // The mode must still be 7 after MAUS_ENDE with the adjustment on. The flag is global and is
    // cleared again for the tests that follow.
    HERCULES_ANPASSUNG = true;
    pc::display().bios_video_mode = 7;
    MAUS_ENDE();
    EXPECT_EQ(pc::display().bios_video_mode, 7);
    HERCULES_ANPASSUNG = false;
}

// The key only ends the wait: TASTE reports 252 instead of its code, and '7' stays in the buffer
// for the next reader. The row of the hint is blank afterwards.
TEST_F(TasteOderKlick, AWaitingKeyEndsTheWaitAndStays) {
    kbd::push('7');
    TASTE_ODER_KLICK();
    EXPECT_EQ(ZUSTAND.TASTE, 252);
    ASSERT_FALSE(kbd::empty());
    EXPECT_EQ(kbd::pop(), '7');
    for (int spalte = 2; spalte <= 35; ++spalte) EXPECT_EQ(pc::display().text[19][spalte - 1].ch, ' ') << spalte;
    EXPECT_EQ(con::textattr() & 0x0F, 7);
}

TEST_F(TasteOderKlick, AClickIsReturnAndShowsTheHintMeanwhile) {
    // The wait blocks, so it runs in a child process while the script takes the snapshot and then
    // clicks; TASTE comes back through stderr, 13 being RETURN.
    zvtest::ChildResult r = zvtest::run_in_child({"wait 100", "snap warten", "click 10 10"}, {}, [] {
        MAUS_START();
        TASTE_ODER_KLICK();
        std::fprintf(stderr, "Taste %d\n", ZUSTAND.TASTE);
    });
    EXPECT_EQ(r.stderr_text, "Taste 13\n");
    EXPECT_EQ(r.snap("warten").at(2, 20, 29), "  Linke Maus-Taste = <RETURN>");
}

TEST(MausStart, NoDriverNoMouse) {
    zvtest::ChildResult r = zvtest::run_in_child({}, {"--no-mouse"}, [] {
        MAUS_START();
        std::fprintf(stderr, "%d %d\n", MAUS_VORHANDEN, MAUS_TASTEN);
    });
    EXPECT_EQ(r.stderr_text, "0 0\n");
}

}  // namespace
