/*
 * Wraps the mouse driver for the rest of the program. MAUS_START detects the mouse, keeps the
 * result in the shared variables and, only when one is present, selects the arrow and registers
 * MAUS_ENDE for the program's exit. TASTE_ODER_KLICK polls the release counter of the left button
 * until a click or a key arrives.
 */
#include "input/maus.h"

#include <utility>

#include "input/eingabe.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

bool MAUS_VORHANDEN = false;
std::int16_t MAUS_TASTEN = 0;
bool HERCULES_ANPASSUNG = false;

namespace {

// BIOS video modes of the monochrome adapter (with and without the
// "keep memory" bit).
bool monochrom_modus() {
    int modus = con::get_video_mode();
    return modus == 7 || modus == 0x87;
}

}  // namespace

void MAUS_PRUEFEN(bool hercules_anpassung, bool& vorhanden, std::int16_t& tasten) {
    // The driver treats Hercules graphics like a 640 x 200 screen when it
    // sees mode 6 in the BIOS data area.
    if (hercules_anpassung && monochrom_modus()) pc::display().bios_video_mode = 6;
    // The reset follows the change of the mode byte, so the driver starts with the adjusted value.
    mouse::Status s = mouse::reset();
    vorhanden = s.present;
    tasten = static_cast<std::int16_t>(s.buttons);
}

void MAUS_START() {
    MAUS_PRUEFEN(HERCULES_ANPASSUNG, MAUS_VORHANDEN, MAUS_TASTEN);
    if (!MAUS_VORHANDEN) return;
    MAUS_FORM(1);
    pc::add_exit_handler(MAUS_ENDE);
}

void MAUS_ENDE() {
    if (HERCULES_ANPASSUNG && monochrom_modus()) pc::display().bios_video_mode = 7;
    mouse::reset();
}

void MAUS_ZEIGEN() { mouse::show(); }
void MAUS_VERSTECKEN() { mouse::hide(); }
void MAUS_SETZEN(int x, int y) { mouse::set_position(x, y); }

MausFreigabe MAUS_LOSGELASSEN(int taste) {
    mouse::Release r = mouse::release_data(taste);
    return {r.status, r.count, r.x, r.y};
}

namespace {

// The driver compares the limits as unsigned 16-bit numbers.
void ordnen(int& a, int& b) {
    // A negative limit counts as large: -1 is 65535, so the pair (-1, 10) becomes (10, -1).
    if (static_cast<std::uint16_t>(a) > static_cast<std::uint16_t>(b)) std::swap(a, b);
}

}  // namespace

void MAUS_X_BEREICH(int grenze1, int grenze2) {
    ordnen(grenze1, grenze2);
    mouse::x_range(grenze1, grenze2);
}

void MAUS_Y_BEREICH(int grenze1, int grenze2) {
    ordnen(grenze1, grenze2);
    mouse::y_range(grenze1, grenze2);
}

void MAUS_FORM(int nummer) {
    // Keeps the index below within 0..8 of the table.
    if (nummer < 1 || nummer > 9) nummer = 1;
    const MausForm& f = MAUS_FORMEN[static_cast<std::size_t>(nummer - 1)];
    mouse::graphics_cursor(f.hot_x, f.hot_y, f.masken);
}

void TASTE_ODER_KLICK() {
    con::textcolor(7);
    TEXT_AN(2, 20, "  Linke Maus-Taste = <RETURN>");
    ZUSTAND.TASTE = 252;
    // This reading is dropped: it empties the release counter, so a click made before the hint
    // appeared does not answer.
    MAUS_LOSGELASSEN(0);
    bool klick = false;
    while (!klick && !con::keypressed()) klick = IST_KLICK(MAUS_LOSGELASSEN(0));
    // Without a click TASTE keeps 252, which tells the caller that a key is waiting to be read.
    if (klick) ZUSTAND.TASTE = 13;
    TEXT_AN(2, 20, UNISTR(34, ' '));
}
