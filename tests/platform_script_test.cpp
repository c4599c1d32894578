// Scripted headless sessions: key codes, virtual time and the idle rule,
// snapshots, tones, faults, the exit chain and bad scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/printer_port.h"
#include "runtime/cp437.h"
#include "support/inprocess.h"
#include "support/session.h"

namespace {

using zvtest::run_in_child;

// Appends a line to a file of the snapshot directory (the child's report).
void report(const std::string& line) {
    std::ofstream(pc::options().snapshot_dir + "/report.txt", std::ios::app) << line << "\n";
}

long long virtual_ms() {
    auto t = con::gettime();
    return ((t.hour - 12) * 3600LL + t.minute * 60 + t.second) * 1000 + t.hundredths * 10;
}

// An animation: draws its step number at (1, 1), pauses 400 ms, polls for a
// key; returns the number of steps when one waits.
int animation_until_key() {
    int steps = 0;
    do {
        con::gotoxy(1, 1);
        con::write_int(++steps);
        con::delay(400);
    } while (!con::keypressed());
    return steps;
}

TEST(Script, KeysArriveAsPcKeyCodes) {
    struct Case {
        const char* command;
        std::vector<int> codes;
    } cases[] = {
        {"key F1", {0, 59}},   {"key F2", {0, 60}},
        {"key F10", {0, 68}},  {"key HOME", {0, 71}},
        {"key UP", {0, 72}},   {"key PGUP", {0, 73}},
        {"key LEFT", {0, 75}}, {"key RIGHT", {0, 77}},
        {"key END", {0, 79}},  {"key DOWN", {0, 80}},
        {"key PGDN", {0, 81}}, {"key INS", {0, 82}},
        {"key DEL", {0, 83}},  {"key RETURN", {13}},
        {"key ESC", {27}},     {"key BACKSPACE", {8}},
        {"key TAB", {9}},      {"key SPACE", {32}},
        {"key CTRL-A", {1}},   {"key CTRL-Z", {26}},
        {"key a", {'a'}},      {"key Q", {'Q'}},
        {"key ß", {0xE1}},     {"text äöüÄÖÜß§°", {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0x15, 0xF8}},
    };
    std::vector<std::string> script = {"wait 2000"};
    std::vector<int> expected;
    for (const auto& c : cases) {
        script.push_back(c.command);
        expected.insert(expected.end(), c.codes.begin(), c.codes.end());
    }
    auto result = run_in_child(script, {}, [] {
        for (;;) report(std::to_string(con::readkey()));  // ends when the script is used up
    });
    EXPECT_EQ(result.exit_code, 3);
    std::string want;
    for (int code : expected) want += std::to_string(code) + "\n";
    EXPECT_EQ(result.file("report.txt"), want);
}

TEST(Script, ReadlnEditsTheLine) {
    auto result = run_in_child({"text abc", "key BACKSPACE", "key LEFT", "text defgh", "key RETURN"}, {}, [] {
        con::clrscr();
        con::write("Name: ");
        std::string line = con::readln(5);  // at most 5 characters
        report(line + " " + std::to_string(con::wherex()) + "," + std::to_string(con::wherey()));
        pc::exit(pc::display().text[0][10].ch == 'f' && pc::display().text[0][11].ch == ' ' ? 0 : 1);
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "abdef 1,2\n");
}

TEST(Script, ScriptUsedUpEndsWithSnapshotAndStatus3AfterTheExitChain) {
    auto result = run_in_child({"wait 500", "text hi"}, {}, [] {
        pc::add_exit_handler([] { report("first added"); });
        pc::add_exit_handler([] { report("last added"); });
        con::clrscr();
        con::write(con::readkey() == 'h' ? "got h" : "wrong");
        con::readkey();
        con::readkey();  // waits: the script is used up
        report("not reached");
    });
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(result.file("report.txt"), "last added\nfirst added\n");
    EXPECT_EQ(result.snap("end").rows.at(0).substr(0, 5), "got h");
}

TEST(Script, WaitingLoopSeesKeyAtItsVirtualTime) {
    // A loop that only polls is idle: the clock jumps to the key, which is
    // due 2000 + 10 ms after the start. One that delays between its polls
    // runs on its delays and sees the key after the delay it falls into.
    struct Case {
        int delay_ms;
        const char* seen;
    } cases[] = {{0, "2010 120\n"}, {300, "2100 120\n"}};
    for (const Case& c : cases) {
        static int delay_ms;
        delay_ms = c.delay_ms;
        auto result = run_in_child({"wait 2000", "key x"}, {"--clock", "2000-01-01T12:00"}, [] {
            while (!con::keypressed())
                if (delay_ms > 0) con::delay(delay_ms);
            report(std::to_string(virtual_ms()) + " " + std::to_string(con::readkey()));
        });
        EXPECT_EQ(result.exit_code, 0) << c.delay_ms;
        EXPECT_EQ(result.file("report.txt"), c.seen) << c.delay_ms;
    }
}

TEST(Script, OnlyTwoInputRequestsWithNothingBetweenAreIdle) {
    // A click reader: one reading discards older releases, the next ones
    // wait for a click. Between the key and that first reading comes a
    // beep, a tone change, drawing or nothing: only with nothing at all the
    // first reading is idle, the clock jumps to the click and the click is
    // discarded with the older ones (then the script runs out).
    struct Case {
        const char* between;
        int exit_code;
        const char* report;
    } cases[] = {{"beep", 0, "clicked\n"}, {"tone", 0, "clicked\n"}, {"draw", 0, "clicked\n"}, {"nothing", 3, ""}};
    for (const Case& c : cases) {
        static std::string between;
        between = c.between;
        auto result = run_in_child({"wait 100", "key x", "wait 100", "click 5 5"}, {}, [] {
            mouse::reset();
            con::readkey();
            if (between == "beep") {
                con::sound(440);
                con::delay(25);
                con::nosound();
            } else if (between == "tone") {
                con::nosound();
            } else if (between == "draw") {
                con::write("?");
            }
            mouse::release_data(0);
            while (mouse::release_data(0).count == 0) {
            }
            report("clicked");
        });
        EXPECT_EQ(result.exit_code, c.exit_code) << c.between;
        EXPECT_EQ(result.file("report.txt"), c.report) << c.between;
    }
}

TEST(Script, WorkingLoopRunsOnItsOwnDelays) {
    // An animation draws between its polls, so time passes only by its
    // delays: the key due at 2010 ms is seen after the step ending at 2400.
    auto result = run_in_child({"wait 2000", "key ESC"}, {"--clock", "2000-01-01T12:00"}, [] {
        const int steps = animation_until_key();
        report(std::to_string(steps) + " " + std::to_string(virtual_ms()));
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "6 2400\n");
}

TEST(Script, KeysArrivingWhileTheProgramWorksAreQueuedAndCanBeFlushed) {
    auto result = run_in_child({"key a", "key b", "wait 100", "key c"}, {}, [] {
        con::delay(50);  // a and b arrive meanwhile
        report(con::keypressed() ? "waiting" : "empty");
        con::keyboard_flush();
        report(std::to_string(con::readkey()));  // c, which came later
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "waiting\n99\n");
}

TEST(Script, ClockMovesWithVirtualTime) {
    auto result = run_in_child({"wait 10"}, {"--clock", "2024-02-29T23:59"}, [] {
        con::delay(61500);
        auto d = con::getdate();
        auto t = con::gettime();
        report(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
               std::to_string(d.weekday) + " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
               std::to_string(t.second) + "." + std::to_string(t.hundredths));
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "2024-3-1 5 0:0:1.50\n");  // a Friday
}

TEST(Script, SnapshotShowsTheScreenWhenTheProgramIdles) {
    auto result = run_in_child({"wait 100", "key x", "snap after", "key y"}, {}, [] {
        con::textbackground(1);
        con::textcolor(14);
        con::clrscr();
        con::write("╔══╗ Größe"_cp);
        con::textcolor(140);
        con::gotoxy(3, 2);
        con::write("blinkt");
        con::readkey();
        con::gotoxy(1, 25);
        con::write("nach x");
        con::readkey();
    });
    EXPECT_EQ(result.exit_code, 0);
    auto s = result.snap("after");
    ASSERT_EQ(s.rows.size(), 25u);
    EXPECT_EQ(s.rows[0], "╔══╗ Größe" + std::string(70, ' '));
    EXPECT_EQ(s.rows[24].substr(0, 6), "nach x");
    EXPECT_EQ(s.attribute(1, 1), 0x1E);
    EXPECT_EQ(s.attribute(3, 2), 0x9C);
    EXPECT_EQ(s.at(3, 2, 6), "blinkt");
    ASSERT_EQ(s.width, 640);
    ASSERT_EQ(s.height, 350);
    // Cell (1, 1) is the corner ╔ in yellow on blue, 8 x 14 pixels a cell.
    EXPECT_EQ(s.pixel(0, 0), 0x0000AAu);
    EXPECT_EQ(s.pixel(639, 349), 0x0000AAu);
    int yellow = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) yellow += s.pixel(x, y) == 0xFFFF55u;
    EXPECT_GT(yellow, 10);
    // Blinking cells are shown in their "on" phase: light red letters.
    int red = 0;
    for (int y = 14; y < 28; ++y)
        for (int x = 16; x < 64; ++x) red += s.pixel(x, y) == 0xFF5555u;
    EXPECT_GT(red, 30);
    // No text cursor in the picture: its cell (7, 25) stays background.
    for (int y = 336; y < 350; ++y) EXPECT_EQ(s.pixel(6 * 8 + 3, y), 0x0000AAu);
}

// The screen a user sees when the program waits, whatever pauses came
// before: the box drawn after a beep, a page drawn without pauses whole, an
// animation at the step where the snapshot falls due.
TEST(Script, SnapshotIsWrittenWhenTheProgramNextWaitsForInput) {
    auto beep = run_in_child({"wait 100", "key x", "snap box", "key y"}, {}, [] {
        con::clrscr();
        con::readkey();
        con::sound(440);
        con::delay(25);  // the snapshot and y fall due meanwhile
        con::nosound();
        con::write("box");
        report(std::to_string(con::readkey()));
    });
    EXPECT_EQ(beep.exit_code, 0);
    EXPECT_EQ(beep.snap("box").rows.at(0).substr(0, 3), "box");
    EXPECT_EQ(beep.file("report.txt"), "121\n");  // y comes after the snapshot

    auto page = run_in_child({"wait 100", "key x", "snap page", "key ESC"}, {}, [] {
        con::clrscr();
        con::readkey();
        for (int row = 1; row <= 25; ++row) {
            con::gotoxy(1, row);
            con::write_int(row);
            if (con::keypressed()) break;
        }
        con::readkey();
    });
    EXPECT_EQ(page.exit_code, 0);
    EXPECT_EQ(page.snap("page").rows.at(24).substr(0, 2), "25");

    auto animation = run_in_child({"wait 1000", "snap step", "key ESC"}, {}, [] {
        const int steps = animation_until_key();
        report(std::to_string(steps));
    });
    EXPECT_EQ(animation.exit_code, 0);
    // Due at 1010 ms, inside the third step's pause: written at the poll
    // that ends it, and ESC, due at 1020 ms, ends the loop there.
    EXPECT_EQ(animation.snap("step").rows.at(0).substr(0, 2), "3 ");
    EXPECT_EQ(animation.file("report.txt"), "3\n");
}

TEST(Script, KeysTypedAheadAreTakenBeforeTheSnapshot) {
    // Keys due during a pause wait in the buffer: the program is not
    // waiting while it takes them, so the snapshot shows their effect.
    auto result = run_in_child({"wait 100", "key x", "text ab", "snap typed"}, {}, [] {
        con::clrscr();
        con::readkey();
        con::delay(100);
        for (;;) con::write(static_cast<char>(con::readkey()));
    });
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(result.snap("typed").rows.at(0).substr(0, 3), "ab ");
}

TEST(Script, SnapshotDueInAPauseIsWrittenWhenTheKeyboardIsEmptied) {
    // A title shown for a while, then the keyboard emptied twice with a
    // pause between and the next screen. A key typed during the title,
    // before its snapshot, is dropped as a user's would be; one typed after
    // the snapshot comes from a user who has seen the title and reaches the
    // next screen.
    struct Case {
        std::vector<std::string> script;
        const char* keys_read;
    } cases[] = {
        {{"snap title", "wait 2000", "snap next"}, ""},
        {{"key a", "snap title", "wait 2000", "snap next"}, ""},
        {{"snap title", "key a", "wait 2000", "snap next"}, "97\n"},
    };
    for (const Case& c : cases) {
        auto result = run_in_child(c.script, {}, [] {
            con::clrscr();
            con::write("title");
            con::delay(1500);
            con::keyboard_flush();
            con::delay(100);
            con::keyboard_flush();
            con::clrscr();
            con::write("next");
            for (;;) report(std::to_string(con::readkey()));
        });
        EXPECT_EQ(result.exit_code, 3) << c.script[1];
        EXPECT_EQ(result.snap("title").rows.at(0).substr(0, 6), "title ") << c.script[1];
        EXPECT_EQ(result.snap("next").rows.at(0).substr(0, 5), "next ") << c.script[1];
        EXPECT_EQ(result.file("report.txt"), c.keys_read) << c.script[1];
    }
}

TEST(Script, SnapshotBehindKeysWaitsUntilTheyAreTaken) {
    // x is read, then a pause in which the rest falls due: a is written at
    // the next reading, b arrives there, and b's snapshot shows b echoed.
    auto result = run_in_child({"wait 100", "key x", "snap a", "key b", "snap b"}, {}, [] {
        con::clrscr();
        con::write(static_cast<char>(con::readkey()));
        con::delay(100);
        for (;;) con::write(static_cast<char>(con::readkey()));
    });
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(result.snap("a").rows.at(0).substr(0, 2), "x ");
    EXPECT_EQ(result.snap("b").rows.at(0).substr(0, 3), "xb ");
}

TEST(Script, UsedUpScriptEndsAWorkingProgramAfterTenSecondsOfVirtualTime) {
    // The animation never idles. Its snapshot falls due in the third step
    // and is written at the poll that ends it (1200 ms); the session ends
    // at the first poll 10 s after that, or after the script's last wait
    // when that is later.
    struct Case {
        std::vector<std::string> script;
        const char* last_step;
    } cases[] = {
        {{"wait 1000", "snap step"}, "28 "},               // 11200 ms
        {{"wait 1000", "snap step", "wait 5000"}, "41 "},  // 6010 + 10000 -> 16400 ms
    };
    for (const Case& c : cases) {
        auto result = run_in_child(c.script, {}, [] { animation_until_key(); });
        EXPECT_EQ(result.exit_code, 3) << c.script.size();
        EXPECT_EQ(result.snap("step").rows.at(0).substr(0, 2), "3 ") << c.script.size();
        EXPECT_EQ(result.snap("end").rows.at(0).substr(0, 3), c.last_step) << c.script.size();
    }
}

TEST(Script, PrintToAFailingDestinationIsWork) {
    // A print loop that tests for a key after each line: the sends keep the
    // program busy although the destination cannot be opened, so the
    // snapshot shows the screen after the print.
    auto result = run_in_child({"snap after"}, {}, [] {
        con::clrscr();
        con::write("printing");
        {
            printer::Job job("/nonexistent-directory/out.prn");
            for (int line = 0; line < 3 && !con::keypressed(); ++line) job.send("line\r\n");
            report(job.ok() ? "ok" : "failed");
        }
        con::clrscr();
        con::write("printed");
        con::readkey();
    });
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(result.file("report.txt"), "failed\n");
    EXPECT_EQ(result.snap("after").rows.at(0).substr(0, 8), "printed ");
}

TEST(Script, SnapshotShowsTheMousePointerWhereTheProgramShowsIt) {
    auto result = run_in_child({"snap text", "key x", "snap hidden", "key y", "snap graphics"}, {}, [] {
        con::textbackground(1);
        con::clrscr();
        mouse::reset();
        mouse::set_position(8 * 9, 8 * 4);  // cell (10, 5)
        mouse::show();
        con::readkey();
        mouse::hide();
        con::readkey();
        pc::set_graphics_mode();
        mouse::reset();
        mouse::set_position(100, 50);
        mouse::show();
        con::readkey();
    });
    EXPECT_EQ(result.exit_code, 3);
    const int x = 8 * 9 + 4, y = 14 * 4 + 7;
    EXPECT_EQ(result.snap("text").pixel(x, y), 0xAA5500u);  // the cell inverted: brown background
    EXPECT_EQ(result.snap("text").attribute(10, 5), 0x17);  // the screen memory keeps its colours
    EXPECT_EQ(result.snap("hidden").pixel(x, y), 0x0000AAu);
    // The driver's arrow, hot spot (-1, -1): its black tip, its white inside.
    const auto g = result.snap("graphics");
    EXPECT_EQ(g.pixel(101, 51), 0x000000u);
    EXPECT_EQ(g.pixel(102, 52), 0xFFFFFFu);
    EXPECT_EQ(g.pixel(99, 49), 0x000000u);
}

TEST(Script, GraphicsSnapshotUsesTheShownPageAndPalette) {
    auto result = run_in_child({"snap page"}, {}, [] {
        auto& d = pc::display();
        pc::set_graphics_mode();
        d.pages[0][10][20] = 4;  // red
        d.pages[1][10][20] = 2;
        d.palette[4] = 62;  // yellow now
        d.visual_page = 0;
        pc::mark_drawn();
        con::readkey();
    });
    EXPECT_EQ(result.exit_code, 3);
    auto s = result.snap("page");
    EXPECT_EQ(s.pixel(20, 10), 0xFFFF55u);
    EXPECT_EQ(s.pixel(21, 10), 0x000000u);
}

TEST(Script, TonesAreLoggedWithVirtualTime) {
    auto result = run_in_child({"wait 1000", "key x"}, {}, [] {
        con::readkey();
        con::sound(440);
        con::delay(25);
        con::nosound();
        con::nosound();
        con::delay(100);
        con::sound(880);
        con::sound(880);
        con::delay(5);
        con::sound(220);
        con::delay(5);
        con::nosound();
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("tones.log"), "1010 440\n1035 0\n1135 880\n1140 220\n1145 0\n");
}

TEST(Script, FaultCallsTheInstalledHandler) {
    auto result = run_in_child({"wait 20", "fault memory", "key x"}, {}, [] {
        pc::set_fault_handler([](std::string_view what) { report("fault " + std::string(what)); });
        con::readkey();
        report("key");
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.file("report.txt"), "fault memory\nkey\n");

    auto unhandled = run_in_child({"fault runtime", "key x"}, {}, [] { con::readkey(); });
    EXPECT_EQ(unhandled.exit_code, 0);
    EXPECT_NE(unhandled.stderr_text.find("runtime"), std::string::npos) << unhandled.stderr_text;
}

TEST(Script, BadLinesAndOptionsEndWithStatus2) {
    struct Case {
        std::vector<std::string> script;
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"wait 100", "# comment", "key NOSUCHKEY"}, {}, "Zeile 3: unbekannte Taste: key NOSUCHKEY\n"},
        {{"jump 3"}, {}, "Zeile 1: unbekannter Befehl: jump 3\n"},
        {{"wait", "key a"}, {}, "Zeile 1: wait braucht Millisekunden: wait\n"},
        {{"", "click 81 1"}, {}, "Zeile 2: click braucht Spalte 1..80 und Zeile 1..25: click 81 1\n"},
        {{"clickxy 10 350"}, {}, "Zeile 1: clickxy braucht x 0..639 und y 0..349: clickxy 10 350\n"},
        {{"click 1"}, {}, "Zeile 1: click braucht"},
        {{"snap ../escape"}, {}, "Zeile 1: snap braucht einen Dateinamen: snap ../escape\n"},
        {{"text"}, {}, "Zeile 1: text braucht Zeichen: text\n"},
        {{"fault"}, {}, "Zeile 1: fault braucht memory oder runtime: fault\n"},
        {{"wait 10"},
         {"--clock", "2000-13-01T12:00"},
         "platform_child: --clock erwartet JJJJ-MM-TTTHH:MM, nicht 2000-13-01T12:00 (Hilfe: platform_child --help)\n"},
        {{"wait 10"},
         {"--clock"},
         "platform_child: Option --clock braucht einen Wert (Hilfe: platform_child --help)\n"},
        {{"wait 10"},
         {"--printer"},
         "platform_child: Option --printer braucht einen Wert (Hilfe: platform_child --help)\n"},
        {{"wait 10"},
         {"--script", ""},
         "platform_child: --headless verlangt --script DATEI (Hilfe: platform_child --help)\n"},
        {{"wait 10"},
         {"--snapshot-dir", ""},
         "platform_child: --script verlangt --snapshot-dir VERZEICHNIS (Hilfe: platform_child --help)\n"},
        {{"wait 10"}, {"--script", "/nonexistent/s.txt"}, "platform_child: Skript /nonexistent/s.txt nicht lesbar\n"},
        {{"wait 10"}, {"m", "--bogus"}, "unbekannte Option --bogus (Hilfe: platform_child --help)"},
        {{"wait 10"}, {"--help"}, "unbekannte Option --help"},
        {{"wait 10"}, {"-x"}, "unbekannte Option -x"},
    };
    for (const auto& c : cases) {
        auto result = run_in_child(c.script, c.options, [] { report("ran"); });
        EXPECT_EQ(result.exit_code, 2) << c.message;
        EXPECT_NE(result.stderr_text.find(c.message), std::string::npos) << result.stderr_text;
        EXPECT_EQ(result.file("report.txt"), "");
    }
}

// A printer file is taken from the directory the program started in, so the
// program may change its directory; a command stays as it is.
TEST(Script, EmulatorOptionsAreTakenOutOfTheArguments) {
    const struct {
        const char* printer;
        std::string erwartet;
    } faelle[] = {
        {"out.prn", std::filesystem::absolute("out.prn").string()},
        {"|lp -o raw", "|lp -o raw"},
    };
    for (const auto& f : faelle) {
        auto result = run_in_child({"wait 10"}, {"m", "--no-mouse", "--printer", f.printer, "x"}, [] {
            report(pc::options().printer + (pc::options().no_mouse ? " no mouse" : " mouse"));
        });
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.file("report.txt"), f.erwartet + " no mouse\n");
    }
}

TEST(Session, PngRoundTrip) {
    // A snapshot written by the machine reads back pixel for pixel.
    auto result = run_in_child({"snap p"}, {}, [] {
        pc::set_graphics_mode();
        for (int y = 0; y < pc::kHeight; ++y)
            for (int x = 0; x < pc::kWidth; ++x) pc::display().pages[0][y][x] = static_cast<std::uint8_t>((x ^ y) & 15);
        pc::mark_drawn();
        con::readkey();
    });
    auto s = result.snap("p");
    ASSERT_EQ(s.rgb.size(), 640u * 350u);
    for (int y = 0; y < pc::kHeight; y += 7)
        for (int x = 0; x < pc::kWidth; x += 3)
            ASSERT_EQ(s.pixel(x, y), pc::ega_rgb(pc::kDefaultPalette[static_cast<std::size_t>((x ^ y) & 15)]))
                << x << "," << y;
}

}  // namespace
