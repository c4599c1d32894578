/*
 * Makes sure the star catalogue is available and loads it, with a screen for each way this can
 * fail. The check runs in text mode and lets the user supply the file and try again. The loading
 * runs later, in graphics mode, and its failures are final: the screens switch to text mode, show
 * the cause and end the program.
 */
#include "shell/sterndatei.h"

#include "catalog/sterne.h"
#include "files/datei_suche.h"
#include "files/zeilen.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_handler.h"

namespace {

// A missing catalogue is an error stop, even when the user asks for it.
constexpr int kFehlerStatus = 1;

bool sterndatei_lesbar() {
    const std::string pfad = konfig::datei_finden("sterne.dat");
    // The path test comes first, so no attempt is made to open an empty name.
    return !pfad.empty() && konfig::lesbar(pfad);
}

// Uses whatever background the caller has set, and leaves the text colour at 15.
void meldung() {
    con::textcolor(14);
    TEXT_AN(10, 6, "Die Datei Sterne.dat wurde nicht gefunden."_cp);
    TEXT_AN(5, 8, "Wenn Sie den ZENITHOVAR von einem Disketten-Laufwerk gestartet"_cp);
    TEXT_AN(5, 9, "haben, legen Sie jetzt bitte die Daten-Diskette in dieses Lauf-"_cp);
    TEXT_AN(5, 10, "werk und drücken danach <RETURN> !"_cp);
    TEXT_AN(5, 12, "Wenn Sie mit einer Festplatte arbeiten, sorgen Sie bitte dafür,"_cp);
    TEXT_AN(5, 13, "daß sich die Dateien ZV.EXE und STERNE.DAT zusammen im aktuellen"_cp);
    TEXT_AN(5, 14, "Verzeichnis befinden. In diesem Fall beenden Sie das Programm"_cp);
    TEXT_AN(5, 15, "jetzt, kopieren die beiden Dateien in ein Unterverzeichnis Ihrer"_cp);
    TEXT_AN(5, 16, "Festplatte und starten dann den ZENITHOVAR neu !"_cp);
    con::textcolor(15);
    TEXT_AN(5, 22, "Weiter = <RETURN>                         Beenden = \"Q\""_cp);
}

[[noreturn]] void datei_fehlt() {
    TEXT_MODUS();
    con::clrscr();
    MELDUNG_ZEIGEN({{10, 10, "Die Datei Sterne.dat muß sich ohne Änderungen im "_cp},
                    {10, 12, "gleichen Verzeinis wie der ZENITHOVAR befinden !"_cp},
                    {10, 15, "Bitte Korrigieren und neu starten !"_cp}});
    // The line break after the last line, then two empty lines.
    for (int i = 0; i < 3; ++i) con::writeln();
    FEHLER_ENDE();
}

[[noreturn]] void STERNDATEI_FEHLER(const sterne::Lesefehler& f) {
    TEXT_MODUS();
    con::clrscr();
    MELDUNG_ZEIGEN({{10, 3, "Fehler bei der Datei STERNE.DAT !"_cp},
                    {10, 6, "Stern-Nummer     =   "_cp},
                    {10, 8, "Stern-Name       =   "_cp},
                    {10, 10, "Daten   =   "_cp},
                    {10, 14, "Jeder Tastendruck beendet das Programm !"_cp}});
    // The values go right behind their labels: the first two labels are 21 characters long, 10 +
    // 21 = 31, and the third has 12, which gives column 22.
    con::gotoxy(31, 6);
    con::write_int(f.nummer);
    MELDUNG_ZEIGEN({{31, 8, f.name}, {22, 10, f.daten}});
    FEHLER_ENDE();
}

}  // namespace

void LIES_STERNE() {
    sterne::Lesefehler fehler;
    // The first two cases need no break because their handlers do not return. The file can still
    // be missing here, as it is opened anew after the earlier check.
    switch (sterne::laden(fehler)) {
        case sterne::Laden::fehlt: datei_fehlt();
        case sterne::Laden::fehlerhaft: STERNDATEI_FEHLER(fehler);
        case sterne::Laden::gelesen: break;
    }
}

void STERNDATEI_PRUEFEN() {
    if (sterndatei_lesbar()) return;
    // The screen is cleared before the background turns red, so only the
    // text stands on red until the message is shown a second time.
    con::clrscr();
    con::textbackground(4);
    meldung();
    // While the message waits, the close status is that of a failure; it goes back to 0 once the
    // file is found.
    pc::set_close_status(kFehlerStatus);
    for (;;) {
        unsigned char taste;
        do taste = con::read_answer();
        while (taste != 13 && taste != 'Q');
        // The file is looked for anew after each accepted key, so a disk inserted meanwhile is
        // noticed. Q still ends the program with status 1, even if the file is now there.
        const bool lesbar = sterndatei_lesbar();
        if (taste == 'Q') pc::exit(kFehlerStatus);
        if (lesbar) {
            pc::set_close_status(0);
            return;
        }
        con::clrscr();
        meldung();
    }
}
