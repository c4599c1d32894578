// Scripts of headless sessions: one command a line, each due at a virtual
// time (10 ms after the one before; "wait MS" moves the following ones).
#pragma once
#include <functional>
#include <string>
#include <vector>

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
// when the program next waits for input.
class ScriptPlayer {
public:
    using Snap = std::function<void(const std::string& name)>;

    ScriptPlayer(Script script, Snap snap) : script_(std::move(script)), snap_(std::move(snap)) {}

    // Delivers what is due at now_ms, in order. waiting: the program asks
    // for input and finds none, so due snaps are written; otherwise (a
    // pause, or input still to take) delivery stops at the first due snap.
    // True when keys or clicks were delivered.
    bool deliver(long long now_ms, bool waiting);
    bool finished() const { return next_ == script_.commands.size(); }
    long long next_due() const;  // of the next command, or the end

private:
    void run(const Command& command);

    Script script_;
    Snap snap_;
    std::size_t next_ = 0;
};

}  // namespace pc
