// Scripts of headless sessions: one command a line, each due at a virtual
// time (10 ms after the one before; "wait MS" moves the following ones).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace pc {

struct Command {
    enum Kind { Keys, Click, Snap, Fault } kind;
    long long due_ms;
    std::string text;  // Keys: the keyboard bytes; Snap, Fault: the name
    int x = 0, y = 0;  // Click: driver coordinates
    int line = 0;      // in the script file
};

struct Script {
    std::vector<Command> commands;
    long long end_ms = 0;  // after the last command and any waits behind it
};

// Parses the script text; on a bad line returns false with a message that
// names the line.
bool parse_script(const std::string& text, Script& script, std::string& error);

// Hands the commands to the machine in order as their time comes. A snap
// is written at the program's first input request at or after its due
// time that finds nothing to take (never inside a pause, nor while keys
// typed before it still wait), and the commands after it wait for it: it
// shows the screen that the commands before it led to, as the user sees it
// when the program next waits for input. A snap written while the program
// empties the keyboard buffer holds the commands after it until the
// program next reads or tests the keyboard or mouse: they are typed by a
// user who has seen that screen, after the emptying.
class ScriptPlayer {
   public:
    using Snap = std::function<void(const std::string& name)>;

    // Once the script is used up, a program that keeps working without
    // ever idling (an animation) is ended after running on this long.
    static constexpr long long kRunOnMs = 10000;

    ScriptPlayer(Script script, Snap snap)
        : script_(std::move(script)), snap_(std::move(snap)), used_up_ms_(script_.end_ms) {}

    // Delivers what is due at now_ms, in order, as the program asks for
    // input. ready: it has input to take, so delivery stops at the first due
    // snap; otherwise due snaps are written. True when keys or clicks were
    // delivered.
    bool deliver(long long now_ms, Backend::Asking asking);
    // The program pauses: due keys and clicks arrive up to the first due
    // snap; commands held behind a snap keep waiting.
    void deliver_in_pause(long long now_ms);
    bool finished() const { return next_ == script_.commands.size(); }
    long long next_due() const;  // of the next command, or the end
    // The script is used up and the program has run on for kRunOnMs since
    // (since the end of the script's waits, when that is later).
    bool ran_out(long long now_ms) const { return finished() && now_ms - used_up_ms_ >= kRunOnMs; }
    // Ends the session: the last snapshot "end", then status 3.
    [[noreturn]] void end();

   private:
    void run(const Command& command, long long now_ms);
    // Runs the due commands; stops at a due snap unless write_snaps (and
    // always at one behind keys or clicks run here), and after a written
    // snap when hold_after_snap.
    bool run_due(long long now_ms, bool write_snaps, bool hold_after_snap);

    Script script_;
    Snap snap_;
    std::size_t next_ = 0;
    bool held_ = false;     // commands behind a snap wait for the next input request
    long long used_up_ms_;  // when the last command ran, or the script's end
};

}  // namespace pc
