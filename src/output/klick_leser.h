// The click readers of the dialogs: the caller names its screen in
// ZUSTAND.BILDSCHIRM_KONTEXT, and a click on an answer shown there becomes
// the key letter that answers it from the keyboard.
#pragma once
#include <cstdint>
#include <string_view>

// The pointer position on the graphics screens: where the last release
// happened (screen pixels).
extern std::int16_t CURSOR_X;
extern std::int16_t CURSOR_Y;

// Text screens: waits for one key or one click. The result goes to
// ZUSTAND.MENUE_TASTE for "Haupt" (a blank for a click beside every line),
// else to ZUSTAND.TASTE (unchanged for a click beside every answer).
void TEXT_KLICK_LESER();
// Graphics screens: waits until a key or click gives one of the context's
// ending keys or ESC; the result is in ZUSTAND.TASTE.
void GRAFIK_KLICK_LESER();
// The driver reset after the star-file check, when a mouse was found.
void MAUS_NACH_START_PRUEFEN();

// The key of a click on text cell (spalte, zeile), or 0 outside every region.
unsigned char TEXT_KLICK_TASTE(std::string_view kontext, int spalte, int zeile);
// The key of a click at pixel (x, y) on a screen of max_x + 1 pixels
// width, or 0 outside every region.
unsigned char GRAFIK_KLICK_TASTE(std::string_view kontext, int x, int y, int max_x);
