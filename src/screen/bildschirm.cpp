/*
 * Switches screen modes and draws the text frames from ready-made 80-character lines.
 * RAHMEN_ZEILEN must run before any frame is drawn: it fills the global colour and monochrome
 * sets, whose strings are empty until then. RAHMEN_SATZ picks a set by MONITOR_ART on each call,
 * and RAHMEN_SCHREIBEN prints the chosen lines downward through TEXT_AN. Colours, monitor type and
 * graphics state live in the shared ZUSTAND, the kept cursor shape in a private variable.
 */
#include "screen/bildschirm.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "state/zustand.h"

RahmenSatz RAHMEN_FARBE;
RahmenSatz RAHMEN_MONO;
std::string KENNZEILE_TEXT;

namespace {

// CURSOR_EIN uses this value when CURSOR_MERKEN has not run.
std::uint16_t gemerkte_cursor_form = 0x0607;

constexpr unsigned char kVollerBlock = 219;
constexpr unsigned char kUntererHalbblock = 220;
constexpr unsigned char kObererHalbblock = 223;
constexpr unsigned char kSchattierung = 178;

// 80 characters: links, 78 times fuellung, rechts; with the character mitte
// in column teiler (1-based) when teiler is not 0.
std::string zeile(unsigned char links, unsigned char fuellung, unsigned char rechts, int teiler = 0,
                  unsigned char mitte = 0) {
    std::string z(80, static_cast<char>(fuellung));
    z.front() = static_cast<char>(links);
    z.back() = static_cast<char>(rechts);
    if (teiler > 0) z[static_cast<std::size_t>(teiler - 1)] = static_cast<char>(mitte);
    return z;
}

// Colour set: full blocks at the edges, half-block rules. A lower half
// block joins the divider below it, so only the closing rule needs a full
// block in the divider's column.
RahmenSatz farbsatz() {
    const unsigned char b = kVollerBlock, u = kUntererHalbblock;
    RahmenSatz s;
    s.oben = zeile(b, kObererHalbblock, b);
    s.leer = zeile(b, ' ', b);
    s.trenner = zeile(b, u, b);
    s.geteilt = zeile(b, ' ', b, 36, b);
    // The divider character equals the filling here, so the line comes out the same as trenner;
    // teiler_zu differs from it in column 36.
    s.teiler_auf = zeile(b, u, b, 36, u);
    s.teiler_zu = zeile(b, u, b, 36, b);
    s.liste_geteilt = zeile(b, ' ', b, 40, b);
    s.liste_auf = zeile(b, u, b, 40, u);
    s.liste_zu = zeile(b, u, b, 40, b);
    s.unten = zeile(b, u, b);
    return s;
}

// Monochrome set: double lines.
RahmenSatz monosatz() {
    const unsigned char senkrecht = 186, waagrecht = 205, links_t = 204, rechts_t = 185;
    RahmenSatz s;
    s.oben = zeile(201, waagrecht, 187);
    s.leer = zeile(senkrecht, ' ', senkrecht);
    s.trenner = zeile(links_t, waagrecht, rechts_t);
    s.geteilt = zeile(senkrecht, ' ', senkrecht, 36, senkrecht);
    s.teiler_auf = zeile(links_t, waagrecht, rechts_t, 36, 203);
    s.teiler_zu = zeile(links_t, waagrecht, rechts_t, 36, 202);
    s.liste_geteilt = zeile(senkrecht, ' ', senkrecht, 40, senkrecht);
    s.liste_auf = zeile(links_t, waagrecht, rechts_t, 40, 203);
    s.liste_zu = zeile(links_t, waagrecht, rechts_t, 40, 202);
    s.unten = zeile(200, waagrecht, 188);
    return s;
}

}  // namespace

void TEXT_AN(int spalte, int zeile_nr, std::string_view text) {
    con::gotoxy(spalte, zeile_nr);
    con::write(text);
}

void TEXT_MODUS() {
    gr::restorecrtmode();
    ZUSTAND.GRAFIK_AKTIV = false;
}

// Does not itself change GRAFIK_AKTIV, unlike TEXT_MODUS.
void GRAFIK_MODUS_SETZEN() { gr::setgraphmode(ZUSTAND.GRAFIK_MODUS); }

void CURSOR_MERKEN() { gemerkte_cursor_form = con::get_cursor_shape(); }

// Start line 20h: the BIOS shows no cursor.
void CURSOR_AUS() { con::set_cursor_shape(0x2000); }

void CURSOR_EIN() { con::set_cursor_shape(gemerkte_cursor_form); }

void TASTATUR_LEEREN() { con::keyboard_flush(); }

void RAHMEN_ZEILEN() {
    RAHMEN_FARBE = farbsatz();
    RAHMEN_MONO = monosatz();
    KENNZEILE_TEXT = "  ZENITHOVAR 5.0   Astronomische Datenbank und Planetarium   Linux-Fassung";
}

// Any MONITOR_ART other than exactly "Color" selects the monochrome set.
const RahmenSatz& RAHMEN_SATZ() { return ZUSTAND.MONITOR_ART == "Color" ? RAHMEN_FARBE : RAHMEN_MONO; }

void RAHMEN_SCHREIBEN(std::initializer_list<RahmenLauf> laeufe) {
    // The row number runs on across the runs, so their order and counts alone fix where each line
    // lands.
    int zeile_nr = 1;
    for (const RahmenLauf& lauf : laeufe)
        for (int i = 0; i < lauf.anzahl; ++i) TEXT_AN(1, zeile_nr++, lauf.zeile);
}

void BILDSCHIRM_RAHMEN() {
    con::clrscr();
    const bool farbe = ZUSTAND.MONITOR_ART == "Color";
    con::textcolor(farbe ? 9 : 15);
    const RahmenSatz& s = RAHMEN_SATZ();
    // The counts add up to 24 rows: the opening rule falls on row 5, the closing rule on 21 and
    // the bottom rule on 24, so row 25 gets no frame line.
    RAHMEN_SCHREIBEN(
        {{s.oben, 1}, {s.leer, 3}, {s.teiler_auf, 1}, {s.geteilt, 15}, {s.teiler_zu, 1}, {s.leer, 2}, {s.unten, 1}});

    con::textcolor(11);
    // 76 characters from column 3 end at column 78, leaving one blank column inside each edge. The
    // shading comes first because both titles overwrite parts of row 3.
    for (int z = 2; z <= 4; ++z) TEXT_AN(3, z, std::string(76, static_cast<char>(kSchattierung)));
    con::textcolor(15);
    con::textbackground(ZUSTAND.HINTERGRUND);
    TEXT_AN(10, 3, "       Z E N I T H O V A R   5.0       ");
    TEXT_AN(55, 3, " Linux-Fassung 2026 ");

    // TEXTFARBE must match the colour given to textcolor, as it records the one in force.
    ZUSTAND.TEXTFARBE = 14;
    con::textcolor(14);
    con::textbackground(ZUSTAND.HINTERGRUND);
}
