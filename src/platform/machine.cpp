#include "platform/machine.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graph_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/mouse_host.h"
#include "platform/printer_port.h"
#include "platform/script.h"
#include "runtime/rng.h"

namespace pc {
namespace {

// Before start (in unit tests of the views): nothing to show, time moves
// only through delays.
class NullBackend final : public Backend {
   public:
    void pump(Asking) override {}
    void delay(int ms) override { now_ += ms; }
    long long now_ms() override { return now_; }
    void tone(int) override {}

   private:
    long long now_ = 0;
};

Options g_options;
Script g_script;
std::unique_ptr<Backend> g_backend;
std::vector<std::function<void()>> g_exit_chain;
std::function<void(std::string_view)> g_fault_handler;
std::string g_program = "zv";
int g_ignored_input = 0;  // readings in a row that passed over waiting input
bool g_paused = true;     // a delay or a tone since the last input request (or the start)

[[noreturn]] void start_error(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", g_program.c_str(), message.c_str());
    std::exit(2);
}

// A wrong command line: the message and where to find the right one.
[[noreturn]] void usage_error(const std::string& message) {
    start_error(message + " (Hilfe: " + g_program + " --help)");
}

bool is_own_option(const std::string& arg, std::initializer_list<std::string_view> own_options) {
    for (std::string_view own : own_options)
        if (arg == own) return true;
    return false;
}

// Takes the emulator's options out of the arguments; the rest is the program's.
std::vector<std::string> parse_options(int argc, char** argv, std::initializer_list<std::string_view> own_options) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error("Option " + arg + " braucht einen Wert");
            return argv[++i];
        };
        if (arg == "--headless")
            g_options.headless = true;
        else if (arg == "--no-mouse")
            g_options.no_mouse = true;
        else if (arg == "--script")
            g_options.script = value();
        else if (arg == "--snapshot-dir")
            g_options.snapshot_dir = value();
        else if (arg == "--clock")
            g_options.clock = value();
        else if (arg == "--printer")
            g_options.printer = value();
        else if (arg.starts_with('-') && !is_own_option(arg, own_options))
            usage_error("unbekannte Option " + arg);
        else
            rest.push_back(arg);
    }
    long long seconds = 0;
    if (!g_options.clock.empty() && !parse_clock(g_options.clock, seconds))
        usage_error("--clock erwartet JJJJ-MM-TTTHH:MM, nicht " + g_options.clock);
    // The program may change its directory later: the paths hold from where it started.
    auto make_absolute = [](std::string& path) {
        if (!path.empty()) path = std::filesystem::absolute(path).string();
    };
    make_absolute(g_options.script);
    make_absolute(g_options.snapshot_dir);
    g_options.printer = printer::from_command_line(g_options.printer);
    if (g_options.headless && g_options.script.empty()) usage_error("--headless verlangt --script DATEI");
    if (!g_options.script.empty() && g_options.snapshot_dir.empty())
        usage_error("--script verlangt --snapshot-dir VERZEICHNIS");
    return rest;
}

void load_script() {
    std::ifstream in(g_options.script, std::ios::binary);
    if (!in) start_error("Skript " + g_options.script + " nicht lesbar");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!parse_script(text.str(), g_script, error)) start_error(g_options.script + ": " + error);
    if (mkdir(g_options.snapshot_dir.c_str(), 0777) != 0 && errno != EEXIST)
        start_error("Verzeichnis " + g_options.snapshot_dir + " nicht anlegbar: " + std::strerror(errno));
}

}  // namespace

Backend& backend() {
    if (!g_backend) g_backend = std::make_unique<NullBackend>();
    return *g_backend;
}

const Script& script() { return g_script; }

std::vector<std::string> read_options(int argc, char** argv, std::initializer_list<std::string_view> own_options) {
    if (argc > 0) {
        g_program = argv[0];
        if (auto slash = g_program.rfind('/'); slash != std::string::npos) g_program.erase(0, slash + 1);
    }
    g_options = Options{};
    return parse_options(argc, argv, own_options);
}

std::vector<std::string> start(int argc, char** argv, std::string_view window_title,
                               std::initializer_list<std::string_view> own_options) {
    std::vector<std::string> rest = read_options(argc, argv, own_options);
    if (!g_options.script.empty()) load_script();
    mouse::host::set_driver_present(!g_options.no_mouse);
#ifdef __EMSCRIPTEN__
    g_backend = g_options.headless ? make_headless_backend(g_options) : make_browser_backend(g_options, window_title);
#else
    g_backend = g_options.headless ? make_headless_backend(g_options) : make_sdl_backend(g_options, window_title);
#endif
    return rest;
}

const Options& options() { return g_options; }

namespace {
int g_close_status = 0;
}

void set_close_status(int code) { g_close_status = code; }
int close_status() { return g_close_status; }

void exit(int code) {
    // A handler that exits again ends the chain early; the others do not run twice.
    while (!g_exit_chain.empty()) {
        auto handler = std::move(g_exit_chain.back());
        g_exit_chain.pop_back();
        handler();
    }
    if (g_backend) g_backend->shutdown();
    std::fflush(nullptr);
    std::exit(code);
}

void reset_machine() {
    if (dynamic_cast<NullBackend*>(g_backend.get())) g_backend = std::make_unique<NullBackend>();
    con::nosound();
    display() = Display{};
    gr::detail::g_state = gr::detail::State{};
    set_text_mode();
    con::textcolor(7);
    con::textbackground(0);
    kbd::flush();
    for (int button = 0; button < 2; ++button) mouse::host::button(button, false);
    mouse::host::set_driver_present(!g_options.no_mouse);
    mouse::reset();
    rng::randseed(0);
    g_ignored_input = 0;
    take_drawn();
}

void add_exit_handler(std::function<void()> handler) { g_exit_chain.push_back(std::move(handler)); }

void set_fault_handler(std::function<void(std::string_view what)> handler) { g_fault_handler = std::move(handler); }

void raise_fault(std::string_view what) {
    if (g_fault_handler)
        g_fault_handler(what);
    else
        std::fprintf(stderr, "%s: no fault handler installed for \"%.*s\"\n", g_program.c_str(),
                     static_cast<int>(what.size()), what.data());
}

void request_input(bool waiting, bool other_input) {
    // A mouse reading while a key waits does not wait: the program is about
    // to look at the key (it would be taken before the clock moves on). Only
    // a loop that keeps ignoring it, drawing nothing, waits after a while.
    constexpr int kIgnoredLimit = 1000;
    const bool drawn = take_drawn();
    const bool busy = std::exchange(g_paused, false) || drawn;
    if (busy || !waiting || !other_input) g_ignored_input = 0;
    if (waiting && other_input && ++g_ignored_input < kIgnoredLimit) waiting = false;
    backend().pump(!waiting ? Backend::Asking::ready : busy ? Backend::Asking::waiting : Backend::Asking::idle);
}

void note_pause() { g_paused = true; }

}  // namespace pc
