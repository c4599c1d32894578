/*
 * Gets one answer letter, directly from the keyboard without a mouse, otherwise through
 * ZUSTAND.TASTE, which the click reader fills.
 */
#include "sky/himmel_antwort.h"

#include "platform/console.h"
#include "platform/keys.h"
#include "shell/zustand.h"

unsigned char buchstaben_antwort(const TextKontext& kontext) {
    Zustand& z = ZUSTAND;
    if (!z.MAUS_DA) return con::read_key().letter();
    z.TASTE = key::NONE;
    TEXT_KLICK_LESER(kontext);
    // A 0 with input still waiting is the first half of an extended key, so its scan code is
    // swallowed here.
    if (z.TASTE == 0 && con::keypressed()) con::readkey();
    return z.TASTE;
}
