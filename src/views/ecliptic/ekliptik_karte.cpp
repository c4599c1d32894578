/*
 * Draws the ecliptic chart layer by layer: frame, horizon, grid, scales, captions, button bar,
 * stars, the Sun's arrow and the date box. EKLIPTIK_KARTE derives one projection from the scales
 * in ZUSTAND and passes it to the helpers, so that their lines and labels fit together. It also
 * publishes the projection's origin and the place of the date box in globals, and the planet marks
 * follow last unless EKLIPTIK_MARKE is set.
 */
#include "views/ecliptic/ekliptik_karte.h"

#include <span>
#include <string>

#include "output/grafik_eingabe.h"
#include "output/klick_leser.h"
#include "output/relief_feld.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/ecliptic/ekliptik_sterne.h"

// These three mirror the projection of the chart drawn last; EKLIPTIK_KARTE overwrites them, so
// the values here hold until the first chart.
int X_VERSATZ = 720;
int KARTEN_UNTEN = 321;
int Y_MITTE = 160;
bool ZUM_MENUE = false;

namespace {

constexpr std::uint16_t kGitterMuster = 0x1000;  // one pixel in sixteen

void text(int x, int y, std::string_view t) { gr::outtextxy(x, y, t); }

// The left edge at x 30 leaves room for the declination labels, and the line at y 29 closes off
// the strip with the transit times.
void rahmen(int max_x, int unten) {
    gr::line(30, 0, max_x, 0);
    gr::line(30, 29, max_x, 29);
    gr::line(max_x, 0, max_x, unten);
    gr::line(max_x, unten, 30, unten);
    gr::line(30, unten, 30, 0);
}

struct Beschriftung {
    const char* text;
    int y;
};

// Declaration lines at the tropics and the equator, their labels, and the
// precession note or the signs of the zodiac.
void deklinations_gitter(const EkliptikProjektion& p, int max_x) {
    const bool gross = p.massstab == 3;
    // The tropics lie about 23.5 degrees from the equator: at 3.4 pixels per degree that is 80
    // pixels, at 2 pixels per degree 47.
    const int wende = gross ? 80 : 47;
    gr::setlinestyle(gr::USERBIT_LINE, kGitterMuster, gr::NORM_WIDTH);
    gr::setcolor(3);
    gr::line(30, p.y_mitte + wende, max_x, p.y_mitte + wende);
    gr::line(30, p.y_mitte - wende, max_x, p.y_mitte - wende);
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
    gr::line(30, p.y_mitte, max_x, p.y_mitte);

    // The rows are absolute and fit an equator at y 160: 10 degrees north stands at 160 - 34 = 126
    // here and at 160 - 20 = 140 in the second table. A change of scale needs new tables.
    static constexpr Beschriftung kGross[] = {{" 10", 126}, {" 20", 92},  {" 30", 58}, {" 40", 24},
                                              {"-10", 194}, {"-20", 228}, {"-30", 262}};
    static constexpr Beschriftung kGanz[] = {{" 10", 140}, {" 20", 120}, {" 30", 100}, {" 40", 80},
                                             {" 50", 60},  {" 60", 40},  {"-10", 180}, {"-20", 200},
                                             {"-30", 220}, {"-40", 240}, {"-50", 260}};
    gr::setcolor(7);
    text(12, p.y_mitte, "  0");
    // The tables differ in length, so both become spans to give the choice one common type.
    for (const Beschriftung& b : gross ? std::span<const Beschriftung>(kGross) : std::span<const Beschriftung>(kGanz))
        text(b.text[0] == '-' ? 14 : 12, b.y, b.text);

    const bool praezession = ZUSTAND.PRAEZESSION;
    if (gross) {
        if (praezession) text(350, 310, "Die Praezession im Vergleich zum Jahr 2000 ist beruecksichtigt ");
        return;
    }
    const int y = p.karten_unten - 10;
    if (praezession) {
        text(round_even((max_x - 20) / 2.0L), y, "Die Praezession im Vergleich zu 2000 ist beruecksichtigt ");
        return;
    }
    static constexpr const char* kZeichen[] = {"PSC", "AQR", "CAP", "SGR", "SCO", "LIB",
                                               "VIR", "LEO", "CNC", "GEM", "TAU", "ARI"};
    // Right ascension grows to the left, so the signs run backwards from PSC. They stand 48 units
    // apart, two hours at 24 units an hour: with p.k = 1, PSC is at 85 and ARI at 613.
    for (int i = 1; i <= 12; ++i) text(round_even(p.k * (48 * i + 37)), y, kZeichen[i - 1]);
}

// Local clock times of the meridian transit along the top: the Sun's right
// ascension culminates at 12 h, each hour further east an hour later.
void durchgangs_skala(const EkliptikProjektion& p, int sonne_x) {
    const real stunde = 24.0L * p.massstab * p.k;
    // Brings the hour into 1..24, so midnight reads 24 and not 0: i = 12 gives 24, i = 13 gives 1
    // and i = -12 gives 24.
    auto stunde_text = [](int i) {
        int h = i + 12;
        while (h > 24) h -= 24;
        while (h < 1) h += 24;
        return fmt_int(h);
    };
    for (int i = 0;; ++i) {
        const int x = round_even(sonne_x - stunde * i);
        if (x > 30) text(x, 24, stunde_text(i));
        // Ends the leftward run when the next label would fall below x 60. With the Sun at 360 and
        // 24 pixels an hour the last label is at 72, because the next would be at 48.
        if (round_even(sonne_x - stunde * (i + 1)) < 60) break;
    }
    // Here i counts down, which moves to the right of the Sun and gives the hours before noon: i =
    // -1 is 11. The 12 is written a second time on the same spot.
    for (int i = 0; sonne_x - 24 * p.massstab * i <= 680; --i) {
        const real x = sonne_x - stunde * i;
        if (x > 30) text(round_even(x), 24, stunde_text(i));
    }
}

void kopf_kaesten(int max_x, int unten) {
    const Zustand& z = ZUSTAND;
    if (z.FARBE_AN) {
        RELIEF_FELD(max_x - 61, 1, max_x - 1, 15, 3);
        RELIEF_FELD(max_x - 181, 1, max_x - 65, 15, 3);
    } else if (!z.EKLIPTIK_MARKE) {
        gr::rectangle(max_x - 60, 2, max_x - 2, 13);
        gr::rectangle(max_x - 180, 2, max_x - 66, 13);
    }
    if (z.FARBE_AN) RELIEF_FELD(2, unten - 1, max_x - 2, unten + 13, 9);
    gr::setcolor(7);
    text(22, unten + 7, "RA ");
    // With EKLIPTIK_MARKE a title takes the place of the two command captions; in colour its field
    // covers both boxes drawn above.
    if (z.EKLIPTIK_MARKE) {
        if (z.FARBE_AN) RELIEF_FELD(max_x - 181, 1, max_x - 1, 15, 9);
        text(max_x - 90, 9, "ZENITHOVAR  5.0");
    } else {
        gr::setcolor(11);
        text(max_x - 31, 9, "F1 = ?");
        text(max_x - 124, 9, "Animation");
    }
}

// Right ascension along the bottom, with the line of 0 h.
void rektaszensions_skala(const EkliptikProjektion& p) {
    gr::setcolor(7);
    // Covers 28 hours, more than a full day, so the labels repeat where the band runs past 0 h: j
    // = 28 gives 26 and is labelled 2, j = 1 gives -1 and is labelled 23.
    for (int j = 28; j >= 1; --j) {
        const int d = round_even(24.1L * p.massstab * j);
        int h = j - 2;
        if (h < 1) h += 24;
        if (h > 24) h -= 24;
        const int x = round_even(p.k * (p.x_versatz - d));
        // Label 24 stands for 0 h and occurs twice, at j = 2 and j = 26.
        if (h == 24) gr::line(x, 30, x, p.karten_unten);
        text(x, 328, fmt_int(h));
    }
}

// The region of the scales: 1..5 magnified, 0 the whole band.
int bereich_nummer(real r, int z) {
    // Region 1 is accepted within a range, while the other factors are compared exactly, which
    // works because 2.5, 2.0, 1.5 and 1.0 have exact binary values. Factor 1.0 is shared by two
    // regions and needs the second scale to tell them apart; -1 means that no button is marked.
    if (r > 2.8L && r < 3.1L) return 1;
    if (r == 2.5L) return 2;
    if (r == 2.0L) return 3;
    if (r == 1.5L) return 4;
    if (r == 1.0L) return z == 3 ? 5 : 0;
    return -1;
}

void bereichs_leiste(int max_x, int max_y, int unten) {
    const Zustand& z = ZUSTAND;
    if (z.EKLIPTIK_MARKE) {
        if (z.FARBE_AN) {
            RELIEF_FELD(2, max_y - 15, 304, max_y - 1, 9);
            RELIEF_FELD(305, max_y - 15, max_x - 1, max_y - 1, 9);
        }
        gr::setcolor(15);
        text(64, unten + 21, "Darstellung d.");
        text(212, unten + 21, "ekliptiknahen Regionen");
        return;
    }
    // Left and right ends of the current region's button, regions 1..5 and 0.
    static constexpr int kKnopfLinks[] = {201, 81, 105, 129, 153, 177};
    const int bereich = bereich_nummer(z.EKLIPTIK_FAKTOR, z.MASSSTAB);
    if (z.FARBE_AN) {
        RELIEF_FELD(77, max_y - 15, 298, max_y - 1, 3);
        RELIEF_FELD(301, max_y - 15, 483, max_y - 1, 9);
        RELIEF_FELD(490, max_y - 15, 637, max_y - 1, 9);
        // Seven buttons on a 24-pixel pitch for 1 to 5, 0 and P. The sixth spans 197..220 and so
        // encloses the marker of region 0, which starts at 201; kKnopfLinks must follow a change
        // of this pitch.
        for (int w = 0; w <= 6; ++w) RELIEF_FELD(77 + 24 * w, max_y - 15, 100 + 24 * w, max_y - 1, 3);
        RELIEF_FELD(245, max_y - 15, 298, max_y - 1, 3);
        RELIEF_FELD(2, max_y - 15, 73, max_y - 1, 9);
        if (bereich >= 0) {
            const int links = kKnopfLinks[bereich];
            gr::setcolor(9);
            // Fills the marker after the button fields, which would cover it, and before the
            // digits, which have to stay readable on top.
            for (int y = max_y - 12; y <= max_y - 4; ++y) gr::line(links, y, links + 15, y);
        }
    } else if (bereich >= 0) {
        const int links = kKnopfLinks[bereich];
        const int breite = bereich == 0 || bereich == 5 ? 16 : 15;
        gr::rectangle(links, max_y - 14, links + breite, max_y - 2);
    }
    gr::setcolor(15);
    text(39, unten + 21, "Bereich:");
    gr::setcolor(11);
    text(188, unten + 21, "1  2  3  4  5  0  P  Menue");
}

// The tip at y 28 touches the strip of transit times under the 12, since the Sun culminates at 12
// h; the shaft ends at the Sun's place.
void sonnen_pfeil(int p, int q) {
    gr::setcolor(3);
    gr::line(p, 28, p, q);
    gr::line(p, 28, p + 5, 38);
    gr::line(p, 28, p - 5, 38);
    gr::setcolor(15);
}

}  // namespace

// Computed afresh from ZUSTAND on each call, so a later HORIZONT_LINIE meets the drawn chart only
// while the scales are unchanged.
EkliptikProjektion EKLIPTIK_PROJEKTION() {
    const Zustand& z = ZUSTAND;
    return ekliptik_projektion(z.EKLIPTIK_FAKTOR, z.MASSSTAB, z.PIXEL_MASSSTAB, gr::getmaxx(), gr::getmaxy());
}

void EKLIPTIK_KARTE() {
    Zustand& z = ZUSTAND;
    // A request left over from an earlier visit would otherwise end the loop of EKLIPTIK_ANSICHT
    // after its first input.
    ZUM_MENUE = false;
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    const int max_x = gr::getmaxx();
    const int max_y = gr::getmaxy();
    z.X_FAKTOR = static_cast<real>(max_x) / 720;
    gr::setbkcolor(z.HINTERGRUND);
    gr::setcolor(11);
    DATUMS_KASTEN = DatumsKasten{};
    CURSOR_X = 400;
    CURSOR_Y = 280;
    gr::setactivepage(0);
    const EkliptikProjektion p = EKLIPTIK_PROJEKTION();
    X_VERSATZ = p.x_versatz;
    KARTEN_UNTEN = p.karten_unten;
    Y_MITTE = p.y_mitte;

    rahmen(max_x, p.karten_unten);
    // Must precede HORIZONT_LINIE, which draws from the stored points and does not look at the
    // site or the sidereal time itself.
    HORIZONT_BERECHNEN();
    HORIZONT_LINIE(10);
    if (z.FARBE_AN) {
        RELIEF_FELD(2, 2, 29, 320, 9);
        RELIEF_FELD(37, 1, 286, 15, 9);
        RELIEF_FELD(max_x - 325, 1, max_x - 190, 15, 9);
        RELIEF_FELD(31, 16, max_x - 1, 29, 9);
    }
    deklinations_gitter(p, max_x);

    const int sonne_x = p.x(z.SONNEN_REKTASZENSION);
    const int sonne_y = p.y(z.SONNEN_DEKLINATION);
    gr::setcolor(15);
    text(163, 9, "Meridian-Durchgang (Ortszeit)");
    KENNZEILE();
    durchgangs_skala(p, sonne_x);

    gr::setcolor(11);
    text(15, 10, "Dk");
    gr::settextstyle(gr::DEFAULT_FONT, gr::VERT_DIR, 1);
    text(17, 294, "Dekli");
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);

    kopf_kaesten(max_x, p.karten_unten);
    rektaszensions_skala(p);
    gr::setcolor(11);
    gr::rectangle(0, 0, max_x, max_y);
    bereichs_leiste(max_x, max_y, p.karten_unten);
    const DatumsKasten kasten = datums_kasten_lage(z.EKLIPTIK_FAKTOR, z.MASSSTAB, p.k, max_x);
    DATUMS_KASTEN = kasten;

    naeherungs_ekliptik(p);
    sterne_zeichnen(p);
    sonnen_pfeil(sonne_x, sonne_y);
    // Placed after the stars, so that none of them shows through the box.
    STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(kasten.links, kasten.oben, gr::COPY_PUT);
    if (!z.EKLIPTIK_MARKE) PLANETEN_MARKEN();
}
