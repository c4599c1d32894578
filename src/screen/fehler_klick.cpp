/*
 * Sounds the tone and blocks the caller until it has been switched off again.
 */
#include "screen/fehler_klick.h"

#include "platform/console.h"

void FEHLER_KLICK() {
    con::sound(440);
    con::delay(25);
    con::nosound();
}
