/*
 * Shows two pages of help in graphics mode and waits after each. The first page holds two columns
 * of constellations, the second the remaining ones with the legend of planet symbols below and the
 * key summary to the right. STERNBILD_HILFE starts each page with seite_beginnen, which clears the
 * screen and sets the text alignment that the fixed coordinates of the other helpers rely on, so
 * it has to run before them. The contents lie in constant tables; MAUS_DA decides which key lines
 * appear and whether a click can end the wait.
 */
#include "views/sky_common/himmel_hilfe.h"

#include <span>
#include <string_view>

#include "input/maus.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "runtime/cp437.h"
#include "state/zustand.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

// The 88 constellations in the order of their Latin names: abbreviation,
// Latin name, dot leader, German name, each line written whole.
constexpr std::string_view kSeite1Links[] = {
    "AND  Andromeda ......Andromeda",       "ANT  Antlia .........Luftpumpe",     "APS  Apus ...........Paradiesvogel",
    "AQR  Aquarius .......Wassermann",      "AQL  Aquila .........Adler",         "ARA  Ara ............Altar",
    "ARI  Aries ..........Widder",          "AUR  Auriga .........Fuhrmann",      "BOO  Bootes .........Baerenhueter ",
    "CAE  Caelum .........Grabstichel  ",   "CAM  Camelopard. ....Giraffe",       "CNC  Cancer .........Krebs",
    "CVN  Canes Ven. .....Jagdhunde",       "CMA  Canis Maior ....Grosser Hund ", "CMI  Canis Minor ....Kleiner Hund ",
    "CAP  Capricornus ....Steinbock",       "CAR  Carina .........Schiffskiel",   "CAS  Cassiopeia .....Kassiopeia",
    "CEN  Centaurus ......Zentaur",         "CEP  Cepheus ........Kepheus",       "CET  Cetus ..........Walfisch",
    "CHA  Chamaeleon .....Chamaeleon",      "CIR  Circinus .......Zirkel",        "COL  Columba ........Taube",
    "COM  Coma Berenices  Haar der Beren.", "CRA  Corona austr. ..Suedl.Krone",   "CRB  C. Borealis ....Noerdl. Krone",
    "CRV  Corvus .........Rabe ",           "CRT  Crater .........Becher",        "CRU  Crux ...........Kreuz d.Sued.",
    "CYG  Cygnus .........Schwan",          "DEL  Delphinus ......Delphin ",
};
// This column is two names shorter than the left one: its 30 lines end at y 316, which leaves y
// 336 free for the footer that starts at x 315 and runs below it.
constexpr std::string_view kSeite1Rechts[] = {
    "DOR  Dorado .........Goldfisch",      "DRA  Draco ..........Drache",         "EQU  Equuleus .......Pferd",
    "ERI  Eridianus ......Eridianus",      "FOR  Fornax .........Ofen",           "GEM  Gemini .........Zwillinge",
    "GRU  Grus ...........Kranich",        "HER  Herkules .......Herkules",       "HOR  Horologum ......Pendeluhr",
    "HYA  Hydra ..........Wasserschlange", "HYI  Hydrus ......Kl.Wasserschlange", "IND  Indus ..........Inder",
    "LAC  Lacerta ........Eidechse",       "LEO  Leo ............Loewe",          "LMI  Leo minor ......Kleiner Loewe",
    "LEP  Lepus ..........Hase",           "LIB  Libra ..........Waage",          "LUP  Lupus ..........Wolf",
    "LYN  Lynx ...........Luchs",          "LYR  Lyra ...........Leier",          "MEN  Mensa ..........Tafelberg",
    "MIC  Microscopium ...Mikroskop",      "MON  Monoceros ......Einhorn",        "MUS  Musca ..........Fliege",
    "NOR  Norma ..........Winkelmaß"_cp,   "OCT  Octans .........Oktant",         "OPH  Ophiuchus ....Schlangentraeger",
    "ORI  Orion ..........Orion",          "PAV  Pavo ...........Pfau",           "PEG  Pegasus ........Pegasus",
};
// The 26 names end at y 276. The symbols of the legend begin at y 290, so there is no room for a
// further line here without moving them.
constexpr std::string_view kSeite2[] = {
    "PER  Perseus ........Perseus",         "PHE  Phoenix ........Phoenix",
    "PIC  Pictor .........Maler",           "PSC  Pisces .........Fische",
    "PSA  Piscis austrinus  Suedl.Fisch  ", "PUP  Puppis .........Achterschiff ",
    "PYX  Pyxis ..........Schiffskompass",  "RET  Reticulum ......Netz",
    "SGE  Sagitta ........Pfeil",           "SGR  Sagittarius ....Schuetze",
    "SCO  Scorpius .......Skorpion",        "SCL  Sculptor .......Bildhauer",
    "SCT  Scutum .........Schild",          "SER  Serpens ........Schlange ",
    "SEX  Sextans ........Sextant",         "TAU  Taurus .........Stier",
    "TEL  Telescopium ....Teleskop",        "TRI  Triangulum .....Dreieck",
    "TRA  Tri.australe ...Suedl.Dreieck",   "TUC  Tucana .........Tukan",
    "UMA  Ursa maior .....Gr. Baer",        "UMI  Ursa minor .....Kl. Baer",
    "VEL  Vela ...........Schiffs-Segel",   "VIR  Virgo ..........Jungfrau",
    "VOL  Volans .......Fliegender Fisch",  "VUL  Vulpecula ......Fuchs",
};

// The three headings differ only in their blanks and dots.
constexpr std::string_view kKopfLinks = "Abk.  ` Latein` .... Deutsch  ";
constexpr std::string_view kKopfRechts = "Abk. ` Latein`   ....Deutsch";
constexpr std::string_view kKopfSeite2 = "Abk.  ` Latein` .....Deutsch  ";
constexpr std::string_view kWeiter = ">>  Weiter mit beliebiger Taste !  <<";

// A line of the key summary; some are shown only with or without a mouse.
enum class Maus { egal, mit, ohne };
// x and y are pixels: the left edge of the text and the middle of its height. A row that names no
// mouse condition is shown in both cases.
struct TastenZeile {
    int farbe, x, y;
    std::string_view text;
    Maus maus = Maus::egal;
};

// Two rows share the position 345, 146. One is for use with a mouse and the other without, so only
// one of them is drawn; a row added there needs a condition too. The last two rows also appear
// only without a mouse.
constexpr TastenZeile kTasten[] = {
    {11, 320, 12, "Tasten und ihre Wirkungen :"},
    {11, 320, 26, "a)  Planetarium allgemein : "},
    {15, 345, 38, "P ->  Ausdrucken "},
    {15, 343, 48, "+,-  ->  +,- 10 Min ohne Loeschen"},
    {15, 343, 58, "*,/  ->  +,- 10 Min mit Loeschen"},
    {15, 345, 78, "X ->  Abbildung spiegeln "},
    {15, 345, 88, "I ->  Info-Anzeigen an/aus"},
    {15, 345, 98, "? oder F1 ->  Hilfe"},
    {15, 345, 108, "M, F3 oder <ESC> ->  zum Menue"},
    {11, 320, 124, "b) Kartesische Koordinaten zusaetzlich"},
    {15, 345, 136, "K ->  Koordinaten an/aus"},
    {15, 345, 146, "Cursor-Tasten  oder ", Maus::mit},
    {15, 345, 146, "Blickrichtung verschieben :", Maus::ohne},
    {15, 345, 156, "L ->  Ausschnitt nach links"},
    {15, 345, 166, "R ->    \"   \"     \"   rechts"},
    {15, 345, 176, "O ->    \"   \"     \"   oben"},
    {15, 345, 186, "U ->    \"   \"     \"   unten"},
    {11, 320, 222, "c) Ekliptik"},
    {15, 345, 234, "1,2,3,4,5 und 0 "},
    {15, 345, 244, "  ->  Ausschnitte waehlen"},
    {15, 345, 254, "P ->  Drucken"},
    {15, 345, 264, "? oder F1  ->  Hilfe"},
    {11, 345, 274, "A ->  Animation"},
    {15, 360, 284, "+  -> schneller   -  -> langsamer "},
    {15, 360, 294, "W  -> Warten      Q  -> Quit/Ende "},
    {15, 345, 304, "M, ESC oder F3  -> Menue"},
    {11, 320, 318, "Die Cursor-Tasten (bzw. CTRL+Cursor) ", Maus::ohne},
    {11, 320, 328, "bewegen das \"Fadenkreuz\"", Maus::ohne},
};

// A column: the heading in light cyan, the lines in white below it.
void spalte(int x, std::string_view kopf, std::span<const std::string_view> zeilen) {
    gr::setcolor(gr::LIGHTCYAN);
    gr::outtextxy(x, 12, kopf);
    gr::setcolor(gr::WHITE);
    // Entry n, counted from 0, stands at 26 + 10 * n. The longest column has 32 names and so ends
    // at 26 + 310 = 336, level with the footer of the first page; it stays clear of it because the
    // footer starts further right.
    int y = 26;
    for (std::string_view z : zeilen) {
        gr::outtextxy(x, y, z);
        y += 10;
    }
}

void seite_beginnen() {
    gr::cleardevice();
    // With this alignment x is the left edge of a text and y its middle. Other settings would
    // shift the lines of both pages, since their coordinates are fixed numbers.
    gr::settextjustify(gr::LEFT_TEXT, gr::CENTER_TEXT);
    gr::setcolor(gr::LIGHTCYAN);
    gr::rectangle(0, 0, gr::getmaxx(), gr::getmaxy());
}

void weiter(int y) {
    gr::setcolor(gr::GREEN);
    gr::outtextxy(315, y, kWeiter);
}

// The planet symbols and letters of the charts.
void planeten_legende() {
    // Each symbol is two concentric circles and a mark drawn by a helper at the same centre, so
    // moving a symbol means changing both circles and the helper call together. The centre of
    // Venus lies at y 296, five pixels above the line of the labels.
    gr::setcolor(gr::WHITE);
    gr::circle(15, 301, 4);
    gr::circle(15, 301, 6);
    MARS_PFEIL(15, 301);
    gr::outtextxy(27, 301, " : Mars");
    gr::circle(110, 296, 4);
    gr::circle(110, 296, 6);
    VENUS_KREUZ(110, 296);
    gr::outtextxy(118, 301, " : Venus");
    gr::circle(214, 301, 5);
    gr::circle(214, 301, 6);
    SATURN_RING(214, 301);
    gr::outtextxy(233, 301, " : Saturn");
    gr::outtextxy(9, 319, "m = Merkur");
    gr::outtextxy(100, 319, "J = Jupiter");
    gr::outtextxy(200, 319, "S = Saturn");
    gr::outtextxy(9, 332, "U = Uranus");
    gr::outtextxy(100, 332, "N = Neptun");
    gr::outtextxy(200, 332, "P = Pluto");
}

void tasten_uebersicht() {
    // The mouse state is turned into the matching table value once; a row is then skipped only if
    // it belongs to the opposite case.
    const Maus hier = ZUSTAND.MAUS_DA ? Maus::mit : Maus::ohne;
    for (const TastenZeile& t : kTasten) {
        if (t.maus != Maus::egal && t.maus != hier) continue;
        gr::setcolor(t.farbe);
        gr::outtextxy(t.x, t.y, t.text);
    }
}

// Until a left click or a key; an extended key is read with its second
// code, so the chart finds the keyboard empty.
void warten() {
    // Click and key are polled in turn because either may come first; waiting in a key read alone
    // would miss the click.
    for (;;) {
        // The test of MAUS_DA comes first, so the mouse is not queried when none is present.
        if (ZUSTAND.MAUS_DA && IST_KLICK(MAUS_LOSGELASSEN(0))) return;
        if (con::keypressed()) {
            // The value of the key is dropped: ESC on the first page leads to the second page like
            // any other key.
            con::read_key();
            return;
        }
    }
}

}  // namespace

void STERNBILD_HILFE() {
    seite_beginnen();
    spalte(9, kKopfLinks, kSeite1Links);
    spalte(355, kKopfRechts, kSeite1Rechts);
    weiter(336);
    warten();

    seite_beginnen();
    spalte(9, kKopfSeite2, kSeite2);
    planeten_legende();
    tasten_uebersicht();
    // The footer stands at 341 instead of 336 as on the first page, which keeps it clear of the
    // key line at y 328 that appears without a mouse.
    weiter(341);
    warten();

    // Leaves an empty screen, white as the colour and centred text, whatever was set before the
    // call. The chart is gone by then, so it has to be drawn again after the help.
    gr::cleardevice();
    gr::setcolor(gr::WHITE);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
}
