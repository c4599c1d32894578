/*
 * The numeric input box of setup, run by one shared editing loop for real and integer values. The
 * caller sets the default text and the frame in the globals and puts the cursor at the first
 * column of the field. The loop edits the shared buffer key by key, hands it to the conversion on
 * RETURN and leaves the number in a global result.
 */
#include "platform/console.h"
#include "runtime/number_text.h"
#include "setup/setup.h"

namespace setup_prog {

std::string UEBERGABE_ZAHL_STRING;
std::string EINGABE_KASTEN;
std::string EINGABE_ZAHL;
real REAL_ZAHL = 0;
std::int16_t INTEGER_ZAHL = 0;
int ERROR = 0;

namespace {

constexpr std::size_t kPuffer = 11;

bool erlaubt(unsigned char taste, bool mit_punkt) {
    return taste == '-' || (taste >= '0' && taste <= '9') || (mit_punkt && taste == '.');
}

// Edits EINGABE_ZAHL in the box at the cursor until RETURN and converts it
// with konvertieren (which returns the conversion's error position); starts
// again from the default text when that fails.
template <typename Konvertieren>
void zahl_eingeben(bool mit_punkt, Konvertieren konvertieren) {
    const int x = con::wherex(), y = con::wherey();
    // The real frame of 14 characters gives a field of 7, the integer frame of 9 a field of 2.
    const int breite = static_cast<int>(EINGABE_KASTEN.size()) - 7;
    auto zeigen = [&] {
        con::gotoxy(x, y);
        // The padding wipes what a longer text left in the field; once the text is wider, UNISTR
        // returns nothing.
        con::write(EINGABE_ZAHL + UNISTR(breite - static_cast<int>(EINGABE_ZAHL.size()), ' '));
    };
    do {
        con::textcolor(12 + con::BLINK);
        con::gotoxy(x - 3, y);
        con::write(EINGABE_KASTEN);
        con::textcolor(12);
        EINGABE_ZAHL = UEBERGABE_ZAHL_STRING.substr(0, kPuffer);
        bool erste = true;
        unsigned char taste = 0;
        do {
            zeigen();
            taste = TASTE_LESEN();
            // The default stays only if RETURN comes first; any other first key, even a rejected
            // one, discards it.
            if (erste && taste != key::RETURN) EINGABE_ZAHL.clear();
            erste = false;
            // At 11 characters further input is ignored without a tone; BACKSPACE is handled
            // outside this test and still works.
            if (EINGABE_ZAHL.size() < kPuffer) {
                if (mit_punkt && taste == ',') taste = '.';
                if (erlaubt(taste, mit_punkt))
                    EINGABE_ZAHL.push_back(static_cast<char>(taste));
                else if (taste != key::RETURN)
                    FEHLER_KLICK();
            }
            if (taste == key::BACKSPACE && !EINGABE_ZAHL.empty()) EINGABE_ZAHL.pop_back();
        } while (taste != key::RETURN);
        zeigen();
        // A non-zero error position repeats the outer loop, which restores the default text.
        ERROR = konvertieren(EINGABE_ZAHL);
    } while (ERROR != 0);
    // Redraws the accepted value in steady white in place of the blinking frame.
    con::textcolor(15);
    con::gotoxy(x - 3, y);
    con::write(EINGABE_KASTEN);
    con::gotoxy(x, y);
    con::write(EINGABE_ZAHL);
}

}  // namespace

unsigned char TASTE_LESEN() { return con::read_answer(); }

std::string UNISTR(int n, char c) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n > 90 ? 90 : n), c);
}

void FEHLER_KLICK() {
    con::sound(440);
    con::delay(15);
    con::nosound();
}

void TEST_AUF_REAL() {
    zahl_eingeben(true, [](const std::string& text) {
        const int fehler = val_real(text, REAL_ZAHL);
        if (fehler == 0 && REAL_ZAHL == 0) REAL_ZAHL = 0.000001L;
        return fehler;
    });
}

void TEST_AUF_INTEGER() {
    zahl_eingeben(false, [](const std::string& text) { return val_int(text, INTEGER_ZAHL); });
}

}  // namespace setup_prog
