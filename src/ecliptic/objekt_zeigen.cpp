#include "ecliptic/objekt_zeigen.h"

#include "input/fehler_klick.h"
#include "output/klick_leser.h"
#include "platform/console.h"
#include "shell/bildschirm.h"
#include "shell/zustand.h"

// These columns must follow the prompt: written from column 10, it puts J in column 24 and N in
// column 28.
constexpr TextFeld kZeigeFelder[] = {{23, 23, 21, 25, 'J'}, {23, 23, 27, 30, 'N'}};
const TextKontext ZEIGE_KLICKS{"Zeige", kZeigeFelder};

namespace {

// One answer: a click on "J" or "N" through the click reader, or a key in
// upper case; an extended key is read whole and answers nothing.
unsigned char antwort() {
    if (ZUSTAND.MAUS_DA) {
        // The blank keeps an answer left from an earlier question from being returned.
        ZUSTAND.TASTE = ' ';
        TEXT_KLICK_LESER(ZEIGE_KLICKS);
        // A zero announces an extended key; its second byte is fetched here so that it is not
        // taken for the next answer.
        if (ZUSTAND.TASTE == 0 && con::keypressed()) con::readkey();
        return ZUSTAND.TASTE;
    }
    return con::read_key().letter();
}

}  // namespace

void OBJEKT_ZEIGEN() {
    con::gotoxy(10, 23);
    con::write("Zeigen ...?   ");
    con::textcolor(140);
    con::write("J / N");
    con::textcolor(ZUSTAND.TEXTFARBE);

    unsigned char taste;
    for (;;) {
        taste = antwort();
        if (taste == 27) taste = 'N';
        if (taste == 'J' || taste == 'N') break;
        FEHLER_KLICK();
    }
    // The ecliptic chart that marks the object is not part of the program
    // yet; J returns like N.
    ZUSTAND.OBJEKT_NR = 99;
}
