// Start and end of a program on the emulated PC: the options that choose
// the backend (a real window, or a headless session driven by a script),
// and the exit chain.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Options {
    bool headless = false;
    std::string script;        // --script FILE
    std::string snapshot_dir;  // --snapshot-dir DIR
    std::string clock;         // --clock YYYY-MM-DDTHH:MM
    bool no_mouse = false;     // --no-mouse
    std::string printer;       // --printer DEST
};

// Takes the emulator's options out of argv and returns the program's own
// arguments (without the program name). Bad options, and a word starting
// with '-' that is neither the emulator's option nor one of own_options, end
// the program with a message on stderr and status 2.
std::vector<std::string> read_options(int argc, char** argv, std::initializer_list<std::string_view> own_options = {});
// read_options, then starts the backend.
std::vector<std::string> start(int argc, char** argv, std::string_view window_title,
                               std::initializer_list<std::string_view> own_options = {});
const Options& options();

// Ends the program: runs the exit chain (last added first), closes the
// window, exits with code.
[[noreturn]] void exit(int code);
void add_exit_handler(std::function<void()> handler);

// The exit status when the user closes the window: 0, or what the program
// set while an error screen is showing.
void set_close_status(int code);
int close_status();

// Puts the emulated PC back as it is when a program starts: text mode with a
// blank screen in attribute 7, an empty keyboard buffer, a silent speaker,
// the graphics library's defaults (both pages black, default palette,
// full-screen viewport), the mouse driver as after its reset with no button
// held, random seed 0; before start also the clock at 0. The tests of the
// views call it before every case.
void reset_machine();

// Headless scripts may say "fault memory" or "fault runtime"; the program
// installs what provokes them.
void set_fault_handler(std::function<void(std::string_view what)> handler);

}  // namespace pc
