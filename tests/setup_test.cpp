// The setup program in scripted sessions: the file it writes for the
// answers given, the number boxes, the confirmation, and its failures.
#include "setup/setup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/cp437.h"
#include "setup/ini_ziel.h"
#include "support/ini_datei.h"
#include "support/inprocess.h"
#include "support/session.h"

namespace {

// The answers of one pass: eight number and name questions (empty = RETURN),
// the printer key, the display key.
struct Durchgang {
    // Parentheses are needed here: they make eight empty strings, so a fresh Durchgang accepts the
    // default at every question.
    std::vector<std::string> fragen = std::vector<std::string>(8);
    std::string drucker = "0", monitor = "f";
};

// Turns one pass into script lines. Questions end with RETURN, but the printer, display and
// confirmation keys act alone. An empty bestaetigung ends the script at the final question, which
// is how a test leaves the setup unfinished.
std::vector<std::string> skript(const Durchgang& d, const std::string& bestaetigung = "j") {
    std::vector<std::string> s = {"wait 500"};
    for (const std::string& antwort : d.fragen) {
        if (!antwort.empty()) s.push_back("text " + antwort);
        s.push_back("key RETURN");
    }
    s.insert(s.end(), {"key " + d.drucker, "key " + d.monitor});
    if (!bestaetigung.empty()) s.push_back("key " + bestaetigung);
    return s;
}

// Runs the setup program in its own session without the default configuration, so a ZV4.INI found
// afterwards was written by the program or passed in through dateien.
zvtest::Result setup(std::vector<std::string> script, std::map<std::string, std::string> dateien = {}) {
    zvtest::Session s;
    s.program = "setup";
    s.default_config = false;
    s.star_catalogue = false;
    s.files = std::move(dateien);
    s.script = std::move(script);
    return zvtest::run(s);
}

// Splits at CR LF. A last line without it is kept but marked, so that a comparison fails instead
// of hiding the missing end. A file that ends in CR LF gives no extra empty line, and an empty
// file gives no lines at all.
std::vector<std::string> zeilen(const std::string& datei) {
    std::vector<std::string> z;
    for (std::size_t i = 0; i < datei.size();) {
        std::size_t j = datei.find("\r\n", i);
        if (j == std::string::npos) {
            z.push_back(datei.substr(i) + "<no CR LF>");
            break;
        }
        z.push_back(datei.substr(i, j - i));
        i = j + 2;
    }
    return z;
}

// Lines 1 to 14 of the default file, as written (code page 437).
const std::vector<std::string> kVorgabeZeilen = [] {
    std::vector<std::string> z;
    // The default lines are converted to code page 437 because the tests compare them with the raw
    // bytes of the file.
    for (std::size_t i = 0; i < 14; ++i) z.push_back(cp437::from_utf8(zvtest::vorgabe_zeilen()[i]));
    return z;
}();

TEST(Setup, ReturnEverywhereWritesTheDefaultSitesInTheirWidths) {
    const zvtest::Result r = setup(skript(Durchgang{}));
    EXPECT_EQ(r.exit_code, 0);
    const std::vector<std::string> z = zeilen(r.file("ZV4.INI"));
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 14), kVorgabeZeilen);
    for (int i = 14; i < 19; ++i) {
        ASSERT_EQ(z[i].size(), 6u) << "line " << i + 1;
        const int zahl = std::stoi(z[i]);
        EXPECT_TRUE(zahl >= 0 && zahl < 9999) << z[i];
    }
    EXPECT_FALSE(z[19].empty());
    EXPECT_FALSE(std::filesystem::exists(r.dir + "/" + std::string(setup_prog::kTemporaer)));
}

// No script is given: with this argument the program must write the file without any answers. Only
// the first 14 lines are compared with the defaults.
TEST(Setup, VorgabenWritesWhatReturnEverywhereWrites) {
    zvtest::Session s;
    s.program = "setup";
    s.default_config = false;
    s.args = {"--vorgaben"};
    const zvtest::Result r = zvtest::run(s);
    EXPECT_EQ(r.exit_code, 0);
    const std::vector<std::string> z = zeilen(r.file("ZV4.INI"));
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 14), kVorgabeZeilen);
}

TEST(Setup, NumberBoxesCheckTheirRangesAndRestoreTheDefaultOnBadInput) {
    struct Fall {
        int frage;                       // 0..7
        std::vector<std::string> texte;  // typed one after the other, each ended by RETURN ("" = RETURN only)
        std::string zeile;
    };
    // The first eight lines of the file match the eight questions in order. Names are cut to 11
    // characters, longitudes end at 180 and latitudes at 90 either way. The first zone takes no
    // negative value, the second goes down to -12. A decimal comma counts as a point, so 8,5 gives
    // 8.50, and the letter in x5 is not taken into the box.
    const Fall faelle[] = {
        {0, {"Castrop-Rauxel"}, "Castrop-Rau"},
        {1, {"180"}, " 180.00"},
        {5, {"-180"}, "-180.00"},
        {1, {"180.01", "-180.5", "8,5"}, "   8.50"},
        {1, {"1-2", ""}, "  -7.36"},  // malformed: the default comes back
        {1, {"-", ""}, "  -7.36"},
        {1, {"0"}, "   0.00"},
        {2, {"90.5", "-90"}, "-90.00"},
        {3, {"-1", "13", "12"}, " 12"},
        {3, {"-1", ""}, "  1"},
        {7, {"-12"}, "-12"},
        {7, {"-13", "12"}, " 12"},
        {3, {"x5"}, "  5"},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> s = {"wait 500"};
        for (int frage = 0; frage < 8; ++frage) {
            // The question under test gets its own texts, the others a single RETURN. A refused
            // text keeps the program at the same question, so each case must end with a text that
            // is accepted, or with an empty one for the restored default.
            for (const std::string& t : frage == f.frage ? f.texte : std::vector<std::string>{""}) {
                if (!t.empty()) s.push_back("text " + t);
                s.push_back("key RETURN");
            }
        }
        s.insert(s.end(), {"key 0", "key f", "key j"});
        const zvtest::Result r = setup(s);
        const std::vector<std::string> z = zeilen(r.file("ZV4.INI"));
        ASSERT_EQ(z.size(), 20u) << f.texte.front();
        EXPECT_EQ(z[static_cast<std::size_t>(f.frage)], f.zeile) << f.texte.front();
    }
}

TEST(Setup, PrinterKeysWriteTheirCommandLines) {
    std::map<std::string, std::vector<std::string>> geschrieben;
    for (const char* taste : {"1", "2", "3", "6", "8", "9"}) {
        Durchgang d;
        d.drucker = taste;
        d.monitor = "m";
        const std::vector<std::string> z = zeilen(setup(skript(d)).file("ZV4.INI"));
        ASSERT_EQ(z.size(), 20u) << taste;
        geschrieben[taste] = std::vector<std::string>(z.begin() + 8, z.begin() + 13);
        EXPECT_EQ(z[13], "Mono ");
    }
    // The strings are split after \x1b where a digit follows, since the escape would otherwise
    // take that digit as part of its number.
    EXPECT_EQ(geschrieben["1"], (std::vector<std::string>{"\x1bZ",
                                                          "\x1b"
                                                          "3\x18",
                                                          "\x1b"
                                                          "2",
                                                          "\x1b@", "Nadel_9"}));
    EXPECT_EQ(geschrieben["2"][1],
              "\x1b"
              "3\x15");
    EXPECT_EQ(geschrieben["3"], (std::vector<std::string>{"\x1b*'",
                                                          "\x1b"
                                                          "3\x13",
                                                          "\x1b"
                                                          "2",
                                                          "\x1b@", "Nadel24"}));
    // Keys 3 and 6 lead to the same five lines.
    EXPECT_EQ(geschrieben["6"], geschrieben["3"]);
    EXPECT_EQ(geschrieben["8"][4], "HPLaser");
    EXPECT_EQ(geschrieben["9"][4], "HP_Jet ");
}

TEST(Setup, AnExtendedKeyIsNoAnswer) {
    std::vector<std::string> s = skript(Durchgang{});
    s.insert(s.end() - 2, "key RIGHT");  // its scan code is the letter M
    const std::vector<std::string> z = zeilen(setup(s).file("ZV4.INI"));
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(z[13], "Color");
}

TEST(Setup, AnsweringNStartsAgainFromLineOne) {
    Durchgang erster;
    erster.fragen[0] = "Erster";
    erster.fragen[1] = "10";
    std::vector<std::string> s = skript(erster, "n");
    // Taken after the n and before the second pass types anything, so it shows what the restart
    // left on the screen.
    s.push_back("snap neu");
    const std::vector<std::string> zweiter = skript(Durchgang{});
    // The first entry of the second script is its wait, which is needed only once at the start of
    // the session.
    s.insert(s.end(), zweiter.begin() + 1, zweiter.end());
    const zvtest::Result r = setup(s);
    EXPECT_EQ(r.exit_code, 0);
    const std::vector<std::string> z = zeilen(r.file("ZV4.INI"));
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 14), kVorgabeZeilen);
    EXPECT_EQ(r.snap("neu").at(1, 1, 33), "Setup-Programm für ZENITHOVAR 4.0");
    EXPECT_EQ(r.snap("neu").at(1, 8, 80).find("Erster"), std::string::npos);
}

// The script runs out at the confirmation in the first round, and in the second at the first
// question after the restart. Both must end with code 3 and leave the old file byte for byte.
TEST(Setup, AnInterruptedSetupLeavesThePreviousFile) {
    const std::string alt = "Voriger Inhalt\r\n";
    for (const std::string ende : {"", "n"}) {
        const zvtest::Result r = setup(skript(Durchgang{}, ende), {{"zv4.ini", alt}});
        EXPECT_EQ(r.exit_code, 3);
        EXPECT_EQ(r.file("zv4.ini"), alt);
        // The existing file has a lower-case name. A second file in capitals would mean that the
        // program had not matched the names.
        EXPECT_FALSE(std::filesystem::exists(r.dir + "/ZV4.INI"));
        EXPECT_FALSE(std::filesystem::exists(r.dir + "/" + std::string(setup_prog::kTemporaer)));
    }
    // Confirmed, the new file replaces the old one under its name.
    const zvtest::Result r = setup(skript(Durchgang{}), {{"zv4.ini", alt}});
    EXPECT_EQ(zeilen(r.file("zv4.ini")).size(), 20u);
    EXPECT_FALSE(std::filesystem::exists(r.dir + "/ZV4.INI"));
}

TEST(Setup, ScreenLayoutAndColoursOfTheDialog) {
    // The first RETURN accepts the name, so the snapshot shows the longitude box while it is still
    // open. In 7x the digit is accepted and the letter sets off the error tone measured below.
    std::vector<std::string> s = {"wait 500", "key RETURN", "snap laenge", "text 7x", "key RETURN"};
    const std::vector<std::string> rest = skript(Durchgang{});
    // The name and longitude are already answered, so the wait and two RETURN keys are skipped.
    // The confirmation key is dropped too, so that the last snapshot shows the open question.
    s.insert(s.end(), rest.begin() + 3, rest.end() - 1);
    s.push_back("snap ende");
    const zvtest::Result r = setup(s);
    const zvtest::Snapshot& l = r.snap("laenge");
    EXPECT_EQ(l.at(1, 8, 58), "         1.  Orts-Name (max. 11 Buchstaben) :  Münster    ");
    EXPECT_EQ(l.at(1, 9, 73), "             Orts-Koordinaten      Laenge (E = negativ)   :  [-7.36  ]   ");
    // The attribute is built from the blink bit 0x80, the background blue in 0x10 and the
    // foreground 12.
    EXPECT_EQ(l.attribute(62, 9), 0x80 | 0x10 | 12);  // the frame blinks light red on blue
    EXPECT_EQ(l.attribute(63, 9), 0x10 | 12);         // the value in light red
    const zvtest::Snapshot& e = r.snap("ende");
    EXPECT_EQ(e.at(1, 11, 70), "                                   Zeit-Differenz zu UTC  :  [1 ]     ");
    EXPECT_EQ(e.attribute(62, 11), 0x10 | 15);  // accepted boxes in white
    EXPECT_EQ(e.at(1, 21, 75), "  0 = Kein Drucker" + std::string(55, ' ') + "0 ");
    EXPECT_EQ(e.at(2, 23, 43), "Darstellung in Farbe oder Monochrom  F/M ? ");
    EXPECT_EQ(e.at(74, 23, 1), "F");
    EXPECT_EQ(e.at(45, 25, 29), "Alles korrekt    J/N   ?     ");
    // The x gave the short error tone: 440 Hz for 15 ms.
    long an = -1, aus = -1;
    // Each entry of the log is a time and a frequency, where 0 means silence. The loop keeps the
    // first start of 440 Hz and the first silence after it. If the tone never came, both stay at
    // -1 and the difference of 0 fails the check.
    std::istringstream log(r.tones);
    for (long t = 0, hz = 0; log >> t >> hz;) {
        if (hz == 440 && an < 0)
            an = t;
        else if (hz == 0 && an >= 0 && aus < 0)
            aus = t;
    }
    EXPECT_EQ(aus - an, 15) << r.tones;
}

// A site name keeps every code page 437 character the keyboard delivers
// (§ is character 21), but not the codes that edit or end a line.
TEST(Setup, ASiteNameKeepsEveryCharacterButTheLineEditingCodes) {
    std::vector<std::string> s = {"wait 500",   "text §1¶",   "key CTRL-G", "key ESC",    "key TAB",
                                  "key CTRL-Z", "key CTRL-J", "key CTRL-A", "key RETURN", "snap name"};
    const std::vector<std::string> rest = skript(Durchgang{});
    // Skips the wait and the RETURN for the name, both already in the script.
    s.insert(s.end(), rest.begin() + 2, rest.end());
    const zvtest::Result r = setup(s);
    EXPECT_EQ(r.exit_code, 0);
    const std::vector<std::string> z = zeilen(r.file("ZV4.INI"));
    ASSERT_GE(z.size(), 1u);
    // Of the control keys only TAB, code 9, and CTRL-A, code 1, are stored; CTRL-G, ESC, CTRL-Z
    // and CTRL-J leave nothing behind. Five characters and six blanks fill the width of 11. On the
    // screen the two codes show as the signs ○ and ☺.
    EXPECT_EQ(z[0],
              "\x15"
              "1\x14\t\x01      ");
    EXPECT_EQ(r.snap("name").at(48, 8, 6), "§1¶○☺ ");
}

TEST(Setup, AnOutOfRangeValueIsAskedAgainInTheSameBox) {
    // Site 1: longitude 200, latitude -95, zone -1 are refused once each.
    const zvtest::Result r =
        setup({"wait 500", "key RETURN", "text 200", "key RETURN", "key RETURN", "text -95", "key RETURN", "key RETURN",
               "text -1", "key RETURN", "snap zone", "key RETURN", "snap name2"});
    // After each refused value one RETURN accepts the default that came back. This snapshot lies
    // between the two for the zone, so its box must already show 1 again although -1 was typed.
    const zvtest::Snapshot& z = r.snap("zone");
    EXPECT_EQ(z.at(60, 9, 10), "  [-7.36  ");
    EXPECT_EQ(z.at(60, 10, 10), "  [52.0   ");
    EXPECT_EQ(z.at(60, 11, 9), "  [1 ]   ");
    EXPECT_EQ(r.snap("name2").at(60, 11, 9), "  [1 ]   ");
}

TEST(IniZiel, FailuresToCreateOrReplaceTheFile) {
    // The working directory belongs to the whole process and IniZiel uses it for its files, so it
    // is kept here and set back for the tests that follow.
    const std::filesystem::path alt = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("setup_test_" + std::to_string(getpid()));
    // A directory under the temporary name stands in the way, so anlegen cannot create its file.
    std::filesystem::create_directories(dir / setup_prog::kTemporaer);
    std::filesystem::current_path(dir);
    setup_prog::IniZiel ziel;
    EXPECT_FALSE(ziel.anlegen());
    std::filesystem::remove(dir / setup_prog::kTemporaer);
    // A directory that is not empty cannot be replaced by a file, so this time creation works and
    // only the final step fails. The temporary file must be gone after that too.
    std::filesystem::create_directories(dir / "ZV4.INI" / "belegt");
    ASSERT_TRUE(ziel.anlegen());
    ziel.zeile("eins");
    EXPECT_FALSE(ziel.uebernehmen());
    EXPECT_FALSE(std::filesystem::exists(dir / setup_prog::kTemporaer));
    std::filesystem::current_path(alt);
    std::filesystem::remove_all(dir);
}

// A setup killed while it writes (no handler runs) leaves no file behind,
// also where a killed run of the old kind left its temporary file.
TEST(IniZiel, AKilledWriterLeavesNoFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("setup_test_k" + std::to_string(getpid()));
    // The second round starts with a leftover temporary file, which the new run must clear away as
    // well.
    for (const bool alt_liegt : {false, true}) {
        std::filesystem::create_directories(dir);
        if (alt_liegt) std::ofstream(dir / setup_prog::kTemporaer) << "alt";
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // Only the child changes its directory. It leaves through _exit on failure so that it
            // does not run the exit handlers inherited from the test program.
            if (chdir(dir.c_str()) != 0) _exit(1);
            setup_prog::IniZiel ziel;
            if (!ziel.anlegen()) _exit(1);
            ziel.zeile("eins");
            // SIGKILL cannot be caught, so neither destructors nor handlers can tidy up; whatever
            // is on disk at this moment stays.
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        // Tells the intended kill from an early _exit(1), which would make the empty directory
        // below prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << alt_liegt;
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << alt_liegt;
        std::filesystem::remove_all(dir);
    }
}

TEST(IniZiel, TheCreationErrorMessage) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("setup_test_m" + std::to_string(getpid()));
    // The directory blocks the temporary name, which makes the program fail at creation.
    std::filesystem::create_directories(dir / setup_prog::kTemporaer);
    // HAUPTPROGRAMM ends with an exit code and the lambda changes the directory, so both run in a
    // child and the test process keeps its own state. The snapshot comes before the RETURN, while
    // the message is still on the screen.
    const zvtest::ChildResult r = zvtest::run_in_child({"wait 500", "snap bild", "key RETURN"}, {}, [&] {
        std::filesystem::current_path(dir);
        setup_prog::HAUPTPROGRAMM();
    });
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.snap("bild").at(5, 10, 59), "Fehler beim Anlegen der Datei ZV4.INI.     Programmabbruch.");
}

}  // namespace
