// The input loop of the two sky charts (planetarium and ecliptic chart).
// It waits for a key, a left click or, without a mouse, RETURN on the
// keyboard cross; turns every key into the screen position of the button
// that stands for it and every position into a command letter in
// ZUSTAND.TASTE, so that keys and clicks give the same result; and names
// the catalogue star under the pointer when the click hit no button.
// The ecliptic chart's animation ("A") and print ("P") run inside it.
//
// PLANETARIUM_AKTIV chooses the chart: set, the planetarium with the key
// map of PLANETARIUM_WAHL ('K' cartesian, 'P' polar) and its buttons while
// INFO_FELD is on; otherwise the ecliptic chart.
#pragma once
#include <cstdint>

// The caller is to act on ZUSTAND.TASTE and redraw.
extern bool NEU_ZEICHNEN;

// The box where the date and the found star's name are shown, in pixels.
// Both charts set it for their current picture.
struct DatumsKasten {
    std::int16_t links = 201, rechts = 325, oben = 201, unten = 213;
};
extern DatumsKasten DATUMS_KASTEN;

// What command "A" runs before the chart is redrawn: the ecliptic chart's
// animation. The input loop lies in a layer below the charts, so the
// ecliptic view hands it its EKLIPTIK_ANIMATION before its loop; while it
// is empty (the planetarium) "A" only redraws.
extern void (*befehl_a_animation)();

// Waits for one command; returns with TASTE, NEU_ZEICHNEN, CURSOR_X and
// CURSOR_Y set. The picture must be on the active page, text centred.
void GRAFIK_EINGABE();

// The keyboard cross: saves the 18 x 14 block under it, draws it (or),
// and keeps it inside the screen by wrapping at the edges.
void CURSOR_RETTEN();
void CURSOR_ZEIGEN();
void CURSOR_UMBRUCH();
