// The headless backend: no window, a virtual clock, input from the script,
// snapshots and the tone log into the snapshot directory.
#include <algorithm>

#include "platform/backend.h"
#include "platform/script.h"
#include "platform/snapshot.h"
#include "platform/tone.h"

namespace pc {
namespace {

class HeadlessBackend final : public Backend {
   public:
    explicit HeadlessBackend(const Options& options)
        : dir_(options.snapshot_dir), player_(script(), [this](const std::string& name) { snap(name); }) {
        tones_.open(dir_);
    }

    void pump(Asking asking) override {
        if (player_.deliver(now_, asking)) return;
        if (asking != Asking::ready && player_.ran_out(now_)) player_.end();
        if (asking != Asking::idle) return;
        // The program waits for the user: the clock jumps to the next command.
        if (player_.finished()) player_.end();
        now_ = std::max(now_, player_.next_due());
        player_.deliver(now_, asking);
    }

    void delay(int ms) override {
        now_ += ms;
        player_.deliver_in_pause(now_);
    }

    long long now_ms() override { return now_; }

    void tone(int hz) override { tones_.change(now_, hz); }

   private:
    void snap(const std::string& name) { write_snapshot(dir_, name, snapshot_frame()); }

    std::string dir_;
    ToneLog tones_;
    ScriptPlayer player_;
    long long now_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(const Options& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace pc
