// The text console and keyboard of the emulated PC: 80 x 25 cells with PC
// attributes, the BIOS keyboard buffer, the speaker and the clock.
// Text is code page 437; positions are (column, row) from 1.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "runtime/real.h"

namespace con {

constexpr int BLINK = 128;

void clrscr();  // whole screen in the background colour, cursor to (1, 1)
void clreol();  // from the cursor to column 80
void gotoxy(int column, int row);
int wherex();
int wherey();
void textcolor(int colour);       // 0..15, + BLINK
void textbackground(int colour);  // 0..7
std::uint8_t textattr();          // the attribute written now

// Output at the cursor, which advances; at the end of the last row the
// screen scrolls. CR, LF, BS and BEL act as on the console.
void write(std::string_view cp437_text);
void write(char c);
void write_int(long long v, int width = 0);
void write_real(real x, int width, int decimals);
void writeln(std::string_view cp437_text = {});

bool keypressed();        // a key waits (it stays in the buffer)
unsigned char readkey();  // waits; 0 is the first half of an extended key
key::Key read_key();      // waits; one whole key, an extended one with its scan code
// Waits for one whole key and gives its key::answer.
unsigned char read_answer(std::span<const key::Answer> named = {});
// Echoing line input with backspace, ended by RETURN; keeps every code
// page 437 character but the editing and line-ending codes (7, 8, 10, 13,
// 26, 27).
std::string readln(int max);
void keyboard_flush();  // discard all waiting keys (buffer head := tail)

void sound(int hz);
void nosound();
void delay(int ms);

// BIOS cursor shape (start and end scan line); 0x2000 hides the cursor.
std::uint16_t get_cursor_shape();
void set_cursor_shape(std::uint16_t shape);

// The BIOS video mode byte: 3 for colour text, 0x10 for EGA graphics.
int get_video_mode();

// The system date and time (the --clock value in scripted sessions, moving
// with virtual time).
struct Date {
    int year, month, day, weekday;  // weekday 0 = Sunday
};
struct Time {
    int hour, minute, second, hundredths;
};
Date getdate();
Time gettime();
// Date and time of one reading in the zone's standard time: the wall clock
// less the summer-time shift while summer time is in force; the --clock
// time as it is.
struct DateTime {
    Date date;
    Time time;
};
DateTime standard_date_time();

// Free bytes on the disk of the current directory.
long long diskfree();

}  // namespace con
