#include "output/grafik_eingabe.h"

#include <span>
#include <string>
#include <string_view>

#include "catalog/sterne.h"
#include "input/maus.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"

bool NEU_ZEICHNEN = false;
DatumsKasten DATUMS_KASTEN;
void (*befehl_a_animation)() = nullptr;

namespace {

constexpr unsigned char kLeer = ' ';
// An extended key that only moved the keyboard cross.
constexpr unsigned char kBewegt = 'Y';
constexpr unsigned char kMenue = '7';

// The command letters that end the wait, besides ESC and a click.
constexpr std::string_view kEkliptikTasten = "012345?AMP";
constexpr std::string_view kPolarTasten = "*+-/?BDIMPXZ_";
// 21 is the "§" of code page 437 (and Ctrl+U), 26 Ctrl+Z (zoom out).
constexpr std::string_view kKartesischTasten = "\x15\x1a!\"$%*+-/012345?BDEIKLMNOPRSUWXZ_";
// The letters that redraw the picture by themselves.
constexpr std::string_view kNeuZeichnenTasten = "\x15\x1a!\"$%*+-/012345BDEIKLNOPRSUWXZ";

// Where a key puts the pointer: on the button that stands for it.
struct TastenOrt {
    unsigned char taste;
    bool von_rechts;  // x counts from maxX
    int x, y;
};

constexpr TastenOrt kEkliptikOrte[] = {
    {'1', false, 88, 335},  {'2', false, 112, 335}, {'3', false, 136, 335},
    {'4', false, 160, 335}, {'5', false, 185, 335}, {'0', false, 208, 335},
    {'P', false, 224, 335}, {'?', true, -10, 10},   {kMenue, false, 260, 340},
};
// "?" goes to the "?" half of the "?  Diff" button (the "Diff" half
// begins at x 20).
constexpr TastenOrt kPlanetariumOrte[] = {
    {'?', false, 10, 300},  {'P', false, 30, 315},  {kMenue, true, -25, 345}, {'0', false, 210, 110},
    {'1', false, 211, 110}, {'2', false, 212, 110}, {'3', false, 213, 110},   {'4', false, 214, 110},
    {'5', false, 215, 110}, {'!', false, 209, 110}, {'"', false, 208, 110},   {key::CTRL_U, false, 207, 110},
    {'$', false, 206, 110}, {'%', false, 205, 110},
};
constexpr TastenOrt kGemeinsameOrte[] = {
    {'N', false, 211, 114}, {'E', false, 211, 111},        {'S', false, 211, 112}, {'W', false, 211, 113},
    {'Z', false, 400, 10},  {key::CTRL_Z, false, 480, 10}, {'D', false, 40, 302},  {key::ESC, true, -25, 255},
    {'X', true, -35, 315},  {'I', true, -10, 315},         {'K', true, -35, 330},  {'B', true, -15, 330},
    {'+', false, 15, 330},  {'*', false, 50, 330},         {'-', false, 15, 340},  {'/', false, 50, 340},
    {'O', false, 270, 8},   {'U', false, 340, 8},          {'R', false, 220, 8},   {'L', false, 160, 8},
};

// The points in the middle of the screen that the planetarium's direction
// and altitude keys lead to.
struct Sonderort {
    int x, y;
    unsigned char taste;
};
constexpr Sonderort kSonderorte[] = {
    {211, 114, 'N'}, {211, 111, 'E'}, {211, 112, 'S'}, {211, 113, 'W'}, {210, 110, '0'},
    {211, 110, 'a'}, {212, 110, 'b'}, {213, 110, 'c'}, {214, 110, 'd'}, {215, 110, 'e'},
    {209, 110, 'f'}, {208, 110, 'g'}, {207, 110, 'h'}, {206, 110, 'i'}, {205, 110, 'j'},
};

// Buttons of the ecliptic chart: the two boxes at the top right and the
// region bar at the bottom.
constexpr GrafikFeld kEkliptikKnoepfe[] = {
    {2, 14, Bezug::rechts, -60, Bezug::rechts, 0, '?'},    {2, 14, Bezug::rechts, -180, Bezug::rechts, -66, 'A'},
    {330, 348, Bezug::links, 80, Bezug::links, 98, '1'},   {330, 348, Bezug::links, 107, Bezug::links, 122, '2'},
    {330, 348, Bezug::links, 131, Bezug::links, 146, '3'}, {330, 348, Bezug::links, 155, Bezug::links, 170, '4'},
    {330, 348, Bezug::links, 179, Bezug::links, 195, '5'}, {330, 348, Bezug::links, 203, Bezug::links, 218, '0'},
    {330, 348, Bezug::links, 220, Bezug::links, 244, 'P'}, {330, 348, Bezug::links, 245, Bezug::links, 295, kMenue},
};
// Buttons of the planetarium in both views.
constexpr GrafikFeld kPlanetariumKnoepfe[] = {
    {336, 347, Bezug::rechts, -46, Bezug::rechts, -2, kMenue}, {336, 347, Bezug::links, 1, Bezug::links, 30, '-'},
    {336, 347, Bezug::links, 30, Bezug::links, 60, '/'},       {321, 335, Bezug::links, 0, Bezug::links, 30, '+'},
    {321, 335, Bezug::links, 30, Bezug::links, 60, '*'},       {321, 335, Bezug::rechts, -24, Bezug::rechts, -2, 'B'},
    {310, 322, Bezug::rechts, -46, Bezug::rechts, -24, 'X'},   {310, 322, Bezug::rechts, -25, Bezug::rechts, 0, 'I'},
    {310, 322, Bezug::links, 0, Bezug::links, 60, 'P'},        {294, 309, Bezug::links, 0, Bezug::links, 20, '?'},
    {294, 309, Bezug::links, 20, Bezug::links, 60, 'D'},
};
// Buttons of the cartesian view only: the grid and the top row.
constexpr GrafikFeld kKartesischKnoepfe[] = {
    {321, 335, Bezug::rechts, -46, Bezug::rechts, -25, 'K'},    {1, 12, Bezug::links, 128, Bezug::links, 187, 'L'},
    {1, 12, Bezug::links, 191, Bezug::links, 251, 'R'},         {1, 12, Bezug::links, 258, Bezug::links, 314, 'O'},
    {1, 12, Bezug::links, 320, Bezug::links, 379, 'U'},         {1, 12, Bezug::links, 388, Bezug::links, 441, 'Z'},
    {1, 12, Bezug::links, 448, Bezug::links, 507, key::CTRL_Z},
};

bool kartesisch() { return ZUSTAND.PLANETARIUM_WAHL == 'K'; }

std::string_view tastensatz() {
    if (!ZUSTAND.PLANETARIUM_AKTIV) return kEkliptikTasten;
    return ZUSTAND.PLANETARIUM_WAHL == 'P' ? kPolarTasten : kKartesischTasten;
}

// Where the keyboard cross was saved and drawn last; its block goes back
// there even when a key has moved the pointer since.
int g_kreuz_x = 0, g_kreuz_y = 0;

// The block under the keyboard cross goes back on the screen.
void cursor_loeschen() { STARTBILDER.ZEIGER_HINTERGRUND.setzen(g_kreuz_x - 9, g_kreuz_y - 7, gr::COPY_PUT); }

// Waits for a left click (its position becomes the pointer's) or a key.
bool klick_abwarten() {
    for (;;) {
        if (MAUS_VORHANDEN) {
            const MausFreigabe f = MAUS_LOSGELASSEN(0);
            if (IST_KLICK(f)) {
                CURSOR_X = static_cast<std::int16_t>(f.x);
                CURSOR_Y = static_cast<std::int16_t>(f.y);
                return true;
            }
        }
        if (con::keypressed()) return false;
    }
}

// An extended key moves the keyboard cross or gives a command. Its second
// code is taken in upper case, as the first: Ctrl+Left and Ctrl+Right (the
// fast moves) thus share their codes with Del and Shift+F1.
unsigned char kreuz_taste(unsigned char zweiter_code) {
    switch (key::upcase(zweiter_code)) {
        case key::LEFT: --CURSOR_X; break;
        case key::RIGHT: ++CURSOR_X; break;
        case key::UP: CURSOR_Y -= 3; break;
        case key::DOWN: CURSOR_Y += 3; break;
        case key::upcase(key::CTRL_RIGHT): CURSOR_X += 8; break;
        case key::upcase(key::CTRL_LEFT): CURSOR_X -= 8; break;
        case key::F1: return '?';
        case key::F3: return key::ESC;
        case key::PGDN: return key::CTRL_Z;
        case key::PGUP: return 'Z';
        default: break;
    }
    return kBewegt;
}

// With a mouse the extended keys give commands only.
constexpr key::Answer kMausTasten[] = {
    {key::END, key::ESC}, {key::INS, kBewegt},      {key::LEFT, 'L'}, {key::UP, 'O'},
    {key::RIGHT, 'R'},    {key::DOWN, 'U'},         {key::F1, '?'},   {key::F3, key::ESC},
    {key::DEL, key::ESC}, {key::PGDN, key::CTRL_Z}, {key::PGUP, 'Z'},
};

// The first drawn record within 2 pixels of the pointer both ways; null
// when there is none.
const STERN* stern_unter_zeiger() {
    const STERN* s = STERN_KATALOG ? STERN_KATALOG->NAECHSTER : nullptr;
    for (int i = 1; s && i <= ZUSTAND.STERN_ANZAHL; ++i, s = s->NAECHSTER) {
        if (s->BILD_X == 0 || s->BILD_Y == 0) continue;  // not drawn yet
        if (CURSOR_X - 3 < s->BILD_X && s->BILD_X < CURSOR_X + 3 && CURSOR_Y - 3 < s->BILD_Y &&
            s->BILD_Y < CURSOR_Y + 3)
            return s;
    }
    return nullptr;
}

bool ort_setzen(std::span<const TastenOrt> orte, unsigned char taste) {
    for (const TastenOrt& o : orte) {
        if (o.taste != taste) continue;
        CURSOR_X = static_cast<std::int16_t>(o.von_rechts ? gr::getmaxx() + o.x : o.x);
        CURSOR_Y = static_cast<std::int16_t>(o.y);
        return true;
    }
    return false;
}

// A key goes to the position of its button.
void taste_zu_ort() {
    Zustand& z = ZUSTAND;
    if (z.TASTE == 'M') z.TASTE = kMenue;
    const auto eigene =
        z.PLANETARIUM_AKTIV ? std::span<const TastenOrt>(kPlanetariumOrte) : std::span<const TastenOrt>(kEkliptikOrte);
    if (!ort_setzen(eigene, z.TASTE)) ort_setzen(kGemeinsameOrte, z.TASTE);
    if (z.TASTE == key::ESC) {
        z.TASTE = kMenue;
        NEU_ZEICHNEN = true;
    }
    if (key::one_of(kNeuZeichnenTasten, z.TASTE)) NEU_ZEICHNEN = true;
}

void knopf(std::span<const GrafikFeld> felder) {
    const GrafikKontext kontext{"", felder, ""};
    if (unsigned char k = GRAFIK_KLICK_TASTE(kontext, CURSOR_X, CURSOR_Y, gr::getmaxx())) {
        ZUSTAND.TASTE = k;
        NEU_ZEICHNEN = true;
    }
}

// The points of the direction and altitude keys become their letters.
void sonderort_zu_befehl() {
    for (const Sonderort& o : kSonderorte)
        if (CURSOR_X == o.x && CURSOR_Y == o.y) ZUSTAND.TASTE = o.taste;
}

// The planetarium's buttons, while its panels are shown.
void planetarium_knopf() {
    if (!ZUSTAND.PLANETARIUM_AKTIV || !ZUSTAND.INFO_FELD) return;
    knopf(kPlanetariumKnoepfe);
    if (kartesisch()) knopf(kKartesischKnoepfe);
}

// The ecliptic chart's commands that run here; true when one ran.
bool ekliptik_befehl(bool& kreuz_sichtbar) {
    Zustand& z = ZUSTAND;
    if (z.PLANETARIUM_AKTIV) return false;
    if (z.TASTE == 'A') {
        if (MAUS_VORHANDEN) {
            MAUS_VERSTECKEN();
        } else if (kreuz_sichtbar) {
            cursor_loeschen();
            kreuz_sichtbar = false;
        }
        if (befehl_a_animation) befehl_a_animation();
        gr::cleardevice();
        NEU_ZEICHNEN = true;
        return true;
    }
    if (z.TASTE != 'P') return false;
    // The printout shows the chart without the cross. The print dialog reads
    // keys and clicks of its own; the command stays "P" at its button.
    if (kreuz_sichtbar) {
        cursor_loeschen();
        kreuz_sichtbar = false;
    }
    const std::int16_t x = CURSOR_X, y = CURSOR_Y;
    DRUCK_BILD();
    z.TASTE = 'P';
    CURSOR_X = x;
    CURSOR_Y = y;
    NEU_ZEICHNEN = false;
    return true;
}

std::string koordinaten_text(const STERN& s) {
    std::string text = "RA " + fmt_real(s.REKT_HHMM / 100.0L, 5, 2) + "  Dekl " + fmt_real(s.DEKL_GGMM / 100.0L, 5, 2);
    return text.substr(0, 20);
}

// A click or RETURN beside every button: the name of the star there.
void stern_melden(const STERN* stern) {
    const Zustand& z = ZUSTAND;
    const DatumsKasten& k = DATUMS_KASTEN;
    STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(k.links, k.oben, gr::COPY_PUT);
    if (z.PLANETARIUM_AKTIV) {
        if (kartesisch())
            STARTBILDER.INFO_SCHILD.gewaehlt().setzen(1, 14, gr::COPY_PUT);
        else
            STARTBILDER.INFO_SCHILD.gewaehlt().setzen(127, 1, gr::COPY_PUT);
    }
    if (!stern) {
        FEHLER_KLICK();
        gr::outtextxy(k.links + 62, k.oben + 8, "Nicht gefunden");
        return;
    }
    gr::outtextxy(k.links + 62, k.oben + 8, stern->NAME);
    if (!z.PLANETARIUM_AKTIV) return;
    if (kartesisch())
        gr::outtextxy(93, 22, koordinaten_text(*stern));
    else
        gr::outtextxy(220, 9, koordinaten_text(*stern));
}

}  // namespace

void CURSOR_RETTEN() {
    g_kreuz_x = CURSOR_X;
    g_kreuz_y = CURSOR_Y;
    gr::getimage(CURSOR_X - 9, CURSOR_Y - 7, CURSOR_X + 8, CURSOR_Y + 6, STARTBILDER.ZEIGER_HINTERGRUND.daten());
}

void CURSOR_ZEIGEN() { STARTBILDER.TASTATUR_ZEIGER.setzen(CURSOR_X - 9, CURSOR_Y - 7, gr::OR_PUT); }

void CURSOR_UMBRUCH() {
    const int max_x = gr::getmaxx(), max_y = gr::getmaxy();
    if (CURSOR_X > max_x - 9)
        CURSOR_X = 9;
    else if (CURSOR_X < 9)
        CURSOR_X = static_cast<std::int16_t>(max_x - 9);
    if (CURSOR_Y > max_y - 8)
        CURSOR_Y = 8;
    else if (CURSOR_Y < 8)
        CURSOR_Y = static_cast<std::int16_t>(max_y - 8);
}

void GRAFIK_EINGABE() {
    Zustand& z = ZUSTAND;
    z.TASTE = kLeer;
    bool kreuz_sichtbar = false;
    if (!MAUS_VORHANDEN) {
        CURSOR_RETTEN();
        CURSOR_ZEIGEN();
        kreuz_sichtbar = true;
    }
    TASTATUR_LEEREN();
    bool klick = false;
    do {
        z.TASTE = kLeer;
        klick = klick_abwarten();
        if (klick) continue;
        if (MAUS_VORHANDEN) {
            z.TASTE = con::read_answer(kMausTasten);
            continue;
        }
        const key::Key k = con::read_key();
        if (k.extended()) {
            cursor_loeschen();
            z.TASTE = kreuz_taste(k.scan);
            CURSOR_UMBRUCH();
            CURSOR_RETTEN();
            CURSOR_ZEIGEN();
            TASTATUR_LEEREN();
        } else if (k.ch == key::RETURN) {
            cursor_loeschen();
            kreuz_sichtbar = false;
            klick = true;
        } else {
            z.TASTE = k.letter();
        }
    } while (z.TASTE != key::ESC && !klick && !key::one_of(tastensatz(), z.TASTE));

    if (z.TASTE == '_') z.TASTE = '/';
    const STERN* stern = stern_unter_zeiger();
    NEU_ZEICHNEN = false;
    taste_zu_ort();
    if (!z.PLANETARIUM_AKTIV) knopf(kEkliptikKnoepfe);
    if (!ekliptik_befehl(kreuz_sichtbar)) {
        sonderort_zu_befehl();
        planetarium_knopf();
        if (z.TASTE == kLeer) stern_melden(stern);
    }
    // The cross is drawn afresh by the next call.
    if (kreuz_sichtbar) cursor_loeschen();
}
