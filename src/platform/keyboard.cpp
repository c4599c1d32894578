#include "platform/keyboard.h"

#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace kbd {
namespace {
std::deque<std::uint8_t> g_queue;

// Script names of the keys that are not a single character.
constexpr std::pair<std::string_view, std::uint8_t> kExtended[] = {
    {"F1", 59},   {"F2", 60},   {"F3", 61},  {"F4", 62},    {"F5", 63},   {"F6", 64},
    {"F7", 65},   {"F8", 66},   {"F9", 67},  {"F10", 68},   {"HOME", 71}, {"UP", 72},
    {"PGUP", 73}, {"LEFT", 75}, {"RIGHT", 77}, {"END", 79}, {"DOWN", 80}, {"PGDN", 81},
    {"INS", 82},  {"DEL", 83},
};
constexpr std::pair<std::string_view, std::uint8_t> kPlain[] = {
    {"RETURN", 13}, {"ESC", 27}, {"BACKSPACE", 8}, {"TAB", 9}, {"SPACE", 32},
};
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
    for (auto [key, scan] : kExtended)
        if (name == key) return std::string{'\0', static_cast<char>(scan)};
    for (auto [key, ch] : kPlain)
        if (name == key) return std::string(1, static_cast<char>(ch));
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

void keyboard_flush() { kbd::flush(); }

std::string readln(int max) {
    std::string line;
    for (;;) {
        unsigned char ch = readkey();
        if (ch == 0) {
            readkey();  // extended keys do not edit the line
        } else if (ch == 13) {
            writeln();
            return line;
        } else if (ch == 8) {
            if (!line.empty()) {
                line.pop_back();
                write("\b \b");
            }
        } else if (ch >= 32 && static_cast<int>(line.size()) < max) {
            line.push_back(static_cast<char>(ch));
            write(static_cast<char>(ch));
        }
    }
}

}  // namespace con
