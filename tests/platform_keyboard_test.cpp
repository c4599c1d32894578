// The keyboard buffer and the key table: script names give the bytes the
// BIOS delivers, and a key is read whole or byte by byte.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "support/machine.h"

namespace {

using Keyboard = zvtest::MachineTest;

TEST_F(Keyboard, ScriptNamesGiveTheBiosBytes) {
    struct Fall {
        const char* name;
        std::string bytes;
    };
    const Fall faelle[] = {
        {"RETURN", "\r"},
        {"ESC", "\x1b"},
        {"BACKSPACE", "\b"},
        {"SPACE", " "},
        {"F1", std::string{'\0', 59}},
        {"F3", std::string{'\0', 61}},
        {"SHIFT-F1", std::string{'\0', 84}},
        {"SHIFT-TAB", std::string{'\0', 15}},
        {"PGUP", std::string{'\0', 73}},
        {"PGDN", std::string{'\0', 81}},
        {"DEL", std::string{'\0', 83}},
        {"CTRL-LEFT", std::string{'\0', 115}},
        {"CTRL-RIGHT", std::string{'\0', 116}},
        {"CTRL-U", "\x15"},
        {"CTRL-Z", "\x1a"},
        {"a", "a"},
        {"ä", "\x84"},
        {"§", "\x15"},
        {"F11", ""},
        {"ctrl-a", ""},
        {"ab", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(kbd::key_bytes(f.name), f.bytes) << f.name;
}

TEST_F(Keyboard, EveryNamedKeyHasItsOwnName) {
    std::set<std::string_view> names;
    for (const key::Named& k : key::named_keys()) EXPECT_TRUE(names.insert(k.name).second) << k.name;
}

TEST_F(Keyboard, AKeyIsReadWholeOrByteByByte) {
    kbd::push_extended(key::PGDN);
    kbd::push('q');
    kbd::push_extended(key::LEFT);
    const key::Key pgdn = con::read_key();
    EXPECT_TRUE(pgdn.extended());
    EXPECT_EQ(pgdn.scan, key::PGDN);
    EXPECT_EQ(pgdn.letter(), 0);
    const key::Key q = con::read_key();
    EXPECT_FALSE(q.extended());
    EXPECT_EQ(q.letter(), 'Q');
    // Byte by byte, an extended key's scan code comes as a key of its own.
    EXPECT_EQ(con::readkey(), 0);
    EXPECT_EQ(con::readkey(), key::LEFT);
    EXPECT_FALSE(con::keypressed());
}

// Shift and Ctrl make four extended keys of their own; a plain character
// with the code of a scan code (';' is 59, F1's) is no function key.
TEST(KeyModified, ShiftAndCtrlMakeTheirFourKeys) {
    struct Fall {
        unsigned char code;
        bool extended, shift, ctrl;
        unsigned char scan;
    };
    const Fall faelle[] = {
        {key::F1, true, true, false, key::SHIFT_F1},
        {key::TAB, false, true, false, key::SHIFT_TAB},
        {key::LEFT, true, false, true, key::CTRL_LEFT},
        {key::RIGHT, true, true, true, key::CTRL_RIGHT},
        {key::F1, true, false, true, 0},
        {key::F2, true, true, false, 0},
        {key::LEFT, true, true, false, 0},
        {key::TAB, false, false, true, 0},
        {key::TAB, true, true, false, 0},  // scan code 9 is no Tab
        {';', false, true, false, 0},
        {key::LEFT, false, false, true, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(key::modified(f.code, f.extended, f.shift, f.ctrl), f.scan)
            << int{f.code} << (f.extended ? " extended" : "") << (f.shift ? " shift" : "") << (f.ctrl ? " ctrl" : "");
}

TEST(KeyUpcase, OnlyLettersAToZ) {
    EXPECT_EQ(key::upcase('j'), 'J');
    EXPECT_EQ(key::upcase('N'), 'N');
    EXPECT_EQ(key::upcase('1'), '1');
    EXPECT_EQ(key::upcase(0x84), 0x84);  // ä stays
    EXPECT_EQ(key::upcase(0), 0);
}

}  // namespace
