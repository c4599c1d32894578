// The window backend under a real X display (Xvfb in CI): what the window
// shows, read back, matches the emulated picture, and a program waiting for
// a key sleeps instead of spinning.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/icon.h"
#include "platform/mouse.h"
#include "platform/pictures.h"
#include "platform/png.h"
#include "platform/printer_port.h"
#include "platform/render.h"
#include "runtime/cp437.h"
#include "support/inprocess.h"

// Last: the X headers define names such as Status.
#include <SDL2/SDL_syswm.h>

namespace {

bool have_display() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// A text screen with colours, box characters and a blinking cell.
void draw_text_screen() {
    con::textbackground(1);
    con::textcolor(14);
    con::clrscr();
    con::gotoxy(3, 2);
    con::write("╔══════════════╗"_cp);
    con::gotoxy(3, 3);
    con::write("║ Größe ° ▓▓▓▓ ║"_cp);
    con::gotoxy(3, 4);
    con::write("╚══════════════╝"_cp);
    con::textcolor(140);
    con::textbackground(0);
    con::gotoxy(30, 12);
    con::write("MONDFINSTERNIS");
}

void draw_graphics_page() {
    pc::set_graphics_mode();
    auto& page = pc::display().pages[0];
    for (int y = 0; y < pc::kHeight; ++y)
        for (int x = 0; x < pc::kWidth; ++x) page[y][x] = static_cast<std::uint8_t>((x / 40 + y / 25) % 16);
    for (int x = 0; x < pc::kWidth; ++x) page[200][x] = 15;  // one-pixel line
    pc::mark_drawn();
}

// Fraction of pixels that are the same in both pictures.
double agreement(const zvtest::Snapshot& a, const zvtest::Snapshot& b) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) same += a.rgb[i] == b.rgb[i];
    return static_cast<double>(same) / static_cast<double>(a.rgb.size());
}

// The monitor picture of one text cell: blinking cells lose their character
// in the off phase; the cursor is two lines at the bottom of its cell in the
// cell's foreground colour, and a hidden cursor is not drawn.
TEST(Monitor, BlinkPhaseAndTextCursor) {
    struct Case {
        std::uint8_t attr;
        std::uint16_t shape;
        bool blink_on, cursor_on;
        int lit_rows;       // rows of the cell with any foreground pixel
        bool cursor_lines;  // rows 12 and 13 fully in the foreground colour
    } cases[] = {
        {0x1E, 0x0607, true, false, 10, false},  // 'H': 10 rows of the 8 x 14 glyph
        {0x9E, 0x0607, false, false, 0, false},  // blinking, off phase: only the background
        {0x9E, 0x2000, true, false, 10, false},
        {0x1E, 0x0607, true, true, 12, true},   // cursor lines 6-7 of 8 become 12-13 of 14
        {0x1E, 0x2000, true, true, 10, false},  // hidden cursor
    };
    for (const auto& c : cases) {
        pc::set_text_mode();
        pc::display().text[4][10] = pc::Cell{'H', c.attr};
        pc::display().cursor_column = 11;
        pc::display().cursor_row = 5;
        pc::display().cursor_shape = c.shape;
        pc::Frame frame;
        pc::render({.blink_on = c.blink_on, .cursor_on = c.cursor_on}, frame);
        const std::uint32_t fg = pc::ega_rgb(pc::kDefaultPalette[14]);
        int lit_rows = 0;
        bool cursor_lines = true;
        for (int line = 0; line < 14; ++line) {
            int lit = 0;
            for (int x = 0; x < 8; ++x)
                lit += frame.rgb[static_cast<std::size_t>((4 * 14 + line) * 640 + 80 + x)] == fg;
            lit_rows += lit > 0;
            if (line >= 12) cursor_lines = cursor_lines && lit == 8;
        }
        EXPECT_EQ(lit_rows, c.lit_rows) << std::hex << int{c.attr} << " " << c.shape;
        EXPECT_EQ(cursor_lines, c.cursor_lines) << std::hex << int{c.attr} << " " << c.shape;
        // A visible cursor or a blinking cell wakes the window to blink.
        EXPECT_EQ(pc::blinks(), (c.attr & 0x80) || c.shape == 0x0607) << std::hex << int{c.attr} << " " << c.shape;
    }
    pc::set_graphics_mode();
    EXPECT_FALSE(pc::blinks());  // graphics pages do not blink
    pc::set_text_mode();         // the window tests' children start from here
}

TEST(Window, ShowsWhatTheHeadlessPictureShows) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    const std::vector<std::string> script = {"wait 300", "snap text", "key x", "wait 300", "snap graphics"};
    auto program = [] {
        if (!pc::options().headless) {
            // The X pointer out of the window, so that it does not move the
            // driver's pointer; the window takes the events while it waits.
            SDL_WarpMouseGlobal(0, 0);
            con::delay(100);
        }
        draw_text_screen();
        mouse::reset();
        mouse::set_position(8 * 40, 8 * 20);  // cell (41, 21)
        mouse::show();
        con::readkey();
        draw_graphics_page();
        mouse::reset();
        mouse::set_position(300, 250);
        mouse::show();
        con::readkey();
    };
    auto window = zvtest::run_in_child(script, {}, program, false);
    auto headless = zvtest::run_in_child(script, {}, program, true);
    EXPECT_EQ(window.exit_code, 3) << window.stderr_text;
    EXPECT_EQ(headless.exit_code, 3) << headless.stderr_text;
    for (const char* name : {"text", "graphics"}) {
        auto w = window.snap(name);
        auto h = headless.snap(name);
        EXPECT_EQ(w.width, 640);
        EXPECT_EQ(w.height, 350);
        EXPECT_GT(agreement(w, h), 0.98) << name;
        EXPECT_EQ(w.rows, h.rows) << name;
    }
    // Both show the pointer, drawn the same way: the inverted text cell
    // (brown background) and the arrow's white inside.
    EXPECT_EQ(window.snap("text").pixel(40 * 8 + 4, 20 * 14 + 7), 0xAA5500u);
    EXPECT_EQ(headless.snap("text").pixel(40 * 8 + 4, 20 * 14 + 7), 0xAA5500u);
    EXPECT_EQ(window.snap("graphics").pixel(302, 252), 0xFFFFFFu);
    EXPECT_EQ(headless.snap("graphics").pixel(302, 252), 0xFFFFFFu);
    // The one-pixel line of the graphics page survives the scaling.
    auto g = window.snap("graphics");
    int white = 0;
    for (int x = 0; x < 640; ++x) white += g.pixel(x, 200) == 0xFFFFFFu;
    EXPECT_GT(white, 600);
}

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void push_text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

void push_click(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

TEST(Window, KeysAndClicksOfTheWindowReachTheProgramAsOnThePc) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {},
        [] {
            std::ofstream out(pc::options().snapshot_dir + "/report.txt");
            mouse::reset();
            con::clrscr();
            mouse::release_data(0);
            push_click(12 * 960 / 640 + 1, 9 * 720 / 25 + 2);  // window 960 x 720: text cell (2, 10)
            mouse::Release r{};
            while ((r = mouse::release_data(0)).count == 0) {
            }
            out << r.count << " " << r.x << " " << r.y << "\n";
            push_key(SDLK_F1);
            push_key(SDLK_F10);
            push_key(SDLK_PAGEDOWN);
            push_key(SDLK_KP_8);  // Num Lock off: the keypad is the cursor block
            push_key(SDLK_LEFT, KMOD_LCTRL);
            push_key(SDLK_RIGHT, KMOD_RCTRL);
            push_key(SDLK_RETURN, KMOD_LALT);  // full screen, not a key
            push_key(SDLK_RETURN);
            push_key(SDLK_ESCAPE);
            push_key(SDLK_z, KMOD_LCTRL);
            push_text("aäß§°");
            while (con::keypressed()) out << int{con::readkey()} << " ";
            out << std::endl;
        },
        false);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    EXPECT_EQ(result.file("report.txt"), "1 8 72\n0 59 0 68 0 81 0 72 0 115 0 116 13 27 26 97 132 225 21 248 \n");
}

// A real click through the X server: the pointer grabbed by the window and
// warped into it, the left button pressed and released with the XTest
// extension.
bool x_server_click(SDL_Window* window, int x, int y) {
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!xtst || !x11) return false;
    auto fake_button =
        reinterpret_cast<int (*)(Display*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeButtonEvent"));
    auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XFlush"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!fake_button || !flush || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // Other tests' windows may lie on top: the grab sends the pointer's
    // events to this window wherever it is.
    SDL_SetWindowMouseGrab(window, SDL_TRUE);
    SDL_WarpMouseInWindow(window, x, y);
    fake_button(info.info.x11.display, 1, 1, 0);
    fake_button(info.info.x11.display, 1, 0, 0);
    flush(info.info.x11.display);
    return true;
}

// The window carries the program's icon and the window class that the
// desktop entry names, as the X server holds them (read with xprop).
TEST(Window, CarriesTheIconAndTheWindowClass) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    if (std::system("xprop -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xprop missing";
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {},
        [] {
            const std::string report = pc::options().snapshot_dir + "/report.txt";
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &info) || info.subsystem != SDL_SYSWM_X11) return;
            const std::string command = "xprop -id " + std::to_string(info.info.x11.window) +
                                        " -f _NET_WM_ICON 32c WM_CLASS _NET_WM_ICON >" + report;
            if (std::system(command.c_str()) != 0) std::remove(report.c_str());
        },
        false);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    const std::string text = result.file("report.txt");
    ASSERT_NE(text, "") << "no X11 window, or xprop failed";
    EXPECT_NE(text.find("WM_CLASS(STRING) = \"zenithovar\", \"zenithovar\"\n"), std::string::npos) << text;
    const auto icon = text.find("_NET_WM_ICON(CARDINAL) = ");
    ASSERT_NE(icon, std::string::npos) << text;
    std::istringstream numbers(text.substr(icon + 25));
    std::vector<std::uint32_t> values;
    std::string value;
    while (std::getline(numbers, value, ',')) values.push_back(static_cast<std::uint32_t>(std::stoul(value)));
    constexpr int kSize = 64;
    ASSERT_EQ(values.size(), 2u + kSize * kSize);
    EXPECT_EQ(values[0], 64u);
    EXPECT_EQ(values[1], 64u);
    const std::vector<std::uint32_t> drawn = pc::icon_pixels(kSize);
    int different = 0;
    for (int i = 0; i < kSize * kSize; ++i) different += values[2u + i] != (0xFF000000u | drawn[i]);
    EXPECT_EQ(different, 0) << "pixels unlike the icon the build draws";
}

// A click on the lower right corner of a menu cell counts for that cell,
// not for the next row or column.
TEST(Window, AClickCountsForTheCellThePointerIsDrawnIn) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {},
        [] {
            std::ofstream out(pc::options().snapshot_dir + "/report.txt");
            mouse::reset();
            mouse::show();
            draw_text_screen();
            con::gotoxy(20, 10);
            con::write("Mars");
            con::delay(300);  // the window is mapped in the X server's own time
            mouse::release_data(0);
            // Window 960 x 720, cell (20, 10) = picture x 152..159, y 126..139.
            const int x = 160 * 960 / 640 - 1, y = (140 * 720 - 1) / 350;
            // Another test's full-screen window may hold the pointer for a
            // moment: click again until the click arrives.
            mouse::Release r{};
            for (int attempt = 0; attempt < 20 && r.count == 0; ++attempt) {
                if (!x_server_click(SDL_GetWindowFromID(1), x, y)) {
                    out << "no XTest\n";
                    return;
                }
                for (int i = 0; i < 50 && (r = mouse::release_data(0)).count == 0; ++i) SDL_Delay(10);
            }
            out << r.count << " " << r.x / 8 + 1 << " " << r.y / 8 + 1 << " " << r.x % 8 << r.y % 8 << "\n";
        },
        false);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    if (result.file("report.txt") == "no XTest\n") GTEST_SKIP() << "no XTest extension";
    EXPECT_EQ(result.file("report.txt"), "1 20 10 00\n");
}

TEST(Window, AltReturnAndF11ToggleFullScreenAndThePictureKeeps4To3) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {},
        [] {
            std::ofstream out(pc::options().snapshot_dir + "/report.txt");
            SDL_Window* window = SDL_GetWindowFromID(1);
            auto full = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
            auto take_keys = [] {
                while (con::keypressed()) con::readkey();
            };
            out << full();
            push_key(SDLK_RETURN, KMOD_LALT);
            take_keys();
            out << full();
            push_key(SDLK_F11);
            take_keys();
            out << full() << "\n";
            // A wide window shows the picture 4:3 in the middle, black beside it.
            con::textbackground(7);
            con::clrscr();
            SDL_SetWindowSize(window, 1200, 600);
            auto grey = [](SDL_Surface* surface, int x) {
                Uint32 value = 0;
                SDL_LockSurface(surface);
                std::memcpy(&value,
                            static_cast<const Uint8*>(surface->pixels) + 300 * surface->pitch +
                                x * surface->format->BytesPerPixel,
                            surface->format->BytesPerPixel);
                SDL_UnlockSurface(surface);
                Uint8 r, g, b;
                SDL_GetRGB(value, surface->format, &r, &g, &b);
                return r == 0xAA && g == 0xAA && b == 0xAA;
            };
            // The X server resizes the window in its own time: look again a
            // bounded number of times until the new size has been drawn.
            std::ostringstream seen;
            for (int attempt = 0; attempt < 300; ++attempt) {
                SDL_Event e{};
                e.type = SDL_WINDOWEVENT;
                SDL_PushEvent(&e);
                take_keys();
                SDL_Surface* surface = SDL_GetWindowSurface(window);
                seen.str("");
                seen << surface->w << "x" << surface->h << " " << grey(surface, 195) << grey(surface, 205)
                     << grey(surface, 995) << grey(surface, 1005);
                if (seen.str() == "1200x600 0110") break;
                SDL_Delay(10);
            }
            out << seen.str() << "\n";
        },
        false);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    EXPECT_EQ(result.file("report.txt"), "010\n1200x600 0110\n");
}

// Closing the window ends the program through the exit chain, with status 0,
// or with the status of an error screen that is showing.
TEST(Window, ClosingTheWindowEndsTheProgramThroughTheExitChain) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    for (int status : {0, 1}) {
        auto result = zvtest::run_in_child(
            {"wait 10000", "key x"}, {},
            [status] {
                pc::add_exit_handler(
                    [] { std::ofstream(pc::options().snapshot_dir + "/report.txt") << "exit chain\n"; });
                if (status != 0) pc::set_close_status(status);
                SDL_Event e{};
                e.type = SDL_QUIT;
                SDL_PushEvent(&e);
                con::readkey();
                pc::exit(5);  // not reached
            },
            false);
        EXPECT_EQ(result.exit_code, status);
        EXPECT_EQ(result.file("report.txt"), "exit chain\n");
    }
}

// A printer command that takes nothing: while the print waits, the window
// shows what was drawn just before it, and closing the window ends the
// program at once, not when the command ends.
TEST(Window, APrinterThatDoesNotReadKeepsTheWindowAlive) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    const auto start = std::chrono::steady_clock::now();
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {"--printer", "|sleep 5"},
        [] {
            con::textbackground(1);
            con::clrscr();
            con::delay(300);  // shown in blue
            con::textbackground(4);
            con::clrscr();  // red, shown only when the window is served during the print
            pc::add_exit_handler(
                [] { std::ofstream(pc::options().snapshot_dir + "/report.txt", std::ios::app) << "closed\n"; });
            SDL_AddTimer(
                1000,
                [](Uint32, void*) -> Uint32 {
                    // What the window shows (its surface, which the backend blits
                    // into); read from the timer thread while the print waits.
                    Uint32 pixel = 0;
                    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(1));
                    if (surface && surface->w > 480 && surface->h > 360)
                        std::memcpy(&pixel,
                                    static_cast<const Uint8*>(surface->pixels) + 360 * surface->pitch +
                                        480 * surface->format->BytesPerPixel,
                                    surface->format->BytesPerPixel);
                    Uint8 r = 0, g = 0, b = 0;
                    if (surface) SDL_GetRGB(pixel, surface->format, &r, &g, &b);
                    std::ofstream(pc::options().snapshot_dir + "/report.txt")
                        << std::hex << (std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b) << "\n";
                    SDL_Event e{};
                    e.type = SDL_QUIT;
                    SDL_PushEvent(&e);
                    return 0;
                },
                nullptr);
            printer::Job job;
            job.send(std::string(1 << 20, 'x'));  // far more than the pipe takes
            job.finish();
            pc::exit(5);  // not reached
        },
        false);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    EXPECT_EQ(result.file("report.txt"), "aa0000\nclosed\n");
    EXPECT_LT(seconds, 4.5) << "the program waited for the command";
}

// Without a sound card (no driver given: the one SDL finds) the tones are
// silent, and nothing is written to the terminal.
TEST(Window, TonesPlayOrStaySilentAndAreLogged) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    const bool sound_card = std::filesystem::exists("/dev/snd");
    for (const char* audio : {"dummy", "no-such-driver", static_cast<const char*>(nullptr)}) {
        if (!audio && sound_card) continue;  // it would play the tone
        auto result = zvtest::run_in_child(
            {"wait 10000", "key x"}, {},
            [audio] {
                if (audio)
                    setenv("SDL_AUDIODRIVER", audio, 1);
                else
                    unsetenv("SDL_AUDIODRIVER");
                con::sound(440);
                con::delay(30);
                con::nosound();
            },
            false);
        const std::string driver = audio ? audio : "(unset)";
        EXPECT_EQ(result.exit_code, 0) << driver;
        EXPECT_EQ(result.stderr_text, "") << driver;
        auto lines = zvtest::split_lines(result.file("tones.log"));
        ASSERT_EQ(lines.size(), 2u) << driver;
        EXPECT_EQ(lines[0].substr(lines[0].find(' ')), " 440");
        EXPECT_EQ(lines[1].substr(lines[1].find(' ')), " 0");
    }
}

// CPU seconds (user + system) the process has used so far.
double cpu_seconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(Window, IdleWindowUsesNoMeasurableCpuWhileWaitingForAKey) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    zvtest::ChildResult result;
    int pid = zvtest::start_in_child(
        {"wait 6000", "key x"}, {},
        [] {
            draw_text_screen();  // with a blinking cell and the blinking cursor
            std::ofstream(pc::options().snapshot_dir + "/ready");
            con::readkey();
        },
        result, false);
    ASSERT_GT(pid, 0);
    const auto ready = result.dir + "/ready";
    for (int i = 0; i < 500 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(ready));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double before = cpu_seconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double used = cpu_seconds(pid) - before;
    zvtest::finish_child(pid, result);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    // A busy loop would use the whole 2 s; a sleeping program wakes only to blink.
    EXPECT_LT(used, 0.2) << "CPU seconds in 2 s of waiting";
    std::printf("CPU while waiting 2 s: %.3f s\n", used);
}

// F12 saves the picture as the window shows it, without the pointer, in
// the picture folder (made when missing), and names the file in the title
// for a while; the program gets no key.
TEST(Window, F12SavesThePictureAndNamesItInTheTitle) {
    if (!have_display()) GTEST_SKIP() << "no DISPLAY";
    auto result = zvtest::run_in_child(
        {"wait 10000", "key x"}, {"--clock", "2000-01-05T12:00"},
        [] {
            std::ofstream out(pc::options().snapshot_dir + "/report.txt");
            pc::set_picture_folder(pc::options().snapshot_dir + "/Bilder/ZENITHOVAR");
            draw_graphics_page();
            mouse::reset();
            mouse::show();
            pc::Frame ohne_zeiger;
            pc::render({}, ohne_zeiger);
            for (int i = 0; i < 2; ++i) {
                push_key(SDLK_F12);
                push_text("x");
                out << int{con::readkey()} << " ";
            }
            out << con::keypressed() << "\n";
            SDL_Window* fenster = SDL_GetWindowFromID(1);
            out << (fenster ? SDL_GetWindowTitle(fenster) : "no window") << "\n";
            for (const char* name : {"05_01_01.png", "05_01_02.png"}) {
                int w = 0, h = 0;
                std::vector<std::uint32_t> rgb;
                const bool gelesen = zvtest::read_png(pc::picture_folder() + "/" + name, w, h, rgb);
                out << name << " " << gelesen << " " << w << "x" << h << " " << (rgb == ohne_zeiger.rgb) << "\n";
            }
        },
        false);
    EXPECT_EQ(result.exit_code, 0) << result.stderr_text;
    const std::string ordner = result.dir + "/Bilder/ZENITHOVAR";
    EXPECT_EQ(result.file("report.txt"), "120 120 0\ntest \u2013 gespeichert: " + ordner +
                                             "/05_01_02.png\n05_01_01.png 1 640x350 1\n05_01_02.png 1 640x350 1\n");
}

}  // namespace
