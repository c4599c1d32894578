/*
 * Converts the graphics screen into dots for pin printers and for HP raster graphics. Both
 * routines fetch screen rows as packed bits with zeile_lesen, send them to the print job and, if
 * the job has a page, set the dots there as well. NADEL_RASTER prints the picture turned by 90
 * degrees, each band of pins taking a strip of screen columns, while HP_RASTER prints row by row
 * in the screen's orientation. NADEL_FORMAT turns the enlargements into pixel steps and masks, and
 * nadel_papier works out the matching paper grid from the same control sequences.
 */
#include "output/druck_raster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graph.h"
#include "state/zustand.h"

namespace {

// Screen row y from x1 to x2 as bytes of 8 pixels (leftmost in the highest
// bit), a bit set for every pixel that is not colour 0. Returns the byte count.
int zeile_lesen(int x1, int x2, int y, std::vector<std::uint8_t>& zeile) {
    std::vector<std::uint8_t> bild(gr::imagesize(x1, y, x2, y));
    gr::getimage(x1, y, x2, y, bild.data());
    // Rounds up to whole bytes: 640 pixels give 647 / 8 = 80, nine pixels give 2. zeile must have
    // room for that many.
    const int w = (x2 - x1 + 8) / 8;
    // The image starts with four bytes of width and height. In colour modes the four bit planes of
    // the row follow one after another, and their OR is 0 only where the pixel has colour 0.
    const std::uint8_t* ebenen = bild.data() + 4;
    const bool farbig = gr::getmaxcolor() > 1;
    for (int j = 0; j < w; ++j) {
        std::uint8_t byte = ebenen[j];
        if (farbig) byte |= ebenen[w + j] | ebenen[2 * w + j] | ebenen[3 * w + j];
        zeile[static_cast<std::size_t>(j)] = byte;
    }
    return w;
}

// Dots across an inch in a bit-image mode: the column density of the
// graphics command (ESC K, L, Y, Z or ESC * m).
double punkte_je_zoll(const std::string& grafik) {
    if (grafik.size() >= 2 && grafik[0] == '\x1b') {
        switch (grafik[1]) {
            case 'K': return 60;
            case 'L':
            case 'Y': return 120;
            case 'Z': return 240;
            case '*': break;
            default: return 60;
        }
        struct Modus {
            int m;
            double dpi;
        };
        constexpr Modus modi[] = {{0, 60},  {1, 120},  {2, 120}, {3, 240},  {4, 80},  {6, 90},
                                  {32, 60}, {33, 120}, {38, 90}, {39, 180}, {40, 360}};
        // ESC * carries its mode in the third byte: mode 39 gives 180 dots an inch. A mode not in
        // the table falls through to 60.
        const int m = grafik.size() >= 3 ? static_cast<unsigned char>(grafik[2]) : 0;
        for (const Modus& modus : modi)
            if (modus.m == m) return modus.dpi;
    }
    return 60;
}

// The paper of a dot-matrix print as a grid: across the dot columns of the
// graphics mode, down the line-spacing unit (1/216 in for 9 pins, 1/180 in
// for 24), of which one pin covers 3 or 1.
struct NadelPapier {
    double dpi_x, dpi_y;
    int pin_zeilen;  // grid rows a pin covers
    int vorschub;    // grid rows from band to band: the line spacing
};

// The grid is fine enough for each spacing command to be a whole number of rows. With 8 pins, ESC
// 3 with 21 gives 21 rows, ESC A with 8 gives 3 * 8 = 24, and without a known command it is 216 /
// 6 = 36.
NadelPapier nadel_papier(const Zustand& z, int pins) {
    const bool nadel9 = pins == 8;
    NadelPapier p{punkte_je_zoll(z.DRUCKGRAFIK), nadel9 ? 216.0 : 180.0, nadel9 ? 3 : 1, 0};
    const std::string& a = z.ZEILENABSTAND;
    const int n = a.size() >= 3 ? static_cast<unsigned char>(a[2]) : 0;
    if (a.size() >= 3 && a[0] == '\x1b' && a[1] == '3')
        p.vorschub = n;  // n units
    else if (a.size() >= 3 && a[0] == '\x1b' && a[1] == 'A')
        p.vorschub = 3 * n;  // n/72 in (9 pins) or n/60 in (24 pins)
    else
        p.vorschub = static_cast<int>(p.dpi_y / 6);  // 6 lines an inch
    return p;
}

// The dots of a band: each column byte's bits from the highest down are
// the pins from the top down.
void band_zeichnen(printer::Page& seite, const NadelPapier& p, int nummer, int pins, std::string_view spalten) {
    const int bytes = pins / 8;
    const int oben = nummer * p.vorschub;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const auto byte = static_cast<unsigned char>(spalten[i]);
        // With 24 pins three bytes make one dot column: byte 7 belongs to column 7 / 3 = 2 and, as
        // 7 % 3 = 1, holds pins 8 to 15.
        const int x = static_cast<int>(i) / bytes;
        for (int bit = 0; bit < 8; ++bit) {
            if (!((byte >> (7 - bit)) & 1)) continue;
            const int pin = static_cast<int>(i) % bytes * 8 + bit;
            for (int k = 0; k < p.pin_zeilen; ++k) seite.set(x, oben + pin * p.pin_zeilen + k);
        }
    }
}

}  // namespace

NadelFormat NADEL_FORMAT(real a, real b, bool nadel24, int xasp, int yasp, int max_y) {
    NadelFormat f{};
    // Printed dot columns per screen row. As the picture is turned, b stretches the screen's
    // height across the paper; at an aspect ratio of 1 and b = 3, 480 rows need 1440 columns, just
    // the limit for 24 pins.
    f.zeilen_faktor = b * yasp / xasp;
    int hoechstens = 1440;
    f.pins = 24;
    if (!nadel24) {
        hoechstens = 1920;
        f.pins = 8;
        f.zeilen_faktor /= 0.3L;
    }
    f.spalten = std::min(round_even(f.zeilen_faktor * (max_y + 1)), hoechstens);
    // The enlargement in eighths selects the step: q screen pixels are combined into one dot, or
    // one pixel becomes r dots. a = 2 gives 16 and r = 2; a = 3.1 gives 25 and r = 4, whereas 3.0
    // would give 24 and still r = 2.
    const int k = round_even(8 * a) % 256;
    struct Stufe {
        int bis, q, r;
    };
    constexpr Stufe stufen[] = {{1, 8, 1}, {3, 4, 1}, {6, 3, 1}, {12, 1, 1}, {24, 1, 2}, {48, 1, 4}, {255, 1, 8}};
    for (const Stufe& s : stufen) {
        if (k <= s.bis) {
            f.q = s.q;
            f.r = s.r;
            break;
        }
    }
    // maske1 covers the first q pixels of a byte, maske2 the lowest r bits: q = 1 gives 0x80, r =
    // 2 gives 0x03.
    f.maske1 = static_cast<std::uint8_t>(0xFF00 >> f.q);
    f.maske2 = static_cast<std::uint8_t>((1 << f.r) - 1);
    return f;
}

void NADEL_RASTER(real a, real b, printer::Job& drucker) {
    const Zustand& z = ZUSTAND;
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    const int max_x = gr::getmaxx();
    const NadelFormat f = NADEL_FORMAT(a, b, z.DRUCKER_ART == "Nadel24", xasp, yasp, gr::getmaxy());
    // The graphics command wants the column count with the low byte first: 1440 is sent as 160 and
    // 5.
    const std::string kopf = z.DRUCKGRAFIK + static_cast<char>(f.spalten % 256) + static_cast<char>(f.spalten / 256);
    drucker.send(z.ZEILENABSTAND);
    const NadelPapier papier = nadel_papier(z, f.pins);
    printer::Page* seite = drucker.page();
    if (seite) seite->grid(papier.dpi_x, papier.dpi_y, f.spalten);
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(4 * f.pins));
    std::string band;
    bool abbruch = false;
    for (int spalte = 0, nummer = 0; spalte < max_x && !abbruch && drucker.ok(); ++nummer) {
        band = kopf;
        const int ende = std::min(spalte + f.q * f.pins - 1, max_x);
        // Counting down starts the band with the lowest screen row, which produces the turn by 90
        // degrees.
        for (int v = f.spalten - 1; v >= 0; --v) {
            // zeile_lesen fills only the bytes it has read. Clearing first keeps the pins beyond
            // the right edge of the screen blank.
            std::fill(zeile.begin(), zeile.end(), 0);
            zeile_lesen(spalte, ende, trunc32(v / f.zeilen_faktor), zeile);
            std::uint8_t acc = 0;
            std::uint8_t maske = f.maske1;
            for (int i = 0; i < f.pins / f.r; ++i) {
                if (zeile[static_cast<std::size_t>(f.q * i / 8)] & maske) acc |= f.maske2;
                // A byte is full after 8 / r pixels, after four when r = 2. Until then the shift
                // makes room for the next r dots.
                if (f.r * (i + 1) % 8 == 0) {
                    band += static_cast<char>(acc);
                    acc = 0;
                } else {
                    acc = static_cast<std::uint8_t>(acc << f.r);
                }
                maske = (maske & 1) ? f.maske1 : static_cast<std::uint8_t>(maske >> f.q);
            }
        }
        if (seite) band_zeichnen(*seite, papier, nummer, f.pins, std::string_view(band).substr(kopf.size()));
        band += "\r\n";
        drucker.send(band);
        // A band uses up fewer screen columns when pixels are enlarged: 24 pins with r = 2 cover
        // 12.
        spalte += f.q * f.pins / f.r;
        // ESC ends the print after the current band; another key is read and dropped.
        if (con::keypressed() && con::readkey() == key::ESC) abbruch = true;
    }
    if (abbruch) drucker.stop();
    // Reached after a complete and a cancelled print alike, to set the normal spacing and eject
    // the page.
    drucker.send(z.NORMABSTAND);
    drucker.send("\r\f");
}

void HP_RASTER(int dpi, printer::Job& drucker) {
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    // Screen rows per printed row, which evens out pixels that are not square. At a ratio of 0.775
    // the positions run 0, 0.775, 1.55, so some screen rows are printed twice.
    const real schritt = static_cast<real>(xasp) / yasp;
    const int max_x = gr::getmaxx();
    const int max_y = gr::getmaxy();
    const int w = (max_x + 1) / 8;
    // Rounds up to the next of the four resolutions used here, with 300 as the upper limit: 120
    // becomes 150.
    dpi = dpi <= 75 ? 75 : dpi <= 100 ? 100 : dpi <= 150 ? 150 : 300;
    drucker.send("\x1b*t" + std::to_string(dpi) + "R\x1b*r0A");
    const std::string zeilen_kopf = "\x1b*b" + std::to_string(w) + "W";
    // One byte more than is sent: w is rounded down, but zeile_lesen rounds up when the width is
    // no multiple of 8.
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(w + 1));
    printer::Page* seite = drucker.page();
    if (seite) seite->grid(dpi, dpi, 8 * w);
    real pos = 0;
    int reihe = 0;
    do {
        zeile_lesen(0, max_x, round_even(pos), zeile);
        if (seite)
            for (int x = 0; x < 8 * w; ++x)
                if ((zeile[static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1) seite->set(x, reihe);
        drucker.send(zeilen_kopf);
        drucker.send(std::string_view(reinterpret_cast<const char*>(zeile.data()), static_cast<std::size_t>(w)));
        pos += schritt;
        ++reihe;
    } while (round_even(pos) <= max_y && !con::keypressed() && drucker.ok());
    if (con::keypressed()) drucker.stop();
    // Ends the raster graphics begun with ESC * r 0 A before the form feed ejects the page.
    drucker.send("\x1b*rB\f");
}
