// What the two backends that run in real time share, the window and the
// browser page: when the program asks for input or pauses, the script
// commands that are due are delivered, the monitor is shown at most once a
// frame while the program works, and an idle program sleeps until an input
// event, the next blink, the next script command or the end of its pause.
// With --script, snapshots are read back from what the surface shows and
// tone changes are logged.
#pragma once
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/monitor_view.h"
#include "platform/render.h"
#include "platform/script.h"
#include "platform/tone.h"

namespace pc {

class RealTimeBackend : public Backend {
   public:
    explicit RealTimeBackend(const Options& options);

    void pump(Asking asking) final;
    void delay(int ms) final;
    void tone(int hz) final;

   protected:
    static constexpr long long kFrameMs = 16;  // the longest a working program goes unshown

    // Takes the input events waiting now (the page hands over its own).
    virtual void take_events() {}
    // Shows the monitor where it changed; force: all of it.
    virtual void refresh(bool force);
    // Waits for an input event, or until wake (ms since start; -1: none).
    virtual void wait_until(long long wake) = 0;
    // A pump that found the program working returns at once.
    virtual void working_pump_done() {}
    // Puts frame on the surface: everything, or where it differs from
    // shown_, which it then is; drawn: the program drew into it (not only a
    // blink, the cursor or the pointer).
    virtual void show(const Frame& frame, bool everything, bool drawn) = 0;
    // The picture as the surface shows it (see read_back).
    virtual Frame read_shown() = 0;
    // The speaker: hz > 0 a square wave, 0 silence.
    virtual void sound(int hz) = 0;

    void refresh_when_due();

    std::optional<ScriptPlayer> player_;
    bool input_arrived_ = false;   // keys or buttons since a pump last looked
    long long last_refresh_ = 0;   // ms since start
    bool force_refresh_ = true;    // the surface was resized or uncovered
    bool picture_changed_ = true;  // drawn into since the last refresh
    Frame shown_;                  // the picture as the surface shows it

   private:
    // Sleeps until an input event, the next blink, the next script command
    // or the deadline (-1: none), whichever comes first.
    void sleep_until(long long deadline);
    void snap(const std::string& name);

    Looks looks_{};
    Frame frame_;  // the picture now
    ToneLog tones_;
    std::string dir_;  // of the snapshots and the tone log
};

// The earlier of two moments, -1 standing for none.
constexpr long long earliest(long long a, long long b) { return a < 0 ? b : b < 0 ? a : (a < b ? a : b); }

}  // namespace pc
