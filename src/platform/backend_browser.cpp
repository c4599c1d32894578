// The browser backend: the emulated monitor in the page's canvas, which the
// page keeps at 4:3 and sizes in device pixels; keys, mouse and the speaker
// come and go through the page's script (web/zv_page.js). The program waits
// for input in pump and delay only; there the page's event loop runs
// (Asyncify turns the waiting into a return to the browser and back).
// With --script it plays the script in real time, as the window does.
#include <emscripten.h>

#include <algorithm>

#include "platform/backend_real_time.h"
#include "platform/display.h"
#include "platform/dom_keys.h"
#include "platform/keyboard.h"
#include "platform/monitor_view.h"
#include "platform/mouse_host.h"

// The page's side (web/library_browser.js).
extern "C" {
// Returns after ms milliseconds (-1: none), or earlier at an input event.
void zv_browser_sleep(int ms);
double zv_browser_now();  // milliseconds
void zv_browser_canvas_size(int* width, int* height);
// Shows the box (x, y, w, h) of the RGBA picture of width x height pixels;
// drawn: the program drew into it (not only a blink or the pointer).
void zv_browser_put(const void* rgba, int width, int height, int x, int y, int w, int h, int drawn);
// Adds ms to the time the page has spent showing pictures (its benchmark
// tells the program's share of a step from the showing).
void zv_browser_showing(double ms);
// Copies the canvas, width x height RGBA pixels, into rgba.
void zv_browser_read(void* rgba, int width, int height);
void zv_browser_tone(int hz);
void zv_browser_pointer(int hidden);
void zv_browser_title(const char* title);
// The DOM name of the key being pressed, as UTF-8.
void zv_browser_key_name(char* out, int size);
}

namespace pc {
namespace {

// 0xRRGGBB and the canvas' bytes R, G, B, A (read as one little-endian word)
// differ in the order of red and blue.
std::uint32_t swap_red_blue(std::uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }

class BrowserBackend;
BrowserBackend* g_browser = nullptr;

class BrowserBackend final : public RealTimeBackend {
   public:
    BrowserBackend(const Options& options, std::string_view title)
        : RealTimeBackend(options), start_(zv_browser_now()) {
        g_browser = this;
        zv_browser_title(std::string(title).c_str());
        refresh(true);
    }

    ~BrowserBackend() override { g_browser = nullptr; }

    long long now_ms() override { return static_cast<long long>(zv_browser_now() - start_); }

    void drawn() override {
        picture_changed_ = true;
        // While the program draws for long, show the picture as it grows.
        // The clock is a call into the page, costly beside a pixel: it is
        // read at every 64th drawing.
        if (++drawings_ % 64 == 0 && now_ms() - last_refresh_ >= kFrameMs) {
            refresh(false);
            sleep(0);
        }
    }

    // Input from the page.
    std::string key(const char* name, Modifiers mods) {
        std::string bytes = dom_key_bytes(name, mods);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == 0 && i + 1 < bytes.size())
                kbd::push_extended(static_cast<std::uint8_t>(bytes[++i]));
            else
                kbd::push(static_cast<std::uint8_t>(bytes[i]));
        }
        if (!bytes.empty()) input_arrived_ = true;
        return bytes;
    }

    int mouse(int x, int y, int button, bool down) {
        int w = 1, h = 1;
        zv_browser_canvas_size(&w, &h);
        const DriverPoint p = driver_point(x, y, picture_area(w, h), display().graphics);
        mouse::host::move_to(p.x, p.y);
        if (button >= 0) {
            mouse::host::button(button, down);
            input_arrived_ = true;
        }
        return p.x * 65536 + p.y;
    }

    void resized() { force_refresh_ = true; }

   private:
    void sleep(int ms) {
        zv_browser_sleep(ms);
        last_yield_ = now_ms();
    }

    void wait_until(long long wake) override {
        sleep(wake < 0 ? -1 : static_cast<int>(std::max(0LL, wake - now_ms())));
        refresh(false);
    }

    // A program that keeps looking at the keyboard still lets the page take
    // events now and then.
    void working_pump_done() override {
        if (now_ms() - last_yield_ >= kFrameMs) sleep(0);
    }

    void sound(int hz) override { zv_browser_tone(hz); }

    // The pointer is hidden or shown at every refresh; the time of a
    // refresh counts as the page's time of showing pictures.
    void refresh(bool force) override {
        zv_browser_pointer(mouse::host::driver_present() && mouse::host::reset_called());
        const double begin = zv_browser_now();
        RealTimeBackend::refresh(force);
        zv_browser_showing(zv_browser_now() - begin);
    }

    // Scales what changed into the canvas' pixels and hands those to the page.
    void show(const Frame& frame, bool everything, bool drawn) override {
        int w = 1, h = 1;
        zv_browser_canvas_size(&w, &h);
        const Area area = picture_area(w, h);
        if (scaler_.width() != area.w || scaler_.height() != area.h || canvas_w_ != w || canvas_h_ != h) {
            scaler_.resize(area.w, area.h);
            canvas_w_ = w;
            canvas_h_ = h;
            pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
            zv_browser_put(pixels_.data(), w, h, 0, 0, w, h, 0);
            everything = true;
        }
        std::vector<Box> boxes = everything ? std::vector<Box>{{0, 0, kWidth, kHeight}} : changed_boxes(frame, shown_);
        // The canvas takes the bytes R, G, B, A: the picture is turned into
        // that order, opaque, before it is scaled (the scaler keeps both).
        // All boxes first, as a box's seams mix in pixels of the next.
        for (const Box& box : boxes)
            for (int y = box.y0; y < box.y1; ++y)
                for (int x = box.x0; x < box.x1; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
                    shown_.rgb[i] = frame.rgb[i];
                    rgba_.rgb[i] = 0xFF000000u | swap_red_blue(frame.rgb[i]);
                }
        std::uint32_t* origin = pixels_.data() + area.y * w + area.x;
        for (const Box& box : boxes) {
            const Box out = scaler_.output_box(box);
            scaler_.scale(rgba_.rgb.data(), origin, w, out);
            zv_browser_put(pixels_.data(), w, h, area.x + out.x0, area.y + out.y0, out.x1 - out.x0, out.y1 - out.y0,
                           drawn ? 1 : 0);
        }
    }

    Frame read_shown() override {
        std::vector<std::uint32_t> canvas(static_cast<std::size_t>(canvas_w_) * static_cast<std::size_t>(canvas_h_));
        zv_browser_read(canvas.data(), canvas_w_, canvas_h_);
        return read_back(picture_area(canvas_w_, canvas_h_), [&](int x, int y) {
            return swap_red_blue(canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas_w_) +
                                        static_cast<std::size_t>(x)]);
        });
    }

    double start_;
    SharpScaler scaler_{kWidth, kHeight};
    std::vector<std::uint32_t> pixels_;  // the canvas, RGBA
    int canvas_w_ = 0, canvas_h_ = 0;
    long long last_yield_ = 0;
    unsigned drawings_ = 0;
    Frame rgba_;  // shown_ in the canvas' byte order
};

}  // namespace

std::unique_ptr<Backend> make_browser_backend(const Options& options, std::string_view title) {
    return std::make_unique<BrowserBackend>(options, title);
}

}  // namespace pc

// Called by the page. A key returns the bytes it put into the keyboard
// buffer, in hex ("00 3b"); empty when the program has no use for it (the
// browser may then act on it).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_browser_key(int shift, int ctrl, int alt) {
    static std::string hex;
    hex.clear();
    if (!pc::g_browser) return "";
    char name[32] = {};
    zv_browser_key_name(name, sizeof name);
    for (unsigned char b : pc::g_browser->key(name, {shift != 0, ctrl != 0, alt != 0})) {
        static const char digits[] = "0123456789abcdef";
        if (!hex.empty()) hex += ' ';
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex.c_str();
}

// The pointer at (x, y) canvas pixels; button 0 left, 1 right, 2 middle,
// -1 for a move only. Returns the driver position, x * 65536 + y.
extern "C" EMSCRIPTEN_KEEPALIVE int zv_browser_mouse(int x, int y, int button, int down) {
    return pc::g_browser ? pc::g_browser->mouse(x, y, button, down != 0) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void zv_browser_resized() {
    if (pc::g_browser) pc::g_browser->resized();
}
