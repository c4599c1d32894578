#include "screen/fehler_handler.h"

#include <signal.h>
#ifndef __EMSCRIPTEN__
#include <execinfo.h>
#include <ucontext.h>
#endif

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/console.h"
#include "platform/machine.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

#ifndef __EMSCRIPTEN__
// The program's own code lies between these two linker symbols; code
// addresses on the run-time error screen are counted from the first.
extern "C" char __executable_start;
extern "C" char etext;
#endif

namespace {

constexpr int kFehlerStatus = 1;

// Set while one of the screens is being shown: a second fault during it
// ends the program at once.
volatile sig_atomic_t schon_im_fehler = 0;

void nicht_zweimal() {
    if (schon_im_fehler) std::_Exit(kFehlerStatus);
    schon_im_fehler = 1;
}

#ifdef __EMSCRIPTEN__
// WebAssembly code has no addresses the program can see: the error screen
// shows 0:0. A trap reaches the handlers through the page, as raise(signal).
bool im_programm(std::uintptr_t) { return false; }
std::uintptr_t relativ(std::uintptr_t adresse) { return adresse; }
std::uintptr_t aufrufer_im_programm() { return 0; }
#else
bool im_programm(std::uintptr_t adresse) {
    return adresse >= reinterpret_cast<std::uintptr_t>(&__executable_start) &&
           adresse < reinterpret_cast<std::uintptr_t>(&etext);
}

std::uintptr_t relativ(std::uintptr_t adresse) {
    return adresse - reinterpret_cast<std::uintptr_t>(&__executable_start);
}

// The code address in the program that led to the error: given the frames
// of the handler's own stack, the first program frame after the handler's
// own frames and the run-time library's frames below them (abort, the
// exception machinery, the signal trampoline).
std::uintptr_t aufrufer_im_programm() {
    void* rahmen[64];
    const int n = backtrace(rahmen, 64);
    int i = 0;
    while (i < n && im_programm(reinterpret_cast<std::uintptr_t>(rahmen[i]))) ++i;
    while (i < n && !im_programm(reinterpret_cast<std::uintptr_t>(rahmen[i]))) ++i;
    return i < n ? relativ(reinterpret_cast<std::uintptr_t>(rahmen[i])) : 0;
}
#endif

void signal_handler(int signal, siginfo_t*, void* kontext) {
    std::uintptr_t pc = 0;
#if defined(__x86_64__)
    pc = static_cast<std::uintptr_t>(static_cast<ucontext_t*>(kontext)->uc_mcontext.gregs[REG_RIP]);
#else
    (void)kontext;
#endif
    LAUFZEIT_FEHLER(signal, im_programm(pc) ? relativ(pc) : aufrufer_im_programm());
}

void terminate_handler() {
    int nummer = fehler::kAndere;
    try {
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        SPEICHER_FEHLER();
    } catch (const std::ios_base::failure&) {
        nummer = fehler::kEinAusgabe;
    } catch (const std::filesystem::filesystem_error&) {
        nummer = fehler::kEinAusgabe;
    } catch (const std::logic_error&) {
        nummer = fehler::kLogik;
    } catch (const std::runtime_error&) {
        nummer = fehler::kLaufzeit;
    } catch (...) {
    }
    LAUFZEIT_FEHLER(nummer, aufrufer_im_programm());
}

// What the headless script's "fault" command provokes: a real failed
// allocation request and a real arithmetic trap.
void fehler_ausloesen(std::string_view was) {
    if (was == "memory") {
        if (std::new_handler h = std::get_new_handler()) h();
    } else if (was == "runtime") {
#if defined(__x86_64__)
        int null = 0, zaehler = 1;
        asm volatile("cltd\n\tidivl %1" : "+a"(zaehler) : "r"(null) : "edx");
#elif defined(__EMSCRIPTEN__)
        volatile int null = 0, zaehler = 1;
        zaehler = zaehler / null;  // traps
#else
        raise(SIGFPE);
#endif
    }
}

#ifndef __EMSCRIPTEN__
// Room for the signal handler when the fault is a stack overflow.
alignas(16) char signal_stapel[1 << 20];
#endif

void signale_setzen() {
#ifndef __EMSCRIPTEN__
    stack_t stapel{};
    stapel.ss_sp = signal_stapel;
    stapel.ss_size = sizeof signal_stapel;
    sigaltstack(&stapel, nullptr);
#endif
    struct sigaction sa {};
    sa.sa_sigaction = signal_handler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGABRT}) sigaction(s, &sa, nullptr);
}

}  // namespace

namespace fehler {

Stelle stelle(std::uintptr_t r) {
    return {static_cast<unsigned long>(r >> 16), static_cast<unsigned long>(r & 0xFFFF)};
}

}  // namespace fehler

void FEHLER_HANDLER_SETZEN() {
    std::set_new_handler(SPEICHER_FEHLER);
    std::set_terminate(terminate_handler);
    // backtrace loads its unwinder on the first call; do that now, not in
    // a signal handler.
#ifndef __EMSCRIPTEN__
    void* rahmen[1];
    backtrace(rahmen, 1);
#endif
    signale_setzen();
    pc::set_fault_handler(fehler_ausloesen);

    CURSOR_AUS();
    TASTATUR_LEEREN();
    ZUSTAND.HINTERGRUND = ZUSTAND.MONITOR_ART == "Color" ? 1 : 0;
    con::textbackground(ZUSTAND.HINTERGRUND);
    TASTATUR_LEEREN();
    ZUSTAND.STERN_ANZAHL = 6366;
}

void MELDUNG_ZEIGEN(std::initializer_list<MeldungsZeile> zeilen) {
    for (const MeldungsZeile& z : zeilen) {
        TEXT_AN(z.spalte, z.zeile, z.text);
    }
}

void FEHLER_ENDE() {
    pc::set_close_status(kFehlerStatus);
    TASTATUR_LEEREN();
    con::readkey();
    pc::exit(kFehlerStatus);
}

void SPEICHER_FEHLER() {
    nicht_zweimal();
    TEXT_MODUS();
    con::gotoxy(4, 5);
    con::writeln("Zu wenig Speicherplatz !  "_cp);
    con::writeln();
    con::writeln("  Beenden Sie eine andere Anwendung (auch resident) und"_cp);
    con::writeln("  starten Sie den ZENITHOVAR neu !"_cp);
    con::writeln();
    con::writeln("  Das Programm wurde beendet !"_cp);
    CURSOR_EIN();
    FEHLER_ENDE();
}

void LAUFZEIT_FEHLER(int fehlernummer, std::uintptr_t fehlerstelle) {
    nicht_zweimal();
    con::sound(440);
    con::delay(200);
    con::nosound();
    TEXT_MODUS();
    con::clrscr();
    con::gotoxy(5, 3);
    con::writeln("Was NIE passieren dürfte ...."_cp);
    con::writeln();
    con::writeln("    ein Laufzeitfehler ist aufgetreten !"_cp);
    con::writeln();
    con::writeln();
    const fehler::Stelle s = fehler::stelle(fehlerstelle);
    con::write("  Fehlernummer             :  "_cp);
    con::write_int(fehlernummer);
    con::writeln();
    con::write("  Fehlerstelle  (Segment)  :  "_cp);
    con::write_int(static_cast<long long>(s.segment));
    con::writeln();
    con::write("  Fehlerstelle  (Offset)   :  "_cp);
    con::write_int(static_cast<long long>(s.offset));
    con::writeln();
    con::writeln();
    con::writeln("  Bitte notieren Sie diese Werte und schicken Sie sie mit"_cp);
    con::writeln("  einer möglichst genauen Beschreibung, an welcher Stelle des"_cp);
    con::writeln("  Programms und nach welchen voraufgegangenen Aktionen der"_cp);
    con::writeln("  Fehler augetreten ist, an meine Anschrift. Ich werde mich"_cp);
    con::writeln("  bemühen, den Fehler zu korrigieren und Ihnen eine ver-"_cp);
    con::writeln("  besserte Fassung des ZENITHOVARS zusenden !"_cp);
    con::writeln();
    con::writeln("  Im Moment hilft nur noch ein Neustart des Programms....."_cp);
    con::writeln();
    con::writeln();
    con::gotoxy(10, 22);
    CURSOR_EIN();
    FEHLER_ENDE();
}
