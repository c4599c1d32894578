// Scripted headless sessions of zv and setup for the screen tests: run the
// real program in a fresh directory and read back its snapshots.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zvtest {

struct Snapshot {
    std::vector<std::string> rows;                // 25 rows of 80 characters, UTF-8
    std::vector<std::vector<std::uint8_t>> attr;  // 25 rows of 80 attribute bytes
    int width = 0, height = 0;                    // of the PNG: 640 x 350
    std::vector<std::uint32_t> rgb;               // PNG pixels as 0xRRGGBB, row by row
    std::string png;                              // the PNG file as the program wrote it

    std::string text() const;  // the rows joined with '\n'
    std::uint32_t pixel(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
    // The text of row r (1..25), columns c (1..80) for n characters.
    std::string at(int column, int row, int n) const;
    std::uint8_t attribute(int column, int row) const;
};

struct Session {
    std::string program = "zv";                // "zv" or "setup"
    std::vector<std::string> script;           // the lines of the script
    std::vector<std::string> args;             // extra arguments ("--no-mouse", "--clock ...")
    std::string clock = "2000-01-01T12:00";    // --clock
    std::map<std::string, std::string> files;  // files put into the working directory first
    bool star_catalogue = true;                // copy data/STERNE.DAT in
    bool default_config = true;                // a ZV4.INI as `setup --vorgaben` writes it
    std::map<std::string, std::string> env;    // environment variables set for the program
    bool scripted = true;                      // false: the program gets args only, no script
};

struct Result {
    int exit_code = -1;
    std::string dir;                        // the working directory, kept for inspection
    std::map<std::string, Snapshot> snaps;  // by name, "end" included when written
    std::string tones;                      // tones.log
    std::string stdout_text;
    std::string stderr_text;
    const Snapshot& snap(const std::string& name) const;  // fails the test when missing
    std::string file(const std::string& name) const;      // a file of the working directory
    std::shared_ptr<void> cleanup;                        // removes the directory unless the test failed
};

Result run(const Session& session);

// The way to the main menu. Script lines for the site question and what
// follows it: J and the list entry (entry 1, the default the box shows, is
// taken with RETURN); or N and the typed latitude, longitude and zone, an
// empty one taking the default shown with RETURN.
std::vector<std::string> site_from_list(int entry = 1);
std::vector<std::string> own_site(const std::string& latitude = "", const std::string& longitude = "",
                                  const std::string& zone = "");

// The answers of the input screen: the typed year, month, day and time
// ("" takes the default shown: the --clock moment), then the site.
struct MenuRoute {
    std::string year = "", month = "", day = "", time = "";
    std::vector<std::string> site = site_from_list();
};

// The script from the start to the main menu (past the splash and the input
// screen as route says), then the lines of `then`.
std::vector<std::string> to_main_menu(const std::vector<std::string>& then = {}, const MenuRoute& route = {});

// The beeps of a wrong answer (440 Hz) in a session's tones.log.
int beeps(const std::string& tones);

// The snapshot NAME written into dir (NAME.txt, NAME.attr, NAME.png).
bool read_snapshot(const std::string& dir, const std::string& name, Snapshot& out);

// Helpers for tests that start programs themselves: the exit status of the
// child pid (128 + signal), or -1 when it was killed after timeout_seconds
// (a test failure); and a handle that removes dir when the last copy goes,
// unless the test has failed (then the directory is kept and named).
int wait_for_child(int pid, int timeout_seconds, const std::string& what);
std::shared_ptr<void> remove_unless_failed(const std::string& dir);

// A PNG file decoded to 0xRRGGBB pixels (for pictures the tests make).
bool read_png(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& rgb);

}  // namespace zvtest

#include "snapshot_files.h"  // IWYU pragma: export
