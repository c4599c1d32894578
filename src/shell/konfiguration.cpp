/*
 * Loads the settings file into ZUSTAND or stops the program with a message. The lines are read
 * first, then parsed into a local record, and only a complete record is copied over, so a
 * defective file leaves the settings in ZUSTAND untouched. Both stops end in FEHLER_ENDE and never
 * return, which lets the reading code go on without further checks.
 */
#include "shell/konfiguration.h"

#include <string>
#include <vector>

#include "config/zv4_ini.h"
#include "files/datei_suche.h"
#include "files/zeilen.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "screen/fehler_handler.h"
#include "state/zustand.h"

namespace {

[[noreturn]] void datei_fehlt() {
    con::clrscr();
    MELDUNG_ZEIGEN({{3, 3, "Die Datei \"ZV4.INI wurde nicht gefunden."_cp},
                    {3, 5, "Bitte führen Sie zunächst Setup.exe aus. Der ZENITHOVAR wurde beendet."_cp},
                    {3, 8, "Um Setup zu starten, tippen Sie jetzt bitte \"Setup\" ein und drücken"_cp},
                    {3, 9, "danach die Eingabetaste."_cp}});
    con::gotoxy(1, 15);
    FEHLER_ENDE();
}

void uebernehmen(const zv4ini::Konfiguration& k) {
    // Sites are numbered 1 and 2; element 0 of the arrays stays unused.
    for (int i = 1; i <= 2; ++i) {
        ZUSTAND.ORTS_NAME[i] = k.ORTS_NAME[i];
        ZUSTAND.ORTS_LAENGE[i] = k.ORTS_LAENGE[i];
        ZUSTAND.ORTS_BREITE[i] = k.ORTS_BREITE[i];
        ZUSTAND.ORTS_ZONE[i] = k.ORTS_ZONE[i];
    }
    ZUSTAND.DRUCKGRAFIK = k.DRUCKGRAFIK;
    ZUSTAND.ZEILENABSTAND = k.ZEILENABSTAND;
    ZUSTAND.NORMABSTAND = k.NORMABSTAND;
    ZUSTAND.PRINTERRESET = k.PRINTERRESET;
    ZUSTAND.DRUCKER_ART = k.DRUCKER_ART;
    ZUSTAND.MONITOR_ART = k.MONITOR_ART;
}

}  // namespace

void KONFIGURATION_DEFEKT() {
    con::clrscr();
    TEXT_AN(6, 10, "Die Datei ZV4.INI ist defekt. Bitte starten Sie SETUP.EXE."_cp);
    con::writeln();
    con::writeln();
    con::write("         Das Programm wurde beendet."_cp);
    con::gotoxy(1, 20);
    FEHLER_ENDE();
}

void KONFIGURATION_LESEN() {
    const std::string pfad = konfig::datei_finden(zv4ini::kDateiName);
    std::vector<std::string> zeilen;
    // An empty path means that no file was found and is treated like one that cannot be opened, so
    // both cases end in the same message.
    const konfig::Lesen gelesen =
        pfad.empty() ? konfig::Lesen::nicht_offen
                     : konfig::datei_zeilen(pfad, zv4ini::kGelesenZeilen, zv4ini::kZeilenLaenge, zeilen);
    if (gelesen == konfig::Lesen::nicht_offen) datei_fehlt();
    // The fatal-error handlers are not installed yet: a file that cannot be
    // read counts as defective.
    zv4ini::Konfiguration k;
    // The order of the test matters: after a read error the lines are not parsed at all.
    if (gelesen == konfig::Lesen::lesefehler || !zv4ini::lesen(zeilen, k)) KONFIGURATION_DEFEKT();
    uebernehmen(k);
}
