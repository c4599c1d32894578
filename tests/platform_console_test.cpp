// The text console: output at the cursor, wrapping, scrolling, colours, and
// numbers. The console writes into the display memory, which the tests read.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/display.h"
#include "runtime/cp437.h"
#include "support/machine.h"

namespace {

// Takes the character byte of each cell and leaves its colours to attr_at. The bytes are not
// converted, so text beyond ASCII has to be compared as code page 437 bytes.
std::string row_text(int row) {
    std::string s;
    for (const auto& cell : pc::display().text[row - 1]) s.push_back(static_cast<char>(cell.ch));
    return s;
}

// Column and row count from 1 as in gotoxy, so both are lowered by one to index the cells. substr
// ends at the end of the row, so a piece never runs on into the next one.
std::string at(int column, int row, int n) { return row_text(row).substr(column - 1, n); }

// The same shift from 1-based positions as in at, for the colour byte.
std::uint8_t attr_at(int column, int row) { return pc::display().text[row - 1][column - 1].attr; }

using Console = zvtest::MachineTest;

TEST_F(Console, ClearScreenFillsWithBackgroundAndHomesCursor) {
    con::gotoxy(30, 12);
    con::textcolor(14);
    con::textbackground(1);
    con::clrscr();
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 1);
    for (int row : {1, 13, 25})
        for (int column : {1, 40, 80}) {
            // Background 1 in the high four bits and foreground 14 in the low four give 0x1E.
            EXPECT_EQ(attr_at(column, row), 0x1E);
            EXPECT_EQ(at(column, row, 1), " ");
        }
}

// The attribute is the foreground, plus 16 times the background, plus 128 for blinking: 12 + BLINK
// on 7 is 0x80 + 0x70 + 0x0C = 0xFC. Of background 9 only the low three bits count, which leaves 1
// and so 0x10.
TEST_F(Console, AttributesFromColourCalls) {
    struct Case {
        int fg, bg;
        std::uint8_t attr;
    } cases[] = {
        {7, 0, 0x07},
        {15, 1, 0x1F},
        {14, 4, 0x4E},
        {140, 0, 0x8C},  // blinking light red
        {12 + con::BLINK, 7, 0xFC},
        {0, 9, 0x10},  // background only 0..7
    };
    for (const auto& c : cases) {
        con::textcolor(c.fg);
        con::textbackground(c.bg);
        EXPECT_EQ(con::textattr(), c.attr) << "textcolor " << c.fg << " textbackground " << c.bg;
        // Back to the same cell for each case, because the write moves the cursor on.
        con::gotoxy(5, 5);
        con::write("x");
        EXPECT_EQ(attr_at(5, 5), c.attr);
    }
}

TEST_F(Console, WriteAdvancesAndWrapsAtColumn80) {
    con::gotoxy(78, 3);
    con::write("abcd");
    // Columns 78 to 80 take "abc"; "d" goes to column 1 of row 4 and leaves the cursor in column
    // 2.
    EXPECT_EQ(at(78, 3, 3), "abc");
    EXPECT_EQ(at(1, 4, 1), "d");
    EXPECT_EQ(con::wherex(), 2);
    EXPECT_EQ(con::wherey(), 4);
}

TEST_F(Console, WritelnEndsTheLineAndTheLastRowScrolls) {
    con::gotoxy(1, 1);
    con::writeln("first");
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 2);
    con::gotoxy(1, 25);
    con::textbackground(2);
    // The text is first written into row 25, then the line end moves the whole screen up, so it is
    // found in row 24 while the cursor stays in row 25.
    con::writeln("bottom");
    EXPECT_EQ(con::wherey(), 25);
    EXPECT_EQ(at(1, 24, 6), "bottom");
    EXPECT_EQ(at(1, 25, 6), "      ");
    EXPECT_EQ(attr_at(1, 25), 0x27);  // the new row is blank in the current colours
    EXPECT_EQ(at(1, 1, 5), "     ");  // "first" left the screen at the top
}

TEST_F(Console, TheLastCellScrollsTheScreen) {
    con::gotoxy(1, 2);
    con::write("second");
    con::gotoxy(80, 25);
    // The wrap happens with the character itself and is not put off until the next one, so a
    // single "z" already scrolls.
    con::write("z");
    EXPECT_EQ(at(80, 24, 1), "z");
    EXPECT_EQ(at(1, 1, 6), "second");
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 25);
}

TEST_F(Console, ControlCharacters) {
    con::gotoxy(10, 5);
    // The backspace only moves the cursor; it is the "c" after it that replaces the "b".
    con::write("ab\bc");
    EXPECT_EQ(at(10, 5, 2), "ac");
    // The "X" leaves the cursor in column 2, which is where "Y" must appear one row further down.
    con::write("\rX");
    EXPECT_EQ(at(1, 5, 1), "X");
    con::write("\nY");
    EXPECT_EQ(at(2, 6, 1), "Y");  // line feed keeps the column
}

TEST_F(Console, ClearToEndOfLine) {
    con::gotoxy(1, 7);
    // 79 characters, since an 80th would wrap the cursor into row 8.
    con::write(std::string(80, '#').substr(0, 79));
    con::gotoxy(20, 7);
    con::textbackground(4);
    con::clreol();
    EXPECT_EQ(at(1, 7, 19), std::string(19, '#'));
    EXPECT_EQ(at(20, 7, 61), std::string(61, ' '));
    // The cleared cells take the current colours up to column 80; column 19, left of the cursor,
    // keeps its old ones.
    EXPECT_EQ(attr_at(80, 7), 0x47);
    EXPECT_EQ(attr_at(19, 7), 0x07);
    EXPECT_EQ(at(1, 8, 1), " ");
    EXPECT_EQ(con::wherex(), 20);
}

TEST_F(Console, InvalidPositionsAreIgnored) {
    con::gotoxy(12, 9);
    // One bad coordinate voids the whole call: after (0, 5) the row is still 9.
    for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-1, -1}}) {
        con::gotoxy(column, row);
        EXPECT_EQ(con::wherex(), 12);
        EXPECT_EQ(con::wherey(), 9);
    }
    con::gotoxy(80, 25);
    EXPECT_EQ(con::wherex(), 80);
    EXPECT_EQ(con::wherey(), 25);
}

TEST_F(Console, CodePage437TextIsStoredAsBytes) {
    con::gotoxy(1, 1);
    con::write("╔═╗ °ä"_cp);
    EXPECT_EQ(at(1, 1, 6), std::string("\xC9\xCD\xBB \xF8\x84"));
}

// The width is a minimum: 123.456 in width 3 is still shown whole as "123.5". Halves go away from
// zero, 0.5 to 1 and -1234.5 to -1235, and a negative number rounded to zero keeps its sign.
TEST_F(Console, NumbersAreRightAlignedAndRounded) {
    struct Case {
        real x;
        int width, decimals;
        const char* shown;
    } cases[] = {
        {3.14159L, 8, 2, "    3.14"}, {2.675L, 6, 1, "   2.7"}, {-7.36L, 7, 2, "  -7.36"}, {-0.004L, 6, 2, " -0.00"},
        {123.456L, 3, 1, "123.5"},    {0.5L, 3, 0, "  1"},      {52.0L, 6, 2, " 52.00"},   {-1234.5L, 2, 0, "-1235"},
    };
    for (const auto& c : cases) {
        con::gotoxy(1, 10);
        con::clreol();
        con::write_real(c.x, c.width, c.decimals);
        std::string shown = c.shown;
        // One cell more than the text is compared; clreol has blanked the row, so a surplus
        // character would show there.
        EXPECT_EQ(at(1, 10, static_cast<int>(shown.size()) + 1), shown + " ")
            << "write_real(" << static_cast<double>(c.x) << ", " << c.width << ", " << c.decimals << ")";
        EXPECT_EQ(con::wherex(), static_cast<int>(shown.size()) + 1);
    }
    con::gotoxy(1, 11);
    con::write_int(-42, 5);
    con::write_int(7);
    EXPECT_EQ(at(1, 11, 6), "  -427");
}

TEST_F(Console, ModeSetClearsTheTextScreen) {
    con::textbackground(3);
    con::clrscr();
    con::write("text");
    pc::set_graphics_mode();
    EXPECT_EQ(con::get_video_mode(), 0x10);
    pc::set_text_mode();
    EXPECT_EQ(con::get_video_mode(), 3);
    EXPECT_EQ(at(1, 1, 4), "    ");
    // The mode set also drops the chosen background 3 and returns to 0x07.
    EXPECT_EQ(attr_at(1, 1), 0x07);
}

TEST_F(Console, EveryModeSetShowsAHiddenCursorAgain) {
    for (void (*mode_set)() : {pc::set_graphics_mode, pc::set_text_mode}) {
        // Hidden anew in each round, because the mode set before has already undone it.
        con::set_cursor_shape(0x2000);
        mode_set();
        EXPECT_EQ(con::get_cursor_shape(), 0x0607);
    }
}

TEST_F(Console, CursorShape) {
    std::uint16_t saved = con::get_cursor_shape();
    con::set_cursor_shape(0x2000);
    EXPECT_EQ(con::get_cursor_shape(), 0x2000);
    con::set_cursor_shape(saved);
    EXPECT_EQ(con::get_cursor_shape(), saved);
}

TEST(ConsoleDisk, FreeSpaceOfTheCurrentDirectory) { EXPECT_GT(con::diskfree(), 0); }

}  // namespace
