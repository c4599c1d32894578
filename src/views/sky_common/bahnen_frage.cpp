/*
 * Builds the box from top to bottom, calling SCHATTEN after each framed row, then writes the
 * question and the answer field over the blank interior.
 */
#include "views/sky_common/bahnen_frage.h"

#include <string>

#include "input/eingabe.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

void PLANETEN_FRAGE() {
    constexpr int kInnen = 35;  // characters inside the frame
    const std::string doppelt(kInnen, "═"_cp[0]);
    con::textbackground(3);
    con::textcolor(13);
    TEXT_AN(23, 11, std::string("╔"_cp) + doppelt + std::string("╗"_cp));
    SCHATTEN(13);
    for (int zeile = 12; zeile <= 16; ++zeile) {
        TEXT_AN(23, zeile, std::string("║"_cp) + std::string(kInnen, ' ') + std::string("║"_cp));
        SCHATTEN(13);
    }
    TEXT_AN(23, 17, std::string("╚"_cp) + doppelt + std::string("╝"_cp));
    SCHATTEN(13);
    con::textcolor(0);
    // The lower shadow is a row of black blocks set off to the right: the box covers columns 23 to
    // 59, the blocks 28 to 63.
    TEXT_AN(28, 18, std::string(36, "█"_cp[0]));
    TEXT_AN(26, 13, "Innere Planeten oder bis URANUS ?");
    con::textcolor(15);
    TEXT_AN(38, 15, "I / U   ");
    con::textcolor(12 + con::BLINK);
    con::write("[   ]");
    ZUSTAND.TEXTFARBE = 15;
    con::textcolor(15);
}
