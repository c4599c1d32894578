// What the two backends that run in real time share, the window and the
// browser page: when the program asks for input or pauses, the script
// commands that are due are delivered, the monitor is shown at most once a
// frame while the program works, and an idle program sleeps until an input
// event, the next blink, the next script command or the end of its pause.
#pragma once
#include <optional>

#include "platform/backend.h"
#include "platform/script.h"

namespace pc {

class RealTimeBackend : public Backend {
   public:
    void pump(Asking asking) final;
    void delay(int ms) final;

   protected:
    static constexpr long long kFrameMs = 16;  // the longest a working program goes unshown

    // Takes the input events waiting now (the page hands over its own).
    virtual void take_events() {}
    // Shows the monitor where it changed; force: all of it.
    virtual void refresh(bool force) = 0;
    // Waits for an input event, or until wake (ms since start; -1: none).
    virtual void wait_until(long long wake) = 0;
    // A pump that found the program working returns at once.
    virtual void working_pump_done() {}

    void refresh_when_due();

    std::optional<ScriptPlayer> player_;
    bool input_arrived_ = false;  // keys or buttons since a pump last looked
    long long last_refresh_ = 0;  // ms since start

   private:
    // Sleeps until an input event, the next blink, the next script command
    // or the deadline (-1: none), whichever comes first.
    void sleep_until(long long deadline);
};

// The earlier of two moments, -1 standing for none.
constexpr long long earliest(long long a, long long b) { return a < 0 ? b : b < 0 ? a : (a < b ? a : b); }

}  // namespace pc
