#include "platform/backend_real_time.h"

#include <utility>

#include "platform/snapshot.h"

namespace pc {

RealTimeBackend::RealTimeBackend(const Options& options) {
    if (options.script.empty()) return;
    player_.emplace(script(), [this](const std::string& name) { snap(name); });
    dir_ = options.snapshot_dir;
    tones_.open(dir_);
}

void RealTimeBackend::pump(Asking asking) {
    take_events();
    if (player_ && player_->deliver(now_ms(), asking)) input_arrived_ = true;
    if (player_ && !input_arrived_ && asking != Asking::ready && player_->ran_out(now_ms())) player_->end();
    // Input that came just now is there for the program: no sleep.
    if (asking != Asking::idle || std::exchange(input_arrived_, false)) {
        refresh_when_due();
        working_pump_done();
        return;
    }
    if (player_ && player_->finished()) player_->end();
    refresh(false);
    sleep_until(-1);
    if (player_) player_->deliver(now_ms(), asking);
    refresh(false);
}

void RealTimeBackend::delay(int ms) {
    const long long deadline = now_ms() + ms;
    refresh(false);
    for (;;) {
        take_events();
        if (player_) player_->deliver_in_pause(now_ms());
        refresh_when_due();
        if (now_ms() >= deadline) return;
        sleep_until(deadline);
    }
}

void RealTimeBackend::tone(int hz) {
    sound(hz);
    tones_.change(now_ms(), hz);
}

void RealTimeBackend::refresh(bool force) {
    const long long now = now_ms();
    last_refresh_ = now;
    const Looks looks = looks_at(now);
    force = force || force_refresh_;
    if (!force && !picture_changed_ && looks == looks_) return;
    const bool drawn = picture_changed_;
    picture_changed_ = force_refresh_ = false;
    looks_ = looks;
    render(render_options(looks), frame_);
    show(frame_, force, drawn);
}

void RealTimeBackend::refresh_when_due() {
    if (now_ms() - last_refresh_ >= kFrameMs) refresh(false);
}

void RealTimeBackend::sleep_until(long long deadline) {
    const long long now = now_ms();
    long long wake = deadline;
    if (const long long blink = ms_to_next_blink(now); blink >= 0) wake = earliest(wake, now + blink);
    if (player_ && !player_->finished()) wake = earliest(wake, player_->next_due());
    wait_until(wake);
}

// A snapshot is what the surface shows, sampled at the middle of each
// picture pixel (blink phase on, no cursor, the pointer as shown). The
// surface keeps that picture until the next refresh: the page's canvas is
// compared with the last snapshot after the program has ended.
void RealTimeBackend::snap(const std::string& name) {
    show(snapshot_frame(), true, false);
    write_snapshot(dir_, name, read_shown());
    picture_changed_ = true;
}

}  // namespace pc
