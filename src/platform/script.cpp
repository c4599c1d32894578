/*
 * Turns script text into commands with due times and plays them into the keyboard, the mouse and
 * the snapshot callback. The parser adds up one running clock over the whole text; the player
 * keeps an index of the next command and moves it on while commands are due. Requests for input
 * and pauses share that loop and differ in whether a snap may be written and whether the player
 * stops behind it. Such a stop outlasts the call, until a request other than one emptying the
 * keyboard buffer lifts it.
 */
#include "platform/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse_host.h"
#include "runtime/cp437.h"

namespace pc {
namespace {

// Added before each command, the first included: a key, "wait 50" and another key are due at 10
// and 70.
constexpr long long kCommandSpacingMs = 10;

// The whole word must be the number: "12x", "+5" and an empty word fail. v may already be changed
// when "12x" is refused.
bool to_int(const std::string& word, int& v) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    return !word.empty() && r.ec == std::errc{} && r.ptr == word.data() + word.size();
}

// Splits "command rest": the command word and the rest after one blank.
void split(const std::string& line, std::string& command, std::string& rest) {
    auto blank = line.find(' ');
    command = line.substr(0, blank);
    // Further blanks stay in the rest, so the text command can type leading blanks.
    rest = blank == std::string::npos ? std::string{} : line.substr(blank + 1);
}

bool two_numbers(const std::string& rest, int& a, int& b) {
    std::istringstream in(rest);
    std::string first, second, extra;
    return (in >> first >> second) && !(in >> extra) && to_int(first, a) && to_int(second, b);
}

bool is_name(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    // With no slash in the permitted characters and no double dot, a name cannot lead to another
    // directory: "a.b" passes, "a..b" does not.
    return name.find("..") == std::string::npos;
}

}  // namespace

// On failure script keeps the commands parsed before the bad line, and its end_ms is not set.
bool parse_script(const std::string& text, Script& script, std::string& error) {
    std::istringstream in(text);
    std::string line;
    long long due = 0;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = "Zeile " + std::to_string(number) + ": " + why + ": " + line;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CR LF line ending, which would otherwise become
        // part of the argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string command, rest;
        split(line, command, rest);
        Command c{Command::Keys, 0, {}, 0, 0, number};
        if (command == "wait") {
            int ms = 0;
            if (!to_int(rest, ms) || ms < 0) return fail("wait braucht Millisekunden");
            // A wait makes no command of its own; behind the last command it moves only end_ms.
            due += ms;
            continue;
        }
        due += kCommandSpacingMs;
        c.due_ms = due;
        if (command == "key") {
            c.text = kbd::key_bytes(rest);
            if (c.text.empty()) return fail("unbekannte Taste");
        } else if (command == "text") {
            if (rest.empty()) return fail("text braucht Zeichen");
            c.text = cp437::from_utf8(rest);
        } else if (command == "click") {
            int column, row;
            if (!two_numbers(rest, column, row) || column < 1 || column > 80 || row < 1 || row > 25)
                return fail("click braucht Spalte 1..80 und Zeile 1..25");
            // Cells are 8 units wide and high here, so column 80, row 25 becomes x 632, y 192.
            c = Command{Command::Click, due, {}, 8 * (column - 1), 8 * (row - 1), number};
        } else if (command == "clickxy") {
            int x, y;
            if (!two_numbers(rest, x, y) || x < 0 || x > 639 || y < 0 || y > 349)
                return fail("clickxy braucht x 0..639 und y 0..349");
            c = Command{Command::Click, due, {}, x, y, number};
        } else if (command == "snap") {
            if (!is_name(rest)) return fail("snap braucht einen Dateinamen");
            c.kind = Command::Snap;
            c.text = rest;
        } else if (command == "fault") {
            if (rest.empty()) return fail("fault braucht memory oder runtime");
            c.kind = Command::Fault;
            c.text = rest;
        } else {
            return fail("unbekannter Befehl");
        }
        script.commands.push_back(c);
    }
    script.end_ms = due;
    return true;
}

long long ScriptPlayer::next_due() const {
    return next_ < script_.commands.size() ? script_.commands[next_].due_ms : script_.end_ms;
}

void ScriptPlayer::run(const Command& command, long long now_ms) {
    // Counted before it acts, so that finished() below already includes this command and one whose
    // action does not return is not run twice.
    ++next_;
    // A last command due at 10 with "wait 500" behind it leaves the mark at 510 even when it runs
    // at 12.
    if (finished()) used_up_ms_ = std::max(used_up_ms_, now_ms);
    switch (command.kind) {
        case Command::Keys:
            for (char ch : command.text) kbd::push(static_cast<std::uint8_t>(ch));
            break;
        case Command::Click:
            mouse::host::move_to(command.x, command.y);
            mouse::host::button(0, true);
            mouse::host::button(0, false);
            break;
        case Command::Snap: snap_(command.text); break;
        case Command::Fault: raise_fault(command.text); break;
    }
}

bool ScriptPlayer::run_due(long long now_ms, bool write_snaps, bool hold_after_snap) {
    bool input = false;
    while (!held_ && next_ < script_.commands.size() && script_.commands[next_].due_ms <= now_ms) {
        const Command& command = script_.commands[next_];
        // Keys or clicks delivered just now are input to take: a snap
        // behind them waits until the program has taken them.
        if (command.kind == Command::Snap && (!write_snaps || input)) break;
        run(command, now_ms);
        input = input || command.kind == Command::Keys || command.kind == Command::Click;
        held_ = command.kind == Command::Snap && hold_after_snap;
    }
    return input;
}

bool ScriptPlayer::deliver(long long now_ms, Backend::Asking asking) {
    const bool emptying = asking == Backend::Asking::emptying;
    // Has to come before run_due, which delivers nothing while held_ is set.
    if (!emptying) held_ = false;
    return run_due(now_ms, asking != Backend::Asking::ready, emptying);
}

// held_ is left as it is, so a pause does not release commands behind a snap.
void ScriptPlayer::deliver_in_pause(long long now_ms) { run_due(now_ms, false, false); }

void ScriptPlayer::end() {
    snap_("end");
    pc::exit(3);
}

}  // namespace pc
