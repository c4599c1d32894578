// One letter answer of the sky charts' text dialogs.
#pragma once

#include "output/klick_leser.h"

// A click in the context when the mouse is used, else a key, in upper case.
// An extended key is taken whole and answers nothing (0): its scan code
// must not arrive as a letter of its own (cursor down would answer "P").
// A click beside every answer also gives 0.
unsigned char buchstaben_antwort(const TextKontext& kontext);
