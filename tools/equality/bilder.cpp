// The pictures of every graphic view: for seeded random moments (years
// -4713 to 30000, half of them within two centuries of 2000, where the
// stars need no precession) and sites, and random settings of each view,
// the views are drawn in-process on the emulated screen: the planetarium's
// cartesian and polar pictures and a "+" step with its trail, the ecliptic
// chart and a step of its animation, the planet-positions chart of the
// inner and of the outer planets and a date step of each, every page of the
// ephemeris charts, and Jupiter's moons. One line per picture: the moment's
// number, the picture's name and a hash of the visible graphics page;
// --zeigen prints the moment's settings and its pictures as text, one
// hexadecimal digit per pixel.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro/zeitpunkt.h"
#include "catalog/sterne.h"
#include "datum.h"
#include "optionen.h"
#include "output/grafik_eingabe.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_animation.h"
#include "views/ecliptic/ekliptik_karte.h"
#include "views/ecliptic/ekliptik_projektion.h"
#include "views/planet_chart/bahnen_teile.h"
#include "views/planet_chart/bahnen_zeichnen.h"
#include "views/planetarium/planetarium.h"
#include "views/planetarium/planetarium_bild.h"
#include "views/planetarium/planetarium_projektion.h"
#include "views/sheets/jupitermonde_bild.h"
#include "views/tables/tabellen_seiten.h"
#include "views/tables/tabellen_zustand.h"

namespace {

// The star catalogue of the repository, read once as zv reads it.
std::vector<STERN>& katalog() {
    static std::vector<STERN> records = [] {
        const std::string quelle = __FILE__;
        const std::string datei = quelle.substr(0, quelle.rfind("/tools/")) + "/data/STERNE.DAT";
        std::vector<std::string> zeilen;
        std::vector<STERN> r;
        sterne::Lesefehler fehler;
        if (sterne::zeilen_lesen(datei, zeilen) != konfig::Lesen::gelesen || !sterne::lesen(zeilen, r, fehler)) {
            std::fprintf(stderr, "bilder: cannot read %s\n", datei.c_str());
            std::exit(1);
        }
        return r;
    }();
    return records;
}

// The moment and site of number i, and the settings every view takes from
// ZUSTAND; the random numbers of the views follow in r.
void moment_setzen(gleichheit::Zufall& r) {
    Zustand& z = ZUSTAND;
    z = Zustand{};
    z.MONITOR_ART = "Color";
    z.FARBE_AN = true;
    z.HINTERGRUND = static_cast<std::int16_t>(r.ganz(0, 1));
    const bool nahe = r.ganz(0, 1) == 1;
    gleichheit::datum_setzen(r, nahe ? 1800 : -4713, nahe ? 2200 : 30000);
    gleichheit::uhrzeit_und_ort_setzen(r);
    ZEITEN_BERECHNEN();
    POSITIONEN_BERECHNEN();
    z.SONNEN_REKTASZENSION = z.REKTASZENSION[1];
    z.SONNEN_DEKLINATION = z.DEKLINATION[1];
    DATUM_AUS_TAGESNUMMER();
    z.GRAFIK_AKTIV = true;
    z.X_FAKTOR = gr::getmaxx() / 720.0L;
    static constexpr std::int16_t kSterne[] = {450, 1545, 3340, 6366};
    z.STERN_ANZAHL = kSterne[r.ganz(0, 3)];
}

// Page 0 cleared, the drawing state as the graphics start leaves it.
void leeres_bild() {
    gr::setactivepage(0);
    gr::setvisualpage(0);
    gr::setbkcolor(ZUSTAND.HINTERGRUND);
    gr::cleardevice();
    gr::setcolor(15);
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
}

// The planetarium with random settings of its dialogs and commands.
void planetarium(gleichheit::Zufall& r, unsigned char wahl) {
    Zustand& z = ZUSTAND;
    z.PLANETARIUM_WAHL = wahl;
    z.PRAEZESSION = !ohne_praezession(z.JAHR);
    ALLE_STERNE_BERECHNEN();
    POSITIONEN_KARTE();
    z.MASSSTAB = static_cast<std::int16_t>(massstab_aus_winkel(static_cast<int>(r.ganz(5, 339))));
    if (z.MASSSTAB < 3 || z.MASSSTAB > 103) z.MASSSTAB = 6;
    z.PIXEL_MASSSTAB = round_even_r(z.X_FAKTOR * z.MASSSTAB);
    z.BLICK_AZIMUT = static_cast<std::int16_t>(r.ganz(1, 360));
    z.HORIZONT_Y = static_cast<std::int16_t>(round_even(160 + z.PIXEL_MASSSTAB * static_cast<real>(r.ganz(-70, 70))));
    static constexpr real kPolar[][2] = {{2.5L, 1.8L}, {5.0L, 3.6L}, {10.0L, 7.2L}};
    const auto polar = static_cast<std::size_t>(r.ganz(0, 2));
    z.POLAR_MASSSTAB = kPolar[polar][0];
    z.POLAR_Y_MASSSTAB = kPolar[polar][1];
    z.SPIEGELN = r.ganz(0, 3) == 0;
    z.GITTER = r.ganz(0, 1) ? 'J' : 'N';
    z.FIGUREN = r.ganz(0, 3) != 0;
    z.INFO_FELD = r.ganz(0, 3) != 0;
    z.OHNE_LOESCHEN = false;
    z.SPUR = false;
    z.STERN_FARBE = 15;
    static const char* const kSchritte[] = {"10min", "1Stde", "1_Tag", "1Mont"};
    z.ZEITSCHRITT = kSchritte[r.ganz(0, 3)];
    z.TASTE = '*';
    leeres_bild();
    planetarium_bild();
}

void planetarium_plus() {
    bool zeit_verstellt = false;
    ZUSTAND.TASTE = '+';
    befehl_ausfuehren('+', zeit_verstellt);
    planetarium_bild();
}

void ekliptik(gleichheit::Zufall& r) {
    Zustand& z = ZUSTAND;
    const EkliptikBereich b = ekliptik_bereich(static_cast<unsigned char>('0' + r.ganz(0, 5)), z.X_FAKTOR);
    z.EKLIPTIK_FAKTOR = b.faktor;
    z.MASSSTAB = b.massstab;
    z.PIXEL_MASSSTAB = b.pixel_massstab;
    z.HOEHEN_MASSSTAB = b.hoehen_massstab;
    z.OBJEKT_NR = static_cast<std::int16_t>(r.ganz(0, 1) ? 13 : r.ganz(1, 10));
    z.FIGUREN = r.ganz(0, 3) != 0;
    leeres_bild();
    EKLIPTIK_KARTE();
}

void ekliptik_schritt(gleichheit::Zufall& r) {
    static constexpr real kSchritte[] = {0.25L, 0.5L, 1.0L, -0.25L, -1.0L, 5.0L};
    animation_einen_schritt(kSchritte[r.ganz(0, 5)]);
}

BahnenKarte bahnen_karte;

void bahnen(unsigned char art) {
    BahnenKarte& karte = bahnen_karte;
    karte = BahnenKarte{};
    karte.art = art;
    karte.AE_MASSSTAB = art == 'I' ? 110 : 10;
    karte.cx = round_even(2 * gr::getmaxx() / 3.0L);
    POSITIONEN_KARTE();
    leeres_bild();
    gr::setcolor(gr::WHITE);
    BAHNEN_FESTE_TEILE(karte);
    BAHNEN_STERNE_UND_DATUM();
    PLANETEN_ZEICHNEN(karte);
}

void bahnen_schritt(gleichheit::Zufall& r) {
    static constexpr std::int16_t kTage[] = {1, -1, 10, -10, 100, -100, 1000, -1000};
    bahnen_karte.LOESCHEN = true;
    PLANETEN_ZEICHNEN(bahnen_karte);
    zeitpunkt_verschieben(kTage[r.ganz(0, 7)]);
    DATUM_AUS_TAGESNUMMER();
    POSITIONEN_KARTE();
    BAHNEN_STERNE_UND_DATUM();
    PLANETEN_ZEICHNEN(bahnen_karte);
}

void tabelle(gleichheit::Zufall& r, const char* darstellung) {
    Zustand& z = ZUSTAND;
    z.TABELLEN_KOERPER = static_cast<std::int16_t>(r.ganz(1, 10));
    DARSTELLUNG = darstellung;
    SCHRITTWEITE = r.ganz(0, 1) ? 1.0L : 0.25L;
    LETZTER_TAG = 35;
    z.TAGESNUMMER = z.JUL_DATUM;
    z.TAGESNUMMER_GESETZT = true;
    ZEITARGUMENT_AUS_JD();
    POSITIONEN_BERECHNEN();
    leeres_bild();
    SEITE_ZEICHNEN();
}

void jupiter() {
    kbd::flush();
    kbd::push(' ');
    JUPITERMONDE();
}

// FNV-1a over the visible page and the palette.
std::uint64_t bild_hash() {
    const pc::Display& d = pc::display();
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& zeile : d.pages[d.visual_page & 1])
        for (std::uint8_t b : zeile) h = (h ^ b) * 1099511628211ull;
    for (std::uint8_t b : d.palette) h = (h ^ b) * 1099511628211ull;
    return h;
}

void bild_zeigen() {
    const pc::Display& d = pc::display();
    for (const auto& zeile : d.pages[d.visual_page & 1]) {
        std::string text;
        for (std::uint8_t b : zeile) text += "0123456789abcdef"[b & 15];
        std::printf("%s\n", text.c_str());
    }
}

void moment_laufen(std::uint64_t seed, long i, bool zeigen) {
    gleichheit::Zufall r(seed, i);
    moment_setzen(r);
    if (zeigen)
        std::printf("moment %ld: %d-%d-%d %.2Lf zone %.0Lf, site %.2Lf %.2Lf, %d stars\n", i, ZUSTAND.JAHR,
                    ZUSTAND.MONAT, ZUSTAND.TAG, ZUSTAND.ZEIT, ZUSTAND.ZONEN_DIFFERENZ, ZUSTAND.BREITE, ZUSTAND.LAENGE,
                    ZUSTAND.STERN_ANZAHL);
    auto bild = [&](const char* name, auto&& zeichnen) {
        zeichnen();
        if (zeigen) {
            std::printf("picture %s\n", name);
            bild_zeigen();
        } else {
            std::printf("%ld %s %016llx\n", i, name, static_cast<unsigned long long>(bild_hash()));
        }
    };
    bild("kartesisch", [&] { planetarium(r, 'K'); });
    bild("kartesisch+", [&] { planetarium_plus(); });
    bild("polar", [&] { planetarium(r, 'P'); });
    bild("polar+", [&] { planetarium_plus(); });
    bild("ekliptik", [&] { ekliptik(r); });
    bild("ekliptik-schritt", [&] { ekliptik_schritt(r); });
    bild("bahnen-innen", [&] { bahnen('I'); });
    bild("bahnen-innen-schritt", [&] { bahnen_schritt(r); });
    bild("bahnen-aussen", [&] { bahnen('U'); });
    bild("bahnen-aussen-schritt", [&] { bahnen_schritt(r); });
    for (const char* seite : {"Rekt", "Hell", "Entf", "Durc", "Aufg", "Hoeh"}) bild(seite, [&] { tabelle(r, seite); });
    bild("jupiter", [&] { jupiter(); });
}

}  // namespace

int bilder(int argc, char** argv) {
    const gleichheit::Optionen o = gleichheit::optionen_lesen(argc, argv);
    pc::reset_machine();
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    STERN_KATALOG = katalog().data();
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setactivepage(1);
    STARTBILDER_ZEICHNEN();
    gr::setactivepage(0);
    if (o.zeigen >= 0) {
        moment_laufen(o.seed, o.zeigen, true);
        return 0;
    }
    const long anzahl = o.anzahl < 0 ? 1000 : o.anzahl;
    for (long i = o.von; i < o.von + anzahl; ++i) moment_laufen(o.seed, i, false);
    std::fprintf(stderr, "bilder: moments %ld..%ld, 17 pictures each\n", o.von, o.von + anzahl - 1);
    return 0;
}
