// The readers of answers. Every screen that takes clicks keeps its regions
// beside its own code as a typed context; a reader waits for a key or a
// click and turns a click on an answer into the key letter that answers it
// from the keyboard. The reader stores the context's name in
// ZUSTAND.BILDSCHIRM_KONTEXT. Keys are read whole (con::read_answer): an
// extended key is never the letter of its scan code, and it answers only
// where the screen's context names it.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/keys.h"

// The pointer position on the graphics screens: where the last release
// happened (screen pixels).
extern std::int16_t CURSOR_X;
extern std::int16_t CURSOR_Y;

// A region of a text screen, columns and rows inclusive.
struct TextFeld {
    int zeile_von, zeile_bis, spalte_von, spalte_bis;
    unsigned char taste;  // or ZIFFER_DER_ZEILE
};
// The key of a region that spans rows 9 to 17: the digit row - 8.
constexpr unsigned char ZIFFER_DER_ZEILE = 1;

struct TextKontext {
    std::string_view name;  // at most 7 characters, compared exactly
    std::span<const TextFeld> felder;
    // The result goes to ZUSTAND.MENUE_TASTE, a blank for a click beside
    // every region (the main menu); otherwise to ZUSTAND.TASTE, unchanged
    // for such a click.
    bool menue = false;
};

// The x bounds of a graphics region are offsets from a reference: the left
// edge, the screen middle m = round(maxX / 2), the Jupiter screen's
// dividing line j = round((maxX - 342) / 2) + 342, or maxX.
enum class Bezug { links, mitte, jupiter, rechts };

// A region of a graphics screen, all bounds exclusive.
struct GrafikFeld {
    int y_ueber, y_unter;
    Bezug bezug_von;
    int x_ueber;
    Bezug bezug_bis;
    int x_unter;
    unsigned char taste;
};

// Where the reader puts the pointer before it waits.
struct ZeigerStart {
    Bezug bezug;
    int x, y;
};

struct GrafikKontext {
    std::string_view name;
    std::span<const GrafikFeld> felder;
    std::string_view endtasten;          // the keys besides ESC that end the wait
    const ZeigerStart* start = nullptr;  // none: the pointer stays where it is
    // The extended keys the screen takes, and the keys they give there.
    std::span<const key::Answer> sondertasten = {};
    // Every key ends the wait; a click only on a region with an ending key.
    bool jede_taste = false;
};

// Text screens: waits for one key or one click.
void TEXT_KLICK_LESER(const TextKontext& kontext);
// Graphics screens: waits until a key or click gives one of the context's
// ending keys or ESC; the result is in ZUSTAND.TASTE.
void GRAFIK_KLICK_LESER(const GrafikKontext& kontext);

// One answer of a text dialog: with ZUSTAND.MAUS_DA a key or a click through
// TEXT_KLICK_LESER, else a key. 0 is no answer: an extended key, or a click
// beside every answer (the main menu's blank for such a click stays).
unsigned char TEXT_ANTWORT(const TextKontext& kontext);
// One answer of a graphics screen: with ZUSTAND.MAUS_DA the result of
// GRAFIK_KLICK_LESER, else one key, an extended one as the context names it.
unsigned char GRAFIK_ANTWORT(const GrafikKontext& kontext);
// The driver reset after the star-file check, when a mouse was found.
void MAUS_NACH_START_PRUEFEN();

// The key of a click on text cell (spalte, zeile), or 0 outside every region.
unsigned char TEXT_KLICK_TASTE(const TextKontext& kontext, int spalte, int zeile);
// The key of a click at pixel (x, y) on a screen of max_x + 1 pixels
// width, or 0 outside every region. A later region wins where two overlap.
unsigned char GRAFIK_KLICK_TASTE(const GrafikKontext& kontext, int x, int y, int max_x);
