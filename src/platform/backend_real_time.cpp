#include "platform/backend_real_time.h"

#include <utility>

#include "platform/monitor_view.h"

namespace pc {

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

}  // namespace pc
