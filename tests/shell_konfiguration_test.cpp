// Reading ZV4.INI at start-up: the fields in ZUSTAND, the colour look, and
// the two stop screens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/cp437.h"
#include "shell/konfiguration.h"
#include "state/zustand.h"
#include "support/ini_datei.h"
#include "support/inprocess.h"
#include "support/session.h"

namespace {

// The numbers are lines of the file; lines not given here keep the text that `ini_datei` supplies,
// such as the zone " -4" checked below.
std::string ini(const std::string& name1 = "Münster    ", const std::string& laenge1 = "  -7.36",
                const std::string& monitor = "Color") {
    return zvtest::ini_datei({{1, name1}, {2, laenge1}, {13, "HP_Jet "}, {14, monitor}});
}

TEST(KonfigurationLesen, StoresTheLinesInZustandFindingTheFileInAnyCase) {
    const std::filesystem::path alt = std::filesystem::current_path();
    // The process number keeps test runs that go on at the same time out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("konfiguration_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "zv4.Ini", std::ios::binary) << ini("Castrop-Rauxel");
    std::filesystem::current_path(dir);
    KONFIGURATION_LESEN();
    // The working directory belongs to the whole test process, so it is put back before the
    // directory is removed and before any check.
    std::filesystem::current_path(alt);
    std::filesystem::remove_all(dir);
    // The name is cut to 11 characters: "Castrop-Rauxel" has 14 and loses its last three.
    EXPECT_EQ(ZUSTAND.ORTS_NAME[1], "Castrop-Rau");
    EXPECT_EQ(ZUSTAND.ORTS_LAENGE[1], "  -7.36");
    EXPECT_EQ(ZUSTAND.ORTS_ZONE[2], " -4");
    EXPECT_EQ(ZUSTAND.DRUCKGRAFIK, "\x1b*'");
    // Two literals, because a hex escape takes in every hex digit that follows: written together,
    // the 3 would become part of the first escape.
    EXPECT_EQ(ZUSTAND.ZEILENABSTAND,
              "\x1b"
              "3\x13");
    EXPECT_EQ(ZUSTAND.DRUCKER_ART, "HP_Jet ");
    EXPECT_EQ(ZUSTAND.MONITOR_ART, "Color");
}

// The text at (column, row) as the screen shows it.
std::string text_bei(const zvtest::Snapshot& s, int spalte, int zeile, const std::string& erwartet) {
    return s.at(spalte, zeile, static_cast<int>(cp437::from_utf8(erwartet).size()));
}
// A macro, so that a failure names the line of the test and a message can be added with <<. It
// evaluates `text` twice.
#define EXPECT_SHOWS(snap, spalte, zeile, text) EXPECT_EQ(text_bei(snap, spalte, zeile, text), text)

// Without `mit_datei` the program starts with no configuration file at all. The snapshot comes
// before RETURN, which a stop screen needs to end the program.
zvtest::Result starten(bool mit_datei, const std::string& datei = {}) {
    zvtest::Session s;
    s.default_config = false;
    if (mit_datei) s.files["ZV4.INI"] = datei;
    s.script = {"wait 3000", "snap bild", "key RETURN"};
    return zvtest::run(s);
}

TEST(KonfigurationLesen, AMissingFileStopsWithItsScreen) {
    const zvtest::Result r = starten(false);
    EXPECT_EQ(r.exit_code, 1);
    const zvtest::Snapshot& s = r.snap("bild");
    EXPECT_SHOWS(s, 3, 3, "Die Datei \"ZV4.INI wurde nicht gefunden.");
    EXPECT_SHOWS(s, 3, 5, "Bitte führen Sie zunächst Setup.exe aus. Der ZENITHOVAR wurde beendet.");
    EXPECT_SHOWS(s, 3, 8, "Um Setup zu starten, tippen Sie jetzt bitte \"Setup\" ein und drücken");
    EXPECT_SHOWS(s, 3, 9, "danach die Eingabetaste.");
    EXPECT_EQ(s.at(1, 10, 80) + s.at(1, 4, 80), std::string(160, ' '));
}

TEST(KonfigurationLesen, ADefectiveFileStopsWithItsScreen) {
    // Three kinds of defect: a decimal comma, an empty line where a number belongs, and a file
    // that ends after its first line.
    for (const std::string& datei :
         {ini("Münster    ", "  -7,36"), ini("Münster    ", ""), std::string("Münster\r\n")}) {
        const zvtest::Result r = starten(true, datei);
        EXPECT_EQ(r.exit_code, 1);
        const zvtest::Snapshot& s = r.snap("bild");
        EXPECT_SHOWS(s, 6, 10, "Die Datei ZV4.INI ist defekt. Bitte starten Sie SETUP.EXE.");
        // 9 blanks, 27 characters of text and 44 blanks make up the 80 columns, so nothing else
        // may stand in this row.
        EXPECT_EQ(s.at(1, 12, 80), "         Das Programm wurde beendet." + std::string(44, ' '));
        EXPECT_EQ(s.at(1, 1, 80), std::string(80, ' '));
    }
}

// Values that setup never writes make the file defective before any of them
// reaches a computation or a number field of a screen.
TEST(KonfigurationLesen, ValuesSetupNeverWritesMakeTheFileDefective) {
    struct Fall {
        int zeile;
        const char* text;
    };
    // Several values lie just past a limit, such as 90.01 or a zone of 13, while 1e5000 is too
    // large even for an 80-bit long double.
    for (const Fall f :
         {Fall{3, "1e5000"}, Fall{2, "1e30"}, Fall{6, "-180.5"}, Fall{7, " 90.01"}, Fall{4, " 13"}, Fall{8, "-13"}}) {
        std::string datei = ini();
        std::size_t anfang = 0;
        for (int i = 1; i < f.zeile; ++i) anfang = datei.find("\r\n", anfang) + 2;
        datei.replace(anfang, datei.find("\r\n", anfang) - anfang, f.text);
        const zvtest::Result r = starten(true, datei);
        EXPECT_EQ(r.exit_code, 1) << f.text;
        EXPECT_SHOWS(r.snap("bild"), 6, 10, "Die Datei ZV4.INI ist defekt. Bitte starten Sie SETUP.EXE.");
    }
}

// Anything in the place of ZV4.INI that is not a regular file counts as
// missing; nothing waits for a FIFO's writer or reads a device for ever.
TEST(KonfigurationLesen, WhatIsNotARegularFileCountsAsMissing) {
    struct Fall {
        const char* was;
        void (*anlegen)(const std::filesystem::path&);
    };
    const Fall faelle[] = {
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); }},
        {"endless device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Fall& f : faelle) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("konfiguration_sonder_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        f.anlegen(dir / "ZV4.INI");
        // Runs in a child because the stop screen ends the whole process with status 1; the change
        // of directory stays in the child as well.
        const zvtest::ChildResult r = zvtest::run_in_child({"wait 500", "snap bild", "key RETURN"}, {}, [&] {
            std::filesystem::current_path(dir);
            KONFIGURATION_LESEN();
        });
        // Removes the symbolic link itself and does not follow it to the device.
        std::filesystem::remove_all(dir);
        EXPECT_EQ(r.exit_code, 1) << f.was;
        EXPECT_SHOWS(r.snap("bild"), 3, 3, "Die Datei \"ZV4.INI wurde nicht gefunden.") << f.was;
    }
}

TEST(KonfigurationLesen, TheDisplayLineChoosesTheColourLook) {
    struct Fall {
        const char* monitor;
        int hintergrund;
    };
    // Only the exact word "Color" gives the blue background; a small first letter is enough to get
    // black.
    for (const Fall f : {Fall{"Color", 1}, Fall{"Mono ", 0}, Fall{"Mono", 0}, Fall{"color", 0}}) {
        const zvtest::Result r = starten(true, ini("Münster    ", "  -7.36", f.monitor));
        const zvtest::Snapshot& s = r.snap("bild");
        // Makes sure the input screen was reached; otherwise the attribute below could come from a
        // stop screen.
        ASSERT_NE(s.text().find("IHRE EINGABEN"), std::string::npos) << f.monitor;
        EXPECT_EQ(s.attribute(40, 10) >> 4, f.hintergrund) << f.monitor;
    }
}

}  // namespace
