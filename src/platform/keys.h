// The keys of the PC keyboard as the BIOS delivers them: an ordinary key is
// one code page 437 character, an extended key (function and cursor keys)
// is 0 followed by its scan code. Ctrl + letter gives the control character.
#pragma once
#include <span>
#include <string_view>

namespace key {

// Ordinary keys.
constexpr unsigned char BACKSPACE = 8;
constexpr unsigned char TAB = 9;
constexpr unsigned char RETURN = 13;
constexpr unsigned char CTRL_U = 21;
constexpr unsigned char CTRL_Z = 26;
constexpr unsigned char ESC = 27;
constexpr unsigned char SPACE = 32;
// A code the program uses for "no key yet"; no key of the keyboard gives it.
constexpr unsigned char NONE = 252;

// Scan codes of the extended keys.
constexpr unsigned char SHIFT_TAB = 15;
constexpr unsigned char F1 = 59;
constexpr unsigned char F2 = 60;
constexpr unsigned char F3 = 61;
constexpr unsigned char F4 = 62;
constexpr unsigned char F5 = 63;
constexpr unsigned char F6 = 64;
constexpr unsigned char F7 = 65;
constexpr unsigned char F8 = 66;
constexpr unsigned char F9 = 67;
constexpr unsigned char F10 = 68;
constexpr unsigned char HOME = 71;
constexpr unsigned char UP = 72;
constexpr unsigned char PGUP = 73;
constexpr unsigned char LEFT = 75;
constexpr unsigned char RIGHT = 77;
constexpr unsigned char END = 79;
constexpr unsigned char DOWN = 80;
constexpr unsigned char PGDN = 81;
constexpr unsigned char INS = 82;
constexpr unsigned char DEL = 83;
constexpr unsigned char SHIFT_F1 = 84;
constexpr unsigned char CTRL_LEFT = 115;
constexpr unsigned char CTRL_RIGHT = 116;

// A key with the name that scripts give it.
struct Named {
    std::string_view name;
    unsigned char code;  // the character, or the scan code of an extended key
    bool extended;
};
std::span<const Named> named_keys();

// The extended key that a held Shift or Ctrl makes of a key given as in
// Named: Shift + F1, Shift + TAB, Ctrl + LEFT, Ctrl + RIGHT; 0 for any other.
unsigned char modified(unsigned char code, bool extended, bool shift, bool ctrl);

// One whole key: the character, or 0 and the scan code.
struct Key {
    unsigned char ch = 0;
    unsigned char scan = 0;
    bool extended() const { return ch == 0; }
    // The character in upper case (a..z only); 0 for an extended key.
    unsigned char letter() const;
};

// The letters a..z in upper case; every other character unchanged.
constexpr unsigned char upcase(unsigned char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

inline unsigned char Key::letter() const { return upcase(ch); }

// True when t is one of the keys in `keys`; 0 (no answer) never is.
constexpr bool one_of(std::string_view keys, unsigned char t) {
    return t != 0 && keys.find(static_cast<char>(t)) != std::string_view::npos;
}

// An extended key that a screen takes as one of its answers, and that answer.
struct Answer {
    unsigned char scan;
    unsigned char answer;
};

// The answer a whole key gives: a letter in upper case, every other character
// as it is. An extended key is never the letter of its scan code: it gives
// what `named` lists for its scan code, else 0 (no answer).
unsigned char answer(const Key& k, std::span<const Answer> named = {});

}  // namespace key
