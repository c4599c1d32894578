/*
 * Writes characters and attributes into the shared display's text cells and moves its cursor. All
 * output funnels through put(), which interprets control codes, wraps and scrolls, while one
 * current attribute colours both new characters and blanked cells. The cursor stays 1-based and
 * inside the screen, which the unchecked cell indexing relies on.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/display.h"
#include "runtime/number_text.h"

namespace con {
namespace {

std::uint8_t g_attr = 0x07;

pc::Cell blank() { return pc::Cell{' ', g_attr}; }

// One line up; the new bottom row is blank in the current attribute.
void scroll_up() {
    auto& text = pc::display().text;
    // Source and destination overlap, hence memmove; the 24 lower rows move up together.
    std::memmove(&text[0][0], &text[1][0], sizeof(text[0]) * (pc::kRows - 1));
    std::fill(std::begin(text[pc::kRows - 1]), std::end(text[pc::kRows - 1]), blank());
}

void line_feed() {
    auto& d = pc::display();
    if (d.cursor_row == pc::kRows)
        scroll_up();
    else
        ++d.cursor_row;
}

void put(unsigned char ch) {
    auto& d = pc::display();
    switch (ch) {
        case '\r': d.cursor_column = 1; return;
        case '\n': line_feed(); return;
        case '\b':
            // Backspace only moves the cursor: the character stays, and column 1 is not left for
            // the row above.
            if (d.cursor_column > 1) --d.cursor_column;
            return;
        case '\a':
            sound(800);
            delay(200);
            nosound();
            return;
        default: break;
    }
    d.text[d.cursor_row - 1][d.cursor_column - 1] = pc::Cell{ch, g_attr};
    // The wrap happens at once, so filling column 80 of the bottom row scrolls the screen before
    // another character arrives.
    if (++d.cursor_column > pc::kColumns) {
        d.cursor_column = 1;
        line_feed();
    }
}

}  // namespace

void clrscr() {
    auto& d = pc::display();
    for (auto& row : d.text) std::fill(std::begin(row), std::end(row), blank());
    d.cursor_column = 1;
    d.cursor_row = 1;
    pc::mark_drawn();
}

void clreol() {
    auto& d = pc::display();
    auto& row = d.text[d.cursor_row - 1];
    std::fill(row + d.cursor_column - 1, std::end(row), blank());
    pc::mark_drawn();
}

void gotoxy(int column, int row) {
    // A position off the screen is ignored whole; neither coordinate changes.
    if (column < 1 || column > pc::kColumns || row < 1 || row > pc::kRows) return;
    pc::display().cursor_column = column;
    pc::display().cursor_row = row;
}

int wherex() { return pc::display().cursor_column; }
int wherey() { return pc::display().cursor_row; }

void textcolor(int colour) {
    // The background bits survive, but blink is set afresh by each call. With attribute 0x17,
    // colour 14 + BLINK gives 0x9E, and a later plain 14 gives 0x1E. Any bit above the low four
    // turns blink on.
    g_attr = static_cast<std::uint8_t>((g_attr & 0x70) | (colour & 0x0F) | ((colour & 0xF0) ? BLINK : 0));
}

// Mask 0x8F keeps foreground and blink, so background 1 turns 0x07 into 0x17.
void textbackground(int colour) { g_attr = static_cast<std::uint8_t>((g_attr & 0x8F) | ((colour & 0x07) << 4)); }

std::uint8_t textattr() { return g_attr; }

void write(std::string_view cp437_text) {
    for (char ch : cp437_text) put(static_cast<unsigned char>(ch));
    pc::mark_drawn();
}

void write(char c) { write(std::string_view(&c, 1)); }

void write_int(long long v, int width) { write(fmt_int(v, width)); }

void write_real(real x, int width, int decimals) { write(fmt_real(x, width, decimals)); }

void writeln(std::string_view cp437_text) {
    write(cp437_text);
    write("\r\n");
}

std::uint16_t get_cursor_shape() { return pc::display().cursor_shape; }

void set_cursor_shape(std::uint16_t shape) { pc::display().cursor_shape = shape; }

int get_video_mode() { return pc::display().bios_video_mode; }

}  // namespace con
