// The command line of both programs: usage, version, unknown and wrong
// options, and the words that are the programs' own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

namespace {

// Runs both programs with short command lines and compares exit status, output and files left
// behind. The first test walks a table of calls that end at once, with status 0 for help and
// version and 2 for a refused option. The other two search the usage text for its parts and check
// that each program still accepts its own word.
struct Aufruf {
    const char* programm;  // "zv" or "setup"
    std::vector<std::string> argumente;
    int status;
    // Compared as a prefix, so the usage text may grow below its first line. An empty string
    // compares no characters.
    const char* ausgabe;  // the beginning of standard output
    const char* fehler;   // standard error, whole
};

// Options are recognised after the program's own word too, as in zv m -h. --vorgaben belongs to
// setup alone, so zv refuses it as unknown.
const Aufruf kAufrufe[] = {
    {"zv", {"--help"}, 0, "Aufruf: zv [Optionen] [m]\n", ""},
    {"zv", {"-h"}, 0, "Aufruf: zv [Optionen] [m]\n", ""},
    {"zv", {"m", "-h"}, 0, "Aufruf: zv ", ""},
    {"zv", {"--version"}, 0, "zv 5.0\n", ""},
    {"zv", {"-V"}, 0, "zv 5.0\n", ""},
    {"zv", {"-x"}, 2, "", "zv: unbekannte Option -x (Hilfe: zv --help)\n"},
    {"zv", {"m", "--farbig"}, 2, "", "zv: unbekannte Option --farbig (Hilfe: zv --help)\n"},
    {"zv", {"--vorgaben"}, 2, "", "zv: unbekannte Option --vorgaben (Hilfe: zv --help)\n"},
    {"setup", {"--help"}, 0, "Aufruf: zv-setup [Optionen] [--vorgaben]\n", ""},
    {"setup", {"-h"}, 0, "Aufruf: zv-setup [Optionen] [--vorgaben]\n", ""},
    {"setup", {"--version"}, 0, "zv-setup 5.0\n", ""},
    {"setup", {"-V"}, 0, "zv-setup 5.0\n", ""},
    {"setup", {"-x", "--vorgaben"}, 2, "", "setup: unbekannte Option -x (Hilfe: setup --help)\n"},
    {"zv", {"--clock"}, 2, "", "zv: Option --clock braucht einen Wert (Hilfe: zv --help)\n"},
    {"zv", {"--clock", "morgen"}, 2, "", "zv: --clock erwartet JJJJ-MM-TTTHH:MM, nicht morgen (Hilfe: zv --help)\n"},
    {"zv", {"--headless"}, 2, "", "zv: --headless verlangt --script DATEI (Hilfe: zv --help)\n"},
    {"zv", {"--script", "s.txt"}, 2, "", "zv: --script verlangt --snapshot-dir VERZEICHNIS (Hilfe: zv --help)\n"},
    {"setup", {"--printer"}, 2, "", "setup: Option --printer braucht einen Wert (Hilfe: setup --help)\n"},
};

TEST(Befehlszeile, HelpVersionAndUnknownOptions) {
    for (const Aufruf& a : kAufrufe) {
        zvtest::Session s;
        s.program = a.programm;
        s.scripted = false;
        // No configuration is provided beforehand, so a ZV4.INI found after the run would have
        // been written by the program.
        s.default_config = false;
        s.args = a.argumente;
        const zvtest::Result r = zvtest::run(s);
        std::string wie = std::string(a.programm);
        for (const std::string& w : a.argumente) wie += " " + w;
        EXPECT_EQ(r.exit_code, a.status) << wie;
        EXPECT_EQ(r.stdout_text.substr(0, std::string(a.ausgabe).size()), a.ausgabe) << wie;
        EXPECT_EQ(r.stderr_text, a.fehler) << wie;
        EXPECT_EQ(r.file("ZV4.INI"), "") << wie << ": nothing is written";
    }
}

// The usage names the program's own argument, the emulator's options, the
// files, the working directory and the manual page.
TEST(Befehlszeile, UsageTellsWhatThereIs) {
    for (const char* programm : {"zv", "setup"}) {
        zvtest::Session s;
        s.program = programm;
        s.scripted = false;
        s.args = {"--help"};
        const std::string hilfe = zvtest::run(s).stdout_text;
        const std::string name = std::string(programm) == "zv" ? "zv" : "zv-setup";
        for (const char* teil : {"--headless", "--script DATEI", "--snapshot-dir", "--clock", "--no-mouse",
                                 "--printer ZIEL", "ZV4.INI", "STERNE.DAT", "~/.local/share/zenithovar"})
            EXPECT_NE(hilfe.find(teil), std::string::npos) << programm << ": " << teil;
        // The line end matters: without it, "man zv" would also be found in "man zv-setup".
        EXPECT_NE(hilfe.find("man " + name + "\n"), std::string::npos) << programm;
        // The blanks around the word match its entry in the option list; the first usage line has
        // --vorgaben in brackets and would not satisfy this search.
        EXPECT_NE(hilfe.find(name == "zv" ? "  m, M " : "  --vorgaben "), std::string::npos) << programm;
    }
}

// The programs' own words are not options: zv m draws the planets' marks
// and starts as before, setup --vorgaben writes the defaults.
TEST(Befehlszeile, OwnWordsAreKept) {
    zvtest::Session zv;
    zv.args = {"m"};
    zv.script = {"snap titel"};
    const zvtest::Result r = zvtest::run(zv);
    // Status 3 means the script ran out while the program was still running, so m was accepted; a
    // refused option would give 2 and a message.
    EXPECT_EQ(r.exit_code, 3) << r.stderr_text;
    EXPECT_EQ(r.stderr_text, "");

    zvtest::Session setup;
    setup.program = "setup";
    setup.scripted = false;
    setup.default_config = false;
    setup.args = {"--vorgaben"};
    const zvtest::Result v = zvtest::run(setup);
    EXPECT_EQ(v.exit_code, 0) << v.stderr_text;
    // With no configuration provided, content here shows that --vorgaben wrote the file without
    // any scripted keys.
    EXPECT_NE(v.file("ZV4.INI"), "");
}

}  // namespace
