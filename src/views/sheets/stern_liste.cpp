/*
 * Lets the user pick a star from two pages of 25 or type a position, then shows the sheet for it.
 * STERN_LISTE gets a number from the list pages and hands it to stern_zeigen, which fills the
 * object fields of ZUSTAND from the table and calls STERNBLATT. Number 0 goes to
 * KOORDINATEN_EINGABE instead, which calls the sheet itself. STERN_NR is set before either route,
 * because the sheet reads it to tell a list star from a typed one.
 */
#include "views/sheets/stern_liste.h"

#include <string>
#include <string_view>

#include "astro/zeitpunkt.h"
#include "input/eingabe.h"
#include "input/listen_seite.h"
#include "input/orts_auswahl.h"
#include "platform/console.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"
#include "views/sheets/blatt_text.h"
#include "views/sheets/stern_tabelle.h"
#include "views/sheets/sternblatt.h"

namespace {

constexpr int kStern = nr(KOERPER_NR::stern);

// One list row: "07 .. Algenib        α Perseus".
std::string zeilen_text(int n) {
    const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(n)];
    return (n < 10 ? "0" : "") + fmt_int(n) + " .. " + std::string(s.name) + "  " + std::string(s.sternbild);
}

void stern_zeigen(int n) {
    Zustand& z = ZUSTAND;
    z.STERN_NR = static_cast<std::int16_t>(n);
    if (n == 0) {
        z.OBJEKT_NR = nr(Objekt::koordinaten);
        KOORDINATEN_EINGABE();
        return;
    }
    const SternEintrag& s = STERN_TABELLE[static_cast<std::size_t>(n)];
    z.OBJ_REKTASZENSION = STERN_KOORDINATE(s.rektaszension);
    z.OBJ_DEKLINATION = STERN_KOORDINATE(s.deklination);
    z.OBJEKT_NR = kStern;
    STERNBLATT();
}

// One coordinate of the box at (12, zeile), asked until it lies in
// von..bis. The box offers no default: RETURN alone asks again.
real koordinate_fragen(int zeile, std::string_view text, real von, real bis) {
    Zustand& z = ZUSTAND;
    // Both bounds are accepted, so 24 or -90 ends the loop.
    do {
        TEXT_AN(12, zeile, text);
        z.UEBERGABE_ZAHL_STRING.clear();
        z.EINGABE_KASTEN = "  [      ]   ";
        REAL_EINGABE();
    } while (z.REAL_ZAHL < von || z.REAL_ZAHL > bis);
    return z.REAL_ZAHL;
}

}  // namespace

void STERN_LISTE() {
    // Body 11 and the converted object serve the sheet only; the menu gets
    // its own positions back.
    const ZeitpunktSicherung menue;
    LISTEN_RAHMEN();
    LISTEN_ZEILEN(1, 25, 15, 3, zeilen_text);
    int n = LISTEN_SEITE_1_FRAGE(43, "");
    // 99 turns to the second page, and the answer given there replaces it.
    if (n == 99) {
        LISTEN_RAHMEN();
        LISTEN_ZEILEN(26, 50, 15, 3, zeilen_text);
        n = LISTEN_SEITE_2_FRAGE("", 50);
    }
    stern_zeigen(n);
}

void KOORDINATEN_EINGABE() {
    Zustand& z = ZUSTAND;
    z.TEXTFARBE = static_cast<std::uint8_t>(z.HINTERGRUND);
    BLATT_FARBE(z.TEXTFARBE, 15);
    // Each row is 40 columns wide from column 7: an edge, 38 middle characters and the other edge.
    auto rahmen = [](int zeile, std::string_view links, char mitte, std::string_view rechts) {
        TEXT_AN(7, zeile, links);
        con::write(UNISTR(38, mitte));
        con::write(rechts);
    };
    rahmen(9, "╔"_cp, '\xCD', "╗"_cp);
    TEXT_AN(7, 10, "║    Astronomische Koordinaten :       ║"_cp);
    for (int zeile = 11; zeile <= 17; ++zeile) rahmen(zeile, "║"_cp, ' ', "║"_cp);
    rahmen(18, "╚"_cp, '\xCD', "╝"_cp);
    TEXT_AN(12, 11, "(Äquinoktium 2000) "_cp);
    // Replaces the number stern_zeigen set for typed input, since the sheet works on body 11.
    z.OBJEKT_NR = kStern;

    z.REKTASZENSION[kStern] = koordinate_fragen(13, "Rektaszension       ", 0, 24);
    z.DEKLINATION[kStern] = koordinate_fragen(15, "Deklination         ", -90, 90);
    BLATT_FARBE(14, z.HINTERGRUND);
    STERNBLATT();
}
