// Reading text files line by line: the DOS line rules, the bounds on lines
// and their lengths, and what counts as a file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/zeilen.h"

namespace {

using Zeilen = std::vector<std::string>;

TEST(Zeilen, DosLineEndsCtrlZAndTheBounds) {
    struct Fall {
        std::string bytes;
        std::size_t max_zeilen, max_laenge;
        Zeilen zeilen;
    };
    const Fall faelle[] = {
        {"a\r\n\r\nb\n\rc\x1a"
         "d\r\n",
         10,
         80,
         {"a", "", "b", "", "c"}},                       // CR LF, LF, CR; Ctrl-Z ends the file
        {"abc\r\ndefg\rhi", 10, 2, {"ab", "de", "hi"}},  // cut, the rest of a line skipped
        {"a\nb\nc\n", 2, 80, {"a", "b"}},
        {"a\r", 10, 80, {"a"}},  // no line after a final line end
        {"", 10, 80, {}},
        {std::string(60000, 'x') + "\nzwei", 2, 4, {"xxxx", "zwei"}},
        // A line of more than 64 KiB without a line end ends the file.
        {std::string(konfig::kLangeZeile, 'x') + "\nzwei", 2, 4, {"xxxx", "zwei"}},
        {std::string(konfig::kLangeZeile + 1, 'x') + "\nzwei", 2, 4, {"xxxx"}},
        {"eins\r\n" + std::string(konfig::kLangeZeile + 1, 'x') + "\r\ndrei", 3, 4, {"eins", "xxxx"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(konfig::zeilen(f.bytes, f.max_zeilen, f.max_laenge), f.zeilen) << f.bytes.substr(0, 20);
    }
}

class ZeilenDatei : public ::testing::Test {
   protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("zeilen_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string pfad(const char* name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// Only regular files are read; anything else counts as missing at once,
// without waiting for a FIFO's writer or reading a device without end. A
// file without line ends is read only up to the bound of a line.
TEST_F(ZeilenDatei, OnlyARegularFileIsRead) {
    std::ofstream(pfad("text"), std::ios::binary) << "eins\r\nzwei\r\ndrei\r\n";
    std::filesystem::create_directory(pfad("verzeichnis"));
    ASSERT_EQ(mkfifo(pfad("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", pfad("null"));
    // A MiB of zero bytes (a hole) without a line end, then a second line.
    std::ofstream(pfad("lang"), std::ios::binary).seekp(1 << 20) << "\nzwei\r\n";
    struct Fall {
        const char* name;
        konfig::Lesen lesen;
        Zeilen zeilen;
    };
    const Fall faelle[] = {
        {"text", konfig::Lesen::gelesen, {"ein", "zwe"}}, {"lang", konfig::Lesen::gelesen, {std::string(3, '\0')}},
        {"verzeichnis", konfig::Lesen::nicht_offen, {}},  {"fifo", konfig::Lesen::nicht_offen, {}},
        {"null", konfig::Lesen::nicht_offen, {}},         {"fehlt", konfig::Lesen::nicht_offen, {}},
    };
    for (const Fall& f : faelle) {
        Zeilen z;
        EXPECT_EQ(konfig::datei_zeilen(pfad(f.name), 2, 3, z), f.lesen) << f.name;
        EXPECT_EQ(z, f.zeilen) << f.name;
        EXPECT_EQ(konfig::lesbar(pfad(f.name)), f.lesen == konfig::Lesen::gelesen) << f.name;
    }
}

}  // namespace
