/*
 * Draws the numbered rows of a list in two columns and asks for one of the numbers through the
 * integer box. The two page questions print their legend and share one loop, differing in screen
 * context, upper limit and whether 99 is accepted.
 */
#include "input/listen_seite.h"

#include "input/eingabe.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

void LISTEN_ZEILEN(int von, int bis, int links, int spalte, std::string (*text)(int)) {
    for (int n = von; n <= bis; ++n) {
        // Both columns start at row 8: with von 1 and links 13, number 13 stands in row 20 on the
        // left and 14 in row 8 on the right.
        const int i = n - von;
        if (i < links)
            con::gotoxy(spalte, 8 + i);
        else
            con::gotoxy(43, 8 + i - links);
        con::write(text(n));
    }
}

int LISTEN_NUMMER(int spalte, int zeile, std::string_view vorgabe, std::string_view kontext, int letzte, bool weiter) {
    Zustand& z = ZUSTAND;
    int n = 0;
    do {
        con::gotoxy(spalte, zeile);
        z.UEBERGABE_ZAHL_STRING = vorgabe;
        z.EINGABE_KASTEN = "  [   ]   ";
        z.BILDSCHIRM_KONTEXT = kontext;
        // Set again in each pass, because GANZZAHL_EINGABE switches list mode off and a repeated
        // question would then ignore clicks on rows.
        z.LISTEN_MODUS = true;
        GANZZAHL_EINGABE();
        z.BILDSCHIRM_KONTEXT = " ";
        n = z.INTEGER_ZAHL;
    } while (!((n >= 0 && n <= letzte) || (weiter && n == 99)));
    return n;
}

int LISTEN_SEITE_1_FRAGE(int spalte, std::string_view vorgabe) {
    TEXT_AN(spalte, 19, "\"0\"  =>   Eigene Eingaben      ");
    TEXT_AN(spalte, 20, "99   =>   Weitere Auswahl      ");
    TEXT_AN(spalte, 22, "Bitte wählen Sie !          "_cp);
    return LISTEN_NUMMER(spalte + 23, 22, vorgabe, "Stdt1", 25, true);
}

int LISTEN_SEITE_2_FRAGE(std::string_view vorgabe, int letzte) {
    TEXT_AN(43, 19, "\"0\" => eigene Daten eingeben");
    TEXT_AN(43, 21, "Bitte wählen Sie !          "_cp);
    return LISTEN_NUMMER(66, 21, vorgabe, "Stdt2", letzte, false);
}
