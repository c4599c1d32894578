#include "platform/keyboard.h"

#include <deque>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "runtime/cp437.h"

namespace kbd {
namespace {
std::deque<std::uint8_t> g_queue;

}  // namespace

void push(std::uint8_t ch) { g_queue.push_back(ch); }

void push_extended(std::uint8_t scan) {
    g_queue.push_back(0);
    g_queue.push_back(scan);
}

bool empty() { return g_queue.empty(); }

std::uint8_t pop() {
    std::uint8_t ch = g_queue.front();
    g_queue.pop_front();
    return ch;
}

void flush() { g_queue.clear(); }

std::string key_bytes(std::string_view name) {
    for (const key::Named& k : key::named_keys()) {
        if (name != k.name) continue;
        return k.extended ? std::string{'\0', static_cast<char>(k.code)} : std::string(1, static_cast<char>(k.code));
    }
    if (name.size() == 6 && name.substr(0, 5) == "CTRL-" && name[5] >= 'A' && name[5] <= 'Z')
        return std::string(1, static_cast<char>(name[5] - 'A' + 1));
    std::string ch = cp437::from_utf8(name);
    return ch.size() == 1 ? ch : std::string{};
}

}  // namespace kbd

namespace con {

bool keypressed() {
    pc::request_input(kbd::empty());
    return !kbd::empty();
}

unsigned char readkey() {
    pc::request_input(kbd::empty());
    while (kbd::empty()) pc::request_input(true);
    return kbd::pop();
}

key::Key read_key() {
    key::Key k;
    k.ch = readkey();
    if (k.extended()) k.scan = readkey();
    return k;
}

unsigned char read_answer(std::span<const key::Answer> named) { return key::answer(read_key(), named); }

void keyboard_flush() {
    // Emptying the buffer reads the keyboard: a snapshot due now is written
    // first, and keys that fell due before it are emptied away as a user's
    // would be; the keys after it come at the next reading. It leaves the
    // idle rule alone.
    pc::backend().pump(pc::Backend::Asking::emptying);
    kbd::flush();
}

namespace {

// Every code page 437 character belongs to a line except the keys that
// edit or end it (backspace, RETURN, ESC), the codes the echo acts on (BEL,
// LF) and those that end a line or a text file when the line is stored
// (LF, CR, Ctrl-Z).
bool line_character(unsigned char ch) {
    switch (ch) {
        case '\a':
        case key::BACKSPACE:
        case '\n':
        case key::RETURN:
        case key::CTRL_Z:
        case key::ESC: return false;
        default: return true;
    }
}

}  // namespace

std::string readln(int max) {
    std::string line;
    for (;;) {
        const key::Key k = read_key();  // extended keys do not edit the line
        const unsigned char ch = k.ch;
        if (k.extended()) {
        } else if (ch == key::RETURN) {
            writeln();
            return line;
        } else if (ch == key::BACKSPACE) {
            if (!line.empty()) {
                line.pop_back();
                write("\b \b");
            }
        } else if (line_character(ch) && static_cast<int>(line.size()) < max) {
            line.push_back(static_cast<char>(ch));
            write(static_cast<char>(ch));
        }
    }
}

}  // namespace con

namespace key {

unsigned char answer(const Key& k, std::span<const Answer> named) {
    if (!k.extended()) return k.letter();
    for (const Answer& a : named)
        if (a.scan == k.scan) return a.answer;
    return 0;
}

unsigned char modified(unsigned char code, bool extended, bool shift, bool ctrl) {
    if (!extended) return shift && code == TAB ? SHIFT_TAB : 0;
    if (shift && code == F1) return SHIFT_F1;
    if (ctrl && code == LEFT) return CTRL_LEFT;
    if (ctrl && code == RIGHT) return CTRL_RIGHT;
    return 0;
}

std::span<const Named> named_keys() {
    static constexpr Named kNamed[] = {
        {"RETURN", RETURN, false},
        {"ESC", ESC, false},
        {"BACKSPACE", BACKSPACE, false},
        {"TAB", TAB, false},
        {"SPACE", SPACE, false},
        {"SHIFT-TAB", SHIFT_TAB, true},
        {"F1", F1, true},
        {"F2", F2, true},
        {"F3", F3, true},
        {"F4", F4, true},
        {"F5", F5, true},
        {"F6", F6, true},
        {"F7", F7, true},
        {"F8", F8, true},
        {"F9", F9, true},
        {"F10", F10, true},
        {"SHIFT-F1", SHIFT_F1, true},
        {"HOME", HOME, true},
        {"UP", UP, true},
        {"PGUP", PGUP, true},
        {"LEFT", LEFT, true},
        {"RIGHT", RIGHT, true},
        {"END", END, true},
        {"DOWN", DOWN, true},
        {"PGDN", PGDN, true},
        {"INS", INS, true},
        {"DEL", DEL, true},
        {"CTRL-LEFT", CTRL_LEFT, true},
        {"CTRL-RIGHT", CTRL_RIGHT, true},
    };
    return kNamed;
}

}  // namespace key
