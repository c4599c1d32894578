// The mouse driver services: release counting, ranges, show/hide counting,
// cursor shapes, and the pointer the emulation draws over the picture.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/mouse_host.h"
#include "platform/render.h"
#include "platform/snapshot.h"
#include "support/inprocess.h"
#include "support/machine.h"

namespace {

class Mouse : public zvtest::MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        auto status = mouse::reset();
        ASSERT_TRUE(status.present);
        ASSERT_EQ(status.buttons, 2);
    }
    static void click(int x, int y) {
        mouse::host::move_to(x, y);
        mouse::host::button(0, true);
        mouse::host::button(0, false);
    }
};

TEST_F(Mouse, ReleasesAreCountedUntilRead) {
    click(80, 16);
    click(96, 24);
    auto r = mouse::release_data(0);
    EXPECT_EQ(r.count, 2);  // two quick clicks are two releases, not one click
    EXPECT_EQ(r.x, 96);     // where the last one happened
    EXPECT_EQ(r.y, 24);
    r = mouse::release_data(0);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.x, 96);
    click(8, 8);
    EXPECT_EQ(mouse::release_data(1).count, 0);  // the right button saw none
    EXPECT_EQ(mouse::release_data(0).count, 1);
}

// On the text screen a click anywhere in a cell reports that cell's corner;
// graphics screens report the pixel.
TEST_F(Mouse, TextPositionsAreTheCellThePointerIsIn) {
    struct Case {
        bool graphics;
        int x, y, reported_x, reported_y;
    } cases[] = {
        {false, 8 * 20 - 1, 8 * 10 - 1, 8 * 19, 8 * 9},  // lower right corner of cell (20, 10)
        {false, 8 * 19, 8 * 9, 8 * 19, 8 * 9},           // its upper left corner
        {false, 639, 199, 632, 192},
        {true, 8 * 20 - 1, 8 * 10 - 1, 8 * 20 - 1, 8 * 10 - 1},
    };
    for (const Case& c : cases) {
        if (c.graphics) pc::set_graphics_mode();
        click(c.x, c.y);
        const auto r = mouse::release_data(0);
        EXPECT_EQ(r.x, c.reported_x) << c.x << "," << c.y << " graphics " << c.graphics;
        EXPECT_EQ(r.y, c.reported_y) << c.x << "," << c.y << " graphics " << c.graphics;
        // The pointer is drawn in the cell that is reported.
        EXPECT_EQ(mouse::host::pointer().x / 8, c.graphics ? c.x / 8 : r.x / 8);
    }
}

TEST_F(Mouse, StatusShowsButtonsHeldNow) {
    mouse::host::button(0, true);
    auto r = mouse::release_data(0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.count, 0);
    mouse::host::button(1, true);
    EXPECT_EQ(mouse::release_data(0).status, 3);
    mouse::host::button(0, false);
    mouse::host::button(1, false);
    r = mouse::release_data(0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.count, 1);
}

TEST_F(Mouse, RangesConfineThePointerInEitherOrder) {
    struct Case {
        int a, b;
    } cases[] = {{5, 634}, {634, 5}};
    for (auto c : cases) {
        mouse::x_range(c.a, c.b);
        mouse::y_range(c.b / 4, c.a / 4);
        mouse::set_position(0, 0);
        auto p = mouse::host::pointer();
        EXPECT_EQ(p.x, 5) << c.a << ".." << c.b;
        EXPECT_EQ(p.y, 1);
        mouse::host::move_to(700, 700);
        p = mouse::host::pointer();
        EXPECT_EQ(p.x, 634);
        EXPECT_EQ(p.y, 158);
    }
}

TEST_F(Mouse, ResetHidesCentresAndRestoresTheScreenRanges) {
    mouse::x_range(100, 200);
    mouse::show();
    auto p = mouse::host::pointer();
    EXPECT_TRUE(p.visible);
    mouse::reset();
    p = mouse::host::pointer();
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(p.x, 320);
    EXPECT_EQ(p.y, 100);  // text screen: 25 rows of 8
    mouse::set_position(1000, 1000);
    p = mouse::host::pointer();
    EXPECT_EQ(p.x, 632 + 7);
    EXPECT_EQ(p.y, 192 + 7);
    pc::set_graphics_mode();
    mouse::reset();
    mouse::set_position(1000, 1000);
    EXPECT_EQ(mouse::host::pointer().y, 349);
}

TEST_F(Mouse, AModeSetSizesTheRangesToTheNewScreen) {
    mouse::y_range(50, 60);
    pc::set_graphics_mode();
    mouse::set_position(1000, 1000);
    EXPECT_EQ(mouse::host::pointer().x, 639);
    EXPECT_EQ(mouse::host::pointer().y, 349);
    pc::set_text_mode();
    EXPECT_EQ(mouse::host::pointer().y, 199);  // pulled into the text screen
}

TEST_F(Mouse, ShowAndHideAreCounted) {
    // After reset the count is -1; visible at 0, and show never goes above 0.
    struct Step {
        void (*call)();
        bool visible;
    } steps[] = {
        {mouse::show, true}, {mouse::hide, false}, {mouse::hide, false}, {mouse::show, false},
        {mouse::show, true}, {mouse::show, true},  {mouse::hide, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].call();
        EXPECT_EQ(mouse::host::pointer().visible, steps[i].visible) << "step " << i;
    }
}

TEST_F(Mouse, TextPointerInvertsTheCellItIsOn) {
    con::textcolor(14);
    con::textbackground(1);
    con::clrscr();
    mouse::set_position(8 * 9, 8 * 4);  // cell (10, 5)
    mouse::show();
    pc::Frame frame;
    pc::render({.pointer = true}, frame);
    const auto colour = [&](int x, int y) { return frame.rgb[static_cast<std::size_t>(y * 640 + x)]; };
    // Blank cells show their background; the pointer cell shows attribute
    // (0x1E & 0x77) ^ 0x77 = 0x61: brown background.
    EXPECT_EQ(colour(8 * 9 + 4, 14 * 4 + 7), 0xAA5500u);
    EXPECT_EQ(colour(8 * 8 + 4, 14 * 4 + 7), 0x0000AAu);
    // Snapshots show the pointer as the window does; a hidden one is not drawn.
    EXPECT_EQ(pc::snapshot_frame(), frame);
    mouse::hide();
    EXPECT_EQ(pc::snapshot_frame().rgb[static_cast<std::size_t>((14 * 4 + 7) * 640 + 8 * 9 + 4)], 0x0000AAu);
}

TEST_F(Mouse, GraphicsPointerIsDrawnFromTheMasksAtTheHotSpot) {
    pc::set_graphics_mode();
    mouse::reset();
    auto& page = pc::display().pages[pc::display().visual_page];
    for (auto& row : page) std::fill(std::begin(row), std::end(row), std::uint8_t{1});  // blue
    std::uint16_t masks[32] = {};
    masks[0] = 0xFFFF;       // row 0: screen kept, nothing drawn
    masks[16 + 1] = 0x8000;  // row 1: leftmost pixel black XOR 15 = white
    masks[1] = 0x7FFF;
    mouse::graphics_cursor(2, 1, masks);
    mouse::set_position(100, 50);
    mouse::show();
    pc::Frame frame;
    pc::render({.pointer = true}, frame);
    const auto colour = [&](int x, int y) { return frame.rgb[static_cast<std::size_t>(y * 640 + x)]; };
    EXPECT_EQ(colour(98, 49), 0x0000AAu);  // row 0 kept
    EXPECT_EQ(colour(98, 50), 0xFFFFFFu);  // (0 AND) XOR 15
    EXPECT_EQ(colour(99, 50), 0x0000AAu);
    EXPECT_EQ(colour(98, 51), 0x000000u);                                  // row 2: screen mask 0, cursor mask 0
    EXPECT_EQ(colour(114, 51), 0x0000AAu);                                 // right of the 16 columns
    EXPECT_EQ(pc::display().pages[pc::display().visual_page][50][98], 1);  // never into the page
    EXPECT_EQ(pc::snapshot_frame(), frame);
}

TEST_F(Mouse, DefaultGraphicsCursorIsTheArrow) {
    pc::set_graphics_mode();
    mouse::reset();
    const auto p = mouse::host::pointer();
    EXPECT_EQ(p.hot_x, -1);
    EXPECT_EQ(p.hot_y, -1);
    EXPECT_EQ(p.masks[0], 0x3FFF);
    EXPECT_EQ(p.masks[16 + 9], 0x78C0);
}

TEST(MouseScript, ClicksOfTheScriptAndNoMouse) {
    auto report = [] {
        std::ofstream out(pc::options().snapshot_dir + "/report.txt");
        auto status = mouse::reset();
        out << status.present << " " << status.buttons << "\n";
        con::clrscr();  // the screen is drawn, then older releases are discarded
        mouse::release_data(0);
        con::delay(100);  // both clicks arrive meanwhile
        auto r = mouse::release_data(0);
        out << r.count << " " << r.x << " " << r.y << "\n";
        while (mouse::release_data(0).count == 0) {
        }
        pc::set_graphics_mode();
        mouse::reset();
        while ((r = mouse::release_data(0)).count == 0) {
        }
        out << r.count << " " << r.x << " " << r.y << "\n";
    };
    const std::vector<std::string> script = {"click 1 1", "click 80 25", "wait 200", "click 12 9", "clickxy 224 335"};
    auto with = zvtest::run_in_child(script, {}, report);
    EXPECT_EQ(with.exit_code, 0);
    EXPECT_EQ(with.file("report.txt"), "1 2\n2 632 192\n1 224 335\n");
    auto without = zvtest::run_in_child(script, {"--no-mouse"}, [] {
        std::ofstream out(pc::options().snapshot_dir + "/report.txt");
        out << mouse::reset().present << "\n";
        con::delay(100);
        out << mouse::release_data(0).count << std::endl;
        con::readkey();  // the script ends while the program waits
    });
    EXPECT_EQ(without.exit_code, 3);
    EXPECT_EQ(without.file("report.txt"), "0\n0\n");
}

TEST(MouseScript, KeyWaitingDuringMouseReadingsIsTakenBeforeTheClockMovesOn) {
    // A click reader discards older releases, then polls mouse and keyboard.
    auto result = zvtest::run_in_child({"wait 100", "key q", "wait 100", "key a"}, {"--clock", "2000-01-01T12:00"}, [] {
        std::ofstream out(pc::options().snapshot_dir + "/report.txt");
        mouse::reset();
        for (int keys = 0; keys < 2; ++keys) {
            con::clrscr();
            mouse::release_data(0);
            while (mouse::release_data(0).count != 1 && !con::keypressed()) {
            }
            auto t = con::gettime();
            out << con::readkey() << " " << t.second * 1000 + t.hundredths * 10 << std::endl;
        }
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "q 110\na 220\n");
}

TEST(MouseScript, AMouseLoopThatIgnoresKeysStillLetsTimePass) {
    auto result = zvtest::run_in_child({"key q", "wait 100", "click 2 2"}, {}, [] {
        mouse::reset();
        con::clrscr();
        while (mouse::release_data(0).count == 0) {
        }
        std::ofstream(pc::options().snapshot_dir + "/report.txt") << "clicked\n";
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "clicked\n");
}

}  // namespace
