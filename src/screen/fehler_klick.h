#pragma once

// The short error beep of every dialog: 440 Hz for 25 ms.
void FEHLER_KLICK();
