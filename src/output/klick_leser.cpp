/*
 * Turns a key press or a left mouse release into one key letter, so that callers treat both alike.
 * The two ANTWORT functions test ZUSTAND.MAUS_DA and either read a key directly or run the
 * matching reader. A reader waits in klick_abwarten and, after a click, looks the position up in
 * the context's regions. Text screens keep the position in ZUSTAND.MAUS_X and MAUS_Y, graphics
 * screens in CURSOR_X and CURSOR_Y.
 */
#include "output/klick_leser.h"

#include "input/maus.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/real.h"
#include "state/zustand.h"

std::int16_t CURSOR_X = 0;
std::int16_t CURSOR_Y = 0;

namespace {

int mitte(int max_x) { return round_even(max_x / 2.0L); }
int jupiter_linie(int max_x) { return round_even((max_x - 342) / 2.0L) + 342; }

int bezugswert(Bezug b, int max_x) {
    switch (b) {
        case Bezug::mitte: return mitte(max_x);
        case Bezug::jupiter: return jupiter_linie(max_x);
        case Bezug::rechts: return max_x;
        case Bezug::links: break;
    }
    return 0;
}

// Waits for a left click or a waiting key; a click's position goes to x, y.
// Every reading stores the reported position.
bool klick_abwarten(std::int16_t& x, std::int16_t& y) {
    // The mouse is asked first, so a click wins over a key that is waiting too. On false the key
    // is still unread and the caller must fetch it.
    for (;;) {
        if (MAUS_VORHANDEN) {
            MausFreigabe f = MAUS_LOSGELASSEN(0);
            x = static_cast<std::int16_t>(f.x);
            y = static_cast<std::int16_t>(f.y);
            if (IST_KLICK(f)) return true;
        }
        if (con::keypressed()) return false;
    }
}

}  // namespace

unsigned char TEXT_KLICK_TASTE(const TextKontext& kontext, int spalte, int zeile) {
    for (const TextFeld& f : kontext.felder) {
        // Here the first matching region wins, unlike in GRAFIK_KLICK_TASTE.
        if (zeile < f.zeile_von || zeile > f.zeile_bis || spalte < f.spalte_von || spalte > f.spalte_bis) continue;
        return f.taste == ZIFFER_DER_ZEILE ? static_cast<unsigned char>('0' + zeile - 8) : f.taste;
    }
    return 0;
}

unsigned char GRAFIK_KLICK_TASTE(const GrafikKontext& kontext, int x, int y, int max_x) {
    unsigned char taste = 0;
    for (const GrafikFeld& f : kontext.felder) {
        // All comparisons are strict: with max_x 639, the bounds -46 and -2 from Bezug::rechts
        // take x 594 to 636.
        if (y <= f.y_ueber || y >= f.y_unter) continue;
        if (x > bezugswert(f.bezug_von, max_x) + f.x_ueber && x < bezugswert(f.bezug_bis, max_x) + f.x_unter)
            taste = f.taste;
    }
    return taste;
}

void TEXT_KLICK_LESER(const TextKontext& kontext) {
    Zustand& z = ZUSTAND;
    z.BILDSCHIRM_KONTEXT = kontext.name;
    MAUS_SETZEN(z.MAUS_X, z.MAUS_Y);
    MAUS_ZEIGEN();
    if (MAUS_VORHANDEN) {
        // This reading is not tested with IST_KLICK: it sets the starting position but cannot
        // answer the dialog.
        MausFreigabe f = MAUS_LOSGELASSEN(0);
        z.MAUS_X = static_cast<std::int16_t>(f.x);
        z.MAUS_Y = static_cast<std::int16_t>(f.y);
    }
    bool klick = false;
    unsigned char taste = key::NONE;
    // A key read as key::NONE keeps the wait going, while a click ends it even beside every
    // region.
    while (!klick && taste == key::NONE) {
        klick = klick_abwarten(z.MAUS_X, z.MAUS_Y);
        if (!klick) taste = con::read_answer();
    }
    unsigned char& ergebnis = kontext.menue ? z.MENUE_TASTE : z.TASTE;
    if (kontext.menue) ergebnis = ' ';
    if (klick) {
        // Cells count from 1 and measure 8 pixels both ways: MAUS_Y 64 gives row 9, which a
        // ZIFFER_DER_ZEILE region answers with '1'.
        const int spalte = round_even(z.MAUS_X / 8.0L + 1);
        const int zeile = round_even(z.MAUS_Y / 8.0L + 1);
        if (unsigned char k = TEXT_KLICK_TASTE(kontext, spalte, zeile)) ergebnis = k;
    } else {
        ergebnis = taste;
    }
    MAUS_SETZEN(kMausGrundX, kMausGrundY);
}

void GRAFIK_KLICK_LESER(const GrafikKontext& kontext) {
    Zustand& z = ZUSTAND;
    z.BILDSCHIRM_KONTEXT = kontext.name;
    const int max_x = gr::getmaxx();
    MAUS_ZEIGEN();
    if (const ZeigerStart* s = kontext.start) MAUS_SETZEN(bezugswert(s->bezug, max_x) + s->x, s->y);
    z.TASTE = ' ';
    con::keyboard_flush();
    const std::string_view ende = kontext.endtasten;
    do {
        MAUS_ZEIGEN();
        // Cleared in each round, so a click beside every region leaves a blank and not the letter
        // of an earlier round.
        z.TASTE = ' ';
        if (klick_abwarten(CURSOR_X, CURSOR_Y)) {
            if (unsigned char k = GRAFIK_KLICK_TASTE(kontext, CURSOR_X, CURSOR_Y, max_x)) z.TASTE = k;
        } else {
            z.TASTE = con::read_answer(kontext.sondertasten);
            if (kontext.jede_taste) break;
        }
    } while (z.TASTE != key::ESC && !key::one_of(ende, z.TASTE));
    MAUS_VERSTECKEN();
}

unsigned char TEXT_ANTWORT(const TextKontext& kontext) {
    Zustand& z = ZUSTAND;
    // Without a mouse the answer is only returned; TASTE and MENUE_TASTE keep their old values.
    if (!z.MAUS_DA) return con::read_answer();
    unsigned char& ergebnis = kontext.menue ? z.MENUE_TASTE : z.TASTE;
    // What TASTE held before is never an answer.
    ergebnis = 0;
    TEXT_KLICK_LESER(kontext);
    return ergebnis;
}

unsigned char GRAFIK_ANTWORT(const GrafikKontext& kontext) {
    Zustand& z = ZUSTAND;
    if (!z.MAUS_DA) return con::read_answer(kontext.sondertasten);
    GRAFIK_KLICK_LESER(kontext);
    return z.TASTE;
}

void MAUS_NACH_START_PRUEFEN() {
    if (!MAUS_VORHANDEN) return;
    bool vorhanden = false;
    std::int16_t tasten = 0;
    MAUS_PRUEFEN(false, vorhanden, tasten);
}
