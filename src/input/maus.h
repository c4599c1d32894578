// The program's mouse interface: thin wrappers of the mouse driver services,
// the driver's start-up and exit handling, the graphics cursor shapes, and
// the wait that lets a left click stand for RETURN on the text screens.
// Positions are driver pixels; on the text screen 8 per cell.
#pragma once
#include <array>
#include <cstdint>

// Presence and number of buttons found by MAUS_START.
extern bool MAUS_VORHANDEN;
extern std::int16_t MAUS_TASTEN;
// When true, detection and exit handling switch the BIOS video mode byte
// between the monochrome text mode (7) and 6 for Hercules graphics.
extern bool HERCULES_ANPASSUNG;

// A graphics cursor: 16 words screen (AND) mask, 16 words cursor (XOR)
// mask, rows 0..15 with bit 15 the leftmost pixel; then the hot spot.
struct MausForm {
    std::uint16_t masken[32];
    std::int16_t hot_x, hot_y;
};
// 1 arrow, 2 small white arrow, 3 arrow up, 4 arrow left, 5 check mark,
// 6 pointing hand, 7 diagonal cross, 8 cross-hair, 9 hourglass (index 0..8).
extern const std::array<MausForm, 9> MAUS_FORMEN;

// Release data of one button since the previous call.
struct MausFreigabe {
    int status;  // buttons held now
    int anzahl;  // releases since the last call
    int x, y;    // where the last release happened
};

// Driver reset with the Hercules adjustment given; reports presence and buttons.
void MAUS_PRUEFEN(bool hercules_anpassung, bool& vorhanden, std::int16_t& tasten);
// Detection at program start; installs MAUS_ENDE in the exit chain when a mouse answers.
void MAUS_START();
// Exit handler: video mode byte back for Hercules, driver reset.
void MAUS_ENDE();
void MAUS_ZEIGEN();
void MAUS_VERSTECKEN();
void MAUS_SETZEN(int x, int y);
MausFreigabe MAUS_LOSGELASSEN(int taste);  // 0 = left button
// Confine the cursor; the limits may come in either order.
void MAUS_X_BEREICH(int grenze1, int grenze2);
void MAUS_Y_BEREICH(int grenze1, int grenze2);
// Selects shape 1..9 of MAUS_FORMEN; any other number the arrow.
void MAUS_FORM(int nummer);
// Text screens: waits for a left click (TASTE := 13) or a key, which stays
// in the buffer (TASTE := 252). Shows a hint on row 20 meanwhile.
void TASTE_ODER_KLICK();

// One left click since the previous reading: exactly one release.
inline bool IST_KLICK(const MausFreigabe& f) { return f.anzahl == 1; }
