// The fatal-error screens: what each kind of fault shows, where it shows the
// place of the error, and that the screens appear in text mode.
#include <gtest/gtest.h>

#include <csignal>
#include <ios>
#include <new>
#include <stdexcept>
#include <vector>

#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_handler.h"
#include "support/inprocess.h"
#include "support/session.h"

// Symbols set by the linker, of which only the addresses mean anything: the start of the program's
// image and the end of its code.
extern "C" char __executable_start;
extern "C" char etext;

namespace {

// Recursion without end, until the stack runs out.
volatile bool nie = false;
// The volatile buffer takes at least 512 bytes of stack in each call, and the addition after the
// inner call leaves work to do on return, so the recursion cannot simply become a loop. Since nie
// is volatile, the compiler cannot assume that the end is never reached.
int tief(int n) {
    volatile char puffer[512];
    puffer[0] = static_cast<char>(n);
    return nie ? 0 : tief(n + 1) + puffer[0];
}

// The picture is taken before RETURN is sent, so it shows the error screen still standing.
const std::vector<std::string> kSkript = {"wait 1000", "snap bild", "key RETURN"};

// Rows and columns count from 1; the full 80 columns are read, so an empty row compares equal to
// 80 spaces.
std::string zeile(const zvtest::Snapshot& s, int nummer) { return s.at(1, nummer, 80); }

// The number after the colon of a line of the run-time error screen.
long zahl(const zvtest::Snapshot& s, int nummer) { return std::stol(s.at(31, nummer, 20)); }

// Checks only the fixed text that is the same for every fault. The labels of rows 8 to 10 end at
// column 30, and zahl reads the values from column 31 on.
void laufzeitfehler_bildschirm(const zvtest::Snapshot& s) {
    EXPECT_EQ(s.at(5, 3, 29), "Was NIE passieren dürfte ....");
    EXPECT_EQ(s.at(1, 5, 40), "    ein Laufzeitfehler ist aufgetreten !");
    EXPECT_EQ(s.at(1, 8, 30), "  Fehlernummer             :  ");
    EXPECT_EQ(s.at(1, 9, 30), "  Fehlerstelle  (Segment)  :  ");
    EXPECT_EQ(s.at(1, 10, 30), "  Fehlerstelle  (Offset)   :  ");
    EXPECT_EQ(s.at(1, 12, 57), "  Bitte notieren Sie diese Werte und schicken Sie sie mit");
    EXPECT_EQ(s.at(1, 17, 45), "  besserte Fassung des ZENITHOVARS zusenden !");
    EXPECT_EQ(s.at(1, 19, 58), "  Im Moment hilft nur noch ein Neustart des Programms.....");
    EXPECT_EQ(zeile(s, 20) + zeile(s, 21), std::string(160, ' '));
}

TEST(LaufzeitFehler, TheErrorNumberTellsTheKindOfFaultAndThePlaceLiesInTheProgram) {
    struct Fall {
        const char* was;
        void (*ausloesen)();
        int nummer;
    };
    // The exceptions are told apart by type: std::out_of_range counts as a logic error, and
    // std::ios_base::failure has its own number although it derives from std::runtime_error. For
    // abort and the signals the number is the signal number itself. The lambdas capture nothing,
    // so they convert to plain function pointers.
    const Fall faelle[] = {
        {"std::runtime_error", [] { throw std::runtime_error("kaputt"); }, fehler::kLaufzeit},
        {"std::out_of_range", [] { (void)std::vector<int>().at(3); }, fehler::kLogik},
        {"std::ios_base::failure", [] { throw std::ios_base::failure("Lesefehler"); }, fehler::kEinAusgabe},
        {"a thrown int", [] { throw 42; }, fehler::kAndere},
        {"abort", [] { std::abort(); }, SIGABRT},
        {"SIGSEGV", [] { std::raise(SIGSEGV); }, SIGSEGV},
        {"stack overflow", [] { (void)tief(0); }, SIGSEGV},
        {"SIGBUS", [] { std::raise(SIGBUS); }, SIGBUS},
        {"SIGILL", [] { std::raise(SIGILL); }, SIGILL},
    };
    // Distance from the image start to the end of the code, the upper bound for a place of error
    // counted from the image start.
    const long programm = &etext - &__executable_start;
    for (const Fall& f : faelle) {
        const zvtest::ChildResult r = zvtest::run_in_child(kSkript, {}, [&] {
            FEHLER_HANDLER_SETZEN();
            // Past a noexcept function no handler catches the exception.
            [&]() noexcept { f.ausloesen(); }();
        });
        EXPECT_EQ(r.exit_code, 1) << f.was;
        const zvtest::Snapshot s = r.snap("bild");
        laufzeitfehler_bildschirm(s);
        EXPECT_EQ(zahl(s, 8), f.nummer) << f.was;
        // Segment and offset are the high and low 16 bits of one number: segment 1 with offset 16
        // gives 65552. The check below that the offset stays under 65536 keeps this split unique.
        const long stelle = zahl(s, 9) * 65536 + zahl(s, 10);
        EXPECT_GT(stelle, 0) << f.was;
        EXPECT_LT(stelle, programm) << f.was;
        EXPECT_LT(zahl(s, 10), 65536) << f.was;
    }
}

TEST(LaufzeitFehler, ATrapInAGraphicViewShowsTheScreenInTextModeAfterATone) {
    const zvtest::ChildResult r = zvtest::run_in_child(kSkript, {}, [] {
        FEHLER_HANDLER_SETZEN();
        GRAFIK_MODUS_SETZEN();
        volatile int null = 0;
        // The volatile zero leaves the signal number at SIGFPE; the signal is raised directly,
        // without a division.
        std::raise(SIGFPE + null);
    });
    EXPECT_EQ(r.exit_code, 1);
    const zvtest::Snapshot s = r.snap("bild");
    laufzeitfehler_bildschirm(s);
    EXPECT_EQ(zahl(s, 8), SIGFPE);
    // The picture is the text screen: the letters of row 3 are drawn.
    int hell = 0;
    // Character cells are 8 by 14 pixels, so row 3 covers y 28 to 41, and columns 5 to 33, where
    // the first line of text stands, cover x 32 to 263. Each pixel that differs from the top left
    // corner, taken as background, is counted.
    for (int y = 2 * 14; y < 3 * 14; ++y)
        for (int x = 4 * 8; x < 33 * 8; ++x) hell += s.pixel(x, y) != s.pixel(0, 0);
    EXPECT_GT(hell, 100);
    EXPECT_NE(r.file("tones.log").find("440"), std::string::npos);
}

TEST(SpeicherFehler, AFailedAllocationShowsTheMemoryScreen) {
    struct Fall {
        const char* was;
        void (*ausloesen)();
    };
    // Calls the handler that FEHLER_HANDLER_SETZEN has installed by then, without any real
    // shortage of memory.
    std::vector<Fall> faelle = {{"the allocator calls its handler", [] { std::get_new_handler()(); }}};
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer stops at such a request before the handler is asked.
    faelle.push_back({"a request too large", [] {
                          std::vector<char*> bloecke;
                          // 2^62 bytes exceed any address space the process can have, yet remain
                          // below the largest array size, so operator new itself fails and asks
                          // its handler. The loop has no exit: only the handler can end the child.
                          for (;;) bloecke.push_back(new char[1ull << 62]);
                      }});
#endif
    for (const Fall& f : faelle) {
        const zvtest::ChildResult r = zvtest::run_in_child(kSkript, {}, [&] {
            FEHLER_HANDLER_SETZEN();
            GRAFIK_MODUS_SETZEN();
            f.ausloesen();
        });
        EXPECT_EQ(r.exit_code, 1) << f.was;
        const zvtest::Snapshot s = r.snap("bild");
        EXPECT_EQ(s.at(4, 5, 26), "Zu wenig Speicherplatz !  ") << f.was;
        EXPECT_EQ(zeile(s, 6), std::string(80, ' '));
        EXPECT_EQ(s.at(1, 7, 55), "  Beenden Sie eine andere Anwendung (auch resident) und");
        EXPECT_EQ(s.at(1, 8, 34), "  starten Sie den ZENITHOVAR neu !");
        EXPECT_EQ(s.at(1, 10, 30), "  Das Programm wurde beendet !");
        // A failed allocation must not end up on the screen for run-time errors.
        EXPECT_EQ(s.text().find("Laufzeitfehler"), std::string::npos);
    }
}

// The script commands of a real zv session.
TEST(FehlerBildschirme, ScriptedFaultsInARunningProgram) {
    // The same word completes the script command and selects the text expected on the screen.
    for (const char* was : {"runtime", "memory"}) {
        zvtest::Session session;
        session.script = {"wait 3000", std::string("fault ") + was, "wait 1000", "snap bild", "key RETURN"};
        const zvtest::Result r = zvtest::run(session);
        EXPECT_EQ(r.exit_code, 1) << was;
        const std::string text = r.snap("bild").text();
        EXPECT_NE(text.find(std::string(was) == "runtime" ? "Laufzeitfehler" : "Zu wenig Speicherplatz"),
                  std::string::npos)
            << was;
    }
}

}  // namespace
