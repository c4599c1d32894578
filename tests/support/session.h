// Scripted headless sessions of zv and setup for the screen tests: run the
// real program in a fresh directory and read back its snapshots.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zvtest {

struct Snapshot {
    std::vector<std::string> rows;                // 25 rows of 80 characters, UTF-8
    std::vector<std::vector<std::uint8_t>> attr;  // 25 rows of 80 attribute bytes
    int width = 0, height = 0;                    // of the PNG: 640 x 350
    std::vector<std::uint32_t> rgb;               // PNG pixels as 0xRRGGBB, row by row

    std::string text() const;                     // the rows joined with '\n'
    std::uint32_t pixel(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
    // The text of row r (1..25), columns c (1..80) for n characters.
    std::string at(int column, int row, int n) const;
    std::uint8_t attribute(int column, int row) const;
};

struct Session {
    std::string program = "zv";                   // "zv" or "setup"
    std::vector<std::string> script;              // the lines of the script
    std::vector<std::string> args;                // extra arguments ("--no-mouse", "--clock ...")
    std::string clock = "2000-01-01T12:00";       // --clock
    std::map<std::string, std::string> files;     // files put into the working directory first
    bool star_catalogue = true;                   // copy data/STERNE.DAT in
    bool default_config = true;                   // a ZV4.INI as `setup --vorgaben` writes it
};

struct Result {
    int exit_code = -1;
    std::string dir;                              // the working directory, kept for inspection
    std::map<std::string, Snapshot> snaps;        // by name, "end" included when written
    std::string tones;                            // tones.log
    std::string stderr_text;
    const Snapshot& snap(const std::string& name) const;  // fails the test when missing
    std::string file(const std::string& name) const;      // a file of the working directory
};

Result run(const Session& session);

// A PNG file decoded to 0xRRGGBB pixels (for pictures the tests make).
bool read_png(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& rgb);

}  // namespace zvtest
