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
    const int w = (x2 - x1 + 8) / 8;
    const std::uint8_t* ebenen = bild.data() + 4;
    const bool farbig = gr::getmaxcolor() > 1;
    for (int j = 0; j < w; ++j) {
        std::uint8_t byte = ebenen[j];
        if (farbig) byte |= ebenen[w + j] | ebenen[2 * w + j] | ebenen[3 * w + j];
        zeile[static_cast<std::size_t>(j)] = byte;
    }
    return w;
}

}  // namespace

NadelFormat NADEL_FORMAT(real a, real b, bool nadel24, int xasp, int yasp, int max_y) {
    NadelFormat f{};
    f.zeilen_faktor = b * yasp / xasp;
    int hoechstens = 1440;
    f.pins = 24;
    if (!nadel24) {
        hoechstens = 1920;
        f.pins = 8;
        f.zeilen_faktor /= 0.3L;
    }
    f.spalten = std::min(round_even(f.zeilen_faktor * (max_y + 1)), hoechstens);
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
    const std::string kopf = z.DRUCKGRAFIK + static_cast<char>(f.spalten % 256) + static_cast<char>(f.spalten / 256);
    drucker.send(z.ZEILENABSTAND);
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(4 * f.pins));
    std::string band;
    bool abbruch = false;
    for (int spalte = 0; spalte < max_x && !abbruch && drucker.ok();) {
        band = kopf;
        const int ende = std::min(spalte + f.q * f.pins - 1, max_x);
        for (int v = f.spalten - 1; v >= 0; --v) {
            std::fill(zeile.begin(), zeile.end(), 0);
            zeile_lesen(spalte, ende, trunc32(v / f.zeilen_faktor), zeile);
            std::uint8_t acc = 0;
            std::uint8_t maske = f.maske1;
            for (int i = 0; i < f.pins / f.r; ++i) {
                if (zeile[static_cast<std::size_t>(f.q * i / 8)] & maske) acc |= f.maske2;
                if (f.r * (i + 1) % 8 == 0) {
                    band += static_cast<char>(acc);
                    acc = 0;
                } else {
                    acc = static_cast<std::uint8_t>(acc << f.r);
                }
                maske = (maske & 1) ? f.maske1 : static_cast<std::uint8_t>(maske >> f.q);
            }
        }
        band += "\r\n";
        drucker.send(band);
        spalte += f.q * f.pins / f.r;
        if (con::keypressed() && con::readkey() == key::ESC) abbruch = true;
    }
    if (abbruch) drucker.stop();
    drucker.send(z.NORMABSTAND);
    drucker.send("\r\f");
}

void HP_RASTER(int dpi, printer::Job& drucker) {
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    const real schritt = static_cast<real>(xasp) / yasp;
    const int max_x = gr::getmaxx();
    const int max_y = gr::getmaxy();
    const int w = (max_x + 1) / 8;
    dpi = dpi <= 75 ? 75 : dpi <= 100 ? 100 : dpi <= 150 ? 150 : 300;
    drucker.send("\x1b*t" + std::to_string(dpi) + "R\x1b*r0A");
    const std::string zeilen_kopf = "\x1b*b" + std::to_string(w) + "W";
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(w + 1));
    real pos = 0;
    do {
        zeile_lesen(0, max_x, round_even(pos), zeile);
        drucker.send(zeilen_kopf);
        drucker.send(std::string_view(reinterpret_cast<const char*>(zeile.data()), static_cast<std::size_t>(w)));
        pos += schritt;
    } while (round_even(pos) <= max_y && !con::keypressed() && drucker.ok());
    if (con::keypressed()) drucker.stop();
    drucker.send("\x1b*rB\f");
}
