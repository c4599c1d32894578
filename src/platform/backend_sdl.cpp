// The window backend: the emulated monitor in an SDL window, stretched to
// 4:3 as an EGA monitor showed its 640 x 350 picture, with keyboard, mouse
// and speaker. With --script it plays the script in real time. The picture
// is scaled on the CPU into the window surface, and only what changed is
// sent to the screen, so blinking costs next to nothing.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "platform/backend_real_time.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/icon.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/monitor_view.h"
#include "platform/mouse_host.h"
#include "platform/pictures.h"
#include "platform/png.h"
#include "platform/render.h"
#include "platform/scaler.h"
#include "platform/tone.h"
#include "runtime/cp437.h"

namespace pc {
namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;
constexpr long long kNoticeMs = 4000;  // how long the title names a saved file
constexpr const char* kWindowClass = "zenithovar";

struct KeyCode {
    SDL_Keycode sdl;
    unsigned char code;
};

// Extended keys of the cursor block and the function keys: PC scan codes.
constexpr KeyCode kExtendedKeys[] = {
    {SDLK_F1, key::F1},       {SDLK_F2, key::F2},         {SDLK_F3, key::F3},       {SDLK_F4, key::F4},
    {SDLK_F5, key::F5},       {SDLK_F6, key::F6},         {SDLK_F7, key::F7},       {SDLK_F8, key::F8},
    {SDLK_F9, key::F9},       {SDLK_F10, key::F10},       {SDLK_HOME, key::HOME},   {SDLK_UP, key::UP},
    {SDLK_PAGEUP, key::PGUP}, {SDLK_LEFT, key::LEFT},     {SDLK_RIGHT, key::RIGHT}, {SDLK_END, key::END},
    {SDLK_DOWN, key::DOWN},   {SDLK_PAGEDOWN, key::PGDN}, {SDLK_INSERT, key::INS},  {SDLK_DELETE, key::DEL},
};
// The keypad's cursor keys while Num Lock is off (with it on they type digits).
constexpr KeyCode kKeypadKeys[] = {
    {SDLK_KP_7, key::HOME},  {SDLK_KP_8, key::UP},       {SDLK_KP_9, key::PGUP}, {SDLK_KP_4, key::LEFT},
    {SDLK_KP_6, key::RIGHT}, {SDLK_KP_1, key::END},      {SDLK_KP_2, key::DOWN}, {SDLK_KP_3, key::PGDN},
    {SDLK_KP_0, key::INS},   {SDLK_KP_PERIOD, key::DEL},
};
// Keys that give one control character.
constexpr KeyCode kPlainKeys[] = {
    {SDLK_RETURN, key::RETURN},       {SDLK_KP_ENTER, key::RETURN}, {SDLK_ESCAPE, key::ESC},
    {SDLK_BACKSPACE, key::BACKSPACE}, {SDLK_TAB, key::TAB},
};

std::optional<std::uint8_t> lookup(std::span<const KeyCode> table, SDL_Keycode sdl) {
    for (const KeyCode& k : table)
        if (k.sdl == sdl) return k.code;
    return std::nullopt;
}

std::optional<std::uint8_t> plain_code(SDL_Keycode sdl) { return lookup(kPlainKeys, sdl); }

// The keypad's cursor keys are not modified: their Ctrl is ignored.
std::optional<std::uint8_t> scan_code(SDL_Keycode sdl, bool numlock, bool shift, bool ctrl) {
    if (auto code = lookup(kExtendedKeys, sdl)) {
        const std::uint8_t scan = key::modified(*code, true, shift, ctrl);
        return scan ? scan : *code;
    }
    if (auto code = plain_code(sdl))
        if (const std::uint8_t scan = key::modified(*code, false, shift, ctrl)) return scan;
    if (numlock) return std::nullopt;
    return lookup(kKeypadKeys, sdl);
}

// The window class that the desktop entry names (StartupWMClass), the same
// for both programs, so that a dock shows them with the program's icon. A
// class the user set is kept.
void name_window_class() {
    setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
}

void show_icon(SDL_Window* window) {
    constexpr int kIconSize = 64;
    std::vector<std::uint32_t> pixels = icon_pixels(kIconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32, kIconSize * 4,
                                                              SDL_PIXELFORMAT_RGB888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

class SdlBackend final : public RealTimeBackend {
   public:
    SdlBackend(const Options& options, std::string_view title) : RealTimeBackend(options), start_(SDL_GetTicks64()) {
        // The picture is scaled here; the window system's own framebuffer
        // takes partial updates without a round trip through a renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Signals keep their usual meaning; only closing the window is a quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        name_window_class();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
        // Without a desktop SDL falls back to an invisible screen; a program
        // nobody can see would wait for ever.
        std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER"))
            fail("keine grafische Oberfläche (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt)");
        std::string name(title);
        window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                   kWindowHeight, SDL_WINDOW_RESIZABLE);
        if (!window_) fail(SDL_GetError());
        show_icon(window_);
        SDL_SetWindowMinimumSize(window_, kWidth / 2, kHeight / 2);
        SDL_StartTextInput();
        refresh(true);
    }

    ~SdlBackend() override { shutdown(); }

    long long now_ms() override { return static_cast<long long>(SDL_GetTicks64() - start_); }

    void drawn() override {
        picture_changed_ = true;
        // While the program draws for long, show the picture as it grows.
        if (now_ms() - last_refresh_ >= kFrameMs) {
            handle_events();
            refresh(false);
        }
    }

    void notice(std::string_view text) override {
        if (notice_until_ == 0) plain_title_ = SDL_GetWindowTitle(window_);
        SDL_SetWindowTitle(window_, (plain_title_ + " \u2013 " + std::string(text)).c_str());
        notice_until_ = now_ms() + kNoticeMs;
    }

    void shutdown() override {
        if (picture_) SDL_FreeSurface(picture_);
        if (window_) SDL_DestroyWindow(window_);
        picture_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

   private:
    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "Das Fenster kann nicht geöffnet werden: %s\n", why);
        std::exit(1);
    }

    void take_events() override { handle_events(); }

    void sound(int hz) override { speaker_.set(hz); }

    // The title's notice ends on time too.
    void wait_until(long long wake) override {
        if (notice_until_ > 0) wake = earliest(wake, notice_until_);
        const long long now = now_ms();
        SDL_Event event;
        const int got = wake < 0 ? SDL_WaitEvent(&event)
                                 : SDL_WaitEventTimeout(&event, static_cast<int>(std::max(0LL, wake - now)));
        if (got) handle(event);
    }

    void handle_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        end_notice_when_due();
        SDL_ShowCursor(mouse::host::driver_present() && mouse::host::reset_called() ? SDL_DISABLE : SDL_ENABLE);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: pc::exit(pc::close_status());
            case SDL_TEXTINPUT:
                for (char ch : cp437::from_utf8(event.text.text)) kbd::push(static_cast<std::uint8_t>(ch));
                input_arrived_ = true;
                break;
            case SDL_KEYDOWN:
                key_down(event.key.keysym);
                input_arrived_ = true;
                break;
            case SDL_MOUSEMOTION: move_pointer(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                move_pointer(event.button.x, event.button.y);
                mouse::host::button(event.button.button == SDL_BUTTON_LEFT    ? 0
                                    : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                              : 2,
                                    event.type == SDL_MOUSEBUTTONDOWN);
                input_arrived_ = true;
                break;
            case SDL_WINDOWEVENT: force_refresh_ = true; break;
            default: break;
        }
    }

    void key_down(const SDL_Keysym& key) {
        const bool alt = key.mod & KMOD_ALT;
        if ((alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) || key.sym == SDLK_F11) {
            fullscreen_ = !fullscreen_;
            SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            return;
        }
        if (key.sym == SDLK_F12) {
            save_picture();
            return;
        }
        const bool ctrl = (key.mod & KMOD_CTRL) && !(key.mod & (KMOD_RALT | KMOD_MODE));
        if (ctrl && key.sym >= SDLK_a && key.sym <= SDLK_z) {
            kbd::push(static_cast<std::uint8_t>(key.sym - SDLK_a + 1));
        } else if (auto scan = scan_code(key.sym, key.mod & KMOD_NUM, key.mod & KMOD_SHIFT, ctrl)) {
            kbd::push_extended(*scan);
        } else if (auto code = plain_code(key.sym)) {
            kbd::push(*code);
        }
    }

    // F12: the picture as the window shows it, without the pointer, as
    // DD_MM_NN.png in the picture folder.
    void save_picture() {
        Frame frame;
        render({}, frame);
        const con::Date today = con::getdate();
        char first[16];
        std::snprintf(first, sizeof first, "%02d_%02d_01.png", today.day % 100, today.month % 100);
        const std::string name = first_free_picture(first);
        const std::string path = name.empty() ? std::string() : picture_path(name);
        if (!path.empty() && write_png(path, kWidth, kHeight, frame.rgb))
            notice("gespeichert: " + path);
        else
            notice("Bild nicht gespeichert");
    }

    void end_notice_when_due() {
        if (notice_until_ == 0 || now_ms() < notice_until_) return;
        SDL_SetWindowTitle(window_, plain_title_.c_str());
        notice_until_ = 0;
    }

    // The 4:3 area of the window that shows the picture.
    SDL_Rect picture_rect() {
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const Area a = picture_area(w, h);
        return {a.x, a.y, a.w, a.h};
    }

    void move_pointer(int wx, int wy) {
        const SDL_Rect r = picture_rect();
        const DriverPoint p = driver_point(wx, wy, {r.x, r.y, r.w, r.h}, display().graphics);
        mouse::host::move_to(p.x, p.y);
    }

    // Scales what changed into the window; everything after a change of size.
    void show(const Frame& frame, bool everything, bool /*drawn*/) override {
        SDL_Surface* window = SDL_GetWindowSurface(window_);
        if (!window) return;
        const SDL_Rect r = picture_rect();
        if (!picture_ || picture_->w != r.w || picture_->h != r.h) {
            if (picture_) SDL_FreeSurface(picture_);
            picture_ = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (!picture_) return;
            SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
            scaler_.resize(r.w, r.h);
            everything = true;
        }
        std::vector<Box> boxes = everything ? std::vector<Box>{{0, 0, kWidth, kHeight}} : changed_boxes(frame, shown_);
        if (boxes.empty()) return;
        if (everything) SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
        std::vector<SDL_Rect> updated;
        for (const Box& box : boxes) {
            Box out = scaler_.output_box(box);
            scaler_.scale(frame.rgb.data(), static_cast<std::uint32_t*>(picture_->pixels), picture_->pitch / 4, out);
            SDL_Rect from{out.x0, out.y0, out.x1 - out.x0, out.y1 - out.y0};
            SDL_Rect to{r.x + out.x0, r.y + out.y0, from.w, from.h};
            SDL_BlitSurface(picture_, &from, window, &to);
            updated.push_back(to);
        }
        if (everything)
            SDL_UpdateWindowSurface(window_);
        else
            SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
        shown_ = frame;
    }

    // Sampled at the middle of each picture pixel.
    Frame read_shown() override {
        Frame frame;
        SDL_Surface* window = SDL_GetWindowSurface(window_);
        const SDL_Rect r = picture_rect();
        if (window && SDL_LockSurface(window) == 0) {
            const int bytes = window->format->BytesPerPixel;
            frame = read_back({r.x, r.y, r.w, r.h}, [&](int wx, int wy) {
                const auto* p = static_cast<const std::uint8_t*>(window->pixels) + wy * window->pitch + wx * bytes;
                Uint32 value = 0;
                std::memcpy(&value, p, static_cast<std::size_t>(bytes));
                Uint8 red, green, blue;
                SDL_GetRGB(value, window->format, &red, &green, &blue);
                return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
            });
            SDL_UnlockSurface(window);
        } else {
            std::fprintf(stderr, "cannot read the window back: %s\n", SDL_GetError());
        }
        return frame;
    }

    Uint64 start_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* picture_ = nullptr;  // the scaled picture
    SharpScaler scaler_{kWidth, kHeight};
    bool fullscreen_ = false;
    SquareWave speaker_;
    std::string plain_title_;     // the title without a notice
    long long notice_until_ = 0;  // 0: no notice shown
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const Options& options, std::string_view title) {
    return std::make_unique<SdlBackend>(options, title);
}

}  // namespace pc

// For sanitizer builds: the system libraries under SDL (D-Bus, X11, the
// GL drivers) and the fonts of the printed page (fontconfig) keep
// allocations until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\nleak:libGLX\nleak:libEGL\nleak:dri.so\n"
           "leak:libasound.so\nleak:libpulse\nleak:libfontconfig.so\n";
}

// Those suppressed leaks are not listed at the end either: a program that
// found nothing to report writes nothing to the terminal.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
