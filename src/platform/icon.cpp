/*
 * Draws the program's icon, a ringed planet among stars, either as pixels or as SVG text. Both
 * forms share the star list, the measures in units and the default colours. The pixel form paints
 * with the gr operations on the shared display, reads page 0 back through the palette and scales
 * the result to a square. The SVG form only writes text and leaves the display alone.
 */
#include "platform/icon.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/display.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "platform/scaler.h"
#include "runtime/rng.h"

namespace pc {
namespace {

// The icon is a square of 256 units; on the EGA page a row is 480/350 of a
// column, so the square takes 256 columns and 187 rows.
constexpr int kSeite = 256;
constexpr int kZeilen = 187;
constexpr double kZeileJeEinheit = static_cast<double>(kZeilen) / kSeite;

constexpr int kHimmel = 1, kStern = 15, kPlanet = 14, kBand = 6, kRingHinten = 7, kRingVorn = 15;
constexpr int kMitteX = 128, kMitteY = 128;  // units
constexpr int kPlanetRadius = 58;            // units
constexpr int kRingX = 116, kRingY = 30;     // half axes of the ring, units
constexpr int kRingBreite = 3;               // rings drawn inside each other
constexpr int kSterne = 28;

struct Stern {
    int x, y;  // units
};

// The stars come from the program's own generator; its seed is kept.
std::vector<Stern> sterne() {
    const std::uint32_t saat = rng::seed();
    // A fixed seed gives the same stars on each call, so the pixel and SVG icons match.
    rng::randseed(1991);
    std::vector<Stern> s;
    while (static_cast<int>(s.size()) < kSterne) {
        const int x = rng::random(kSeite), y = rng::random(kSeite);
        const int dx = x - kMitteX, dy = y - kMitteY;
        // Keeps stars more than 70 units from the centre: an offset of (50, 50) gives 5000 > 4900
        // and stays. Rejected draws are repeated until 28 are found.
        if (dx * dx + dy * dy > (kPlanetRadius + 12) * (kPlanetRadius + 12)) s.push_back({x, y});
    }
    rng::randseed(saat);
    return s;
}

// Rounds to the nearest row, for values from 0 up: 128 gives 93.5 + 0.5 = row 94, and 255 gives
// row 186, the last one.
int zeile(double einheiten) { return static_cast<int>(einheiten * kZeileJeEinheit + 0.5); }

// The planet's disc, row by row, and two bands across it.
void scheibe() {
    const int cy = zeile(kMitteY);
    const int ry = zeile(kPlanetRadius);
    for (int dy = -ry; dy <= ry; ++dy) {
        const double t = static_cast<double>(dy) / ry;
        const int dx = static_cast<int>(kPlanetRadius * std::sqrt(1 - t * t) + 0.5);
        // With ry = 42 the bands are row -14 and rows 10 and 11, counted from the centre.
        gr::setcolor(dy == -ry / 3 || dy == ry / 4 || dy == ry / 4 + 1 ? kBand : kPlanet);
        gr::line(kMitteX - dx, cy + dy, kMitteX + dx, cy + dy);
    }
}

// The half axes shrink by two columns and one row each time: 116 x 22, 114 x 21, 112 x 20.
void ring(int von_grad, int bis_grad, int farbe) {
    gr::setcolor(farbe);
    for (int i = 0; i < kRingBreite; ++i)
        gr::ellipse(kMitteX, zeile(kMitteY), von_grad, bis_grad, kRingX - 2 * i, zeile(kRingY) - i);
}

// The order makes the depth: the disc covers the middle of the ring's upper half, then the lower
// half is drawn over the disc.
void zeichnen(const std::vector<Stern>& s) {
    set_graphics_mode();
    gr::setcolor(kHimmel);
    for (int y = 0; y < kZeilen; ++y) gr::line(0, y, kSeite - 1, y);
    for (const Stern& st : s) gr::putpixel(st.x, zeile(st.y), kStern);
    ring(0, 180, kRingHinten);
    scheibe();
    ring(180, 360, kRingVorn);
}

std::string hex(int farbe) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", ega_rgb(kDefaultPalette[static_cast<std::size_t>(farbe)]));
    return text;
}

void svg(std::ostream& out, const std::vector<Stern>& s) {
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <defs><clipPath id=\"scheibe\"><circle cx=\"" << kMitteX << "\" cy=\"" << kMitteY << "\" r=\""
        << kPlanetRadius << "\"/></clipPath></defs>\n"
        << "  <rect width=\"256\" height=\"256\" fill=\"" << hex(kHimmel) << "\"/>\n";
    for (const Stern& st : s)
        out << "  <rect x=\"" << st.x << "\" y=\"" << st.y << "\" width=\"1.4\" height=\"1.4\" fill=\"" << hex(kStern)
            << "\"/>\n";
    // Runs from the ring's left end to its right end; sweep flag 1 takes it over the top, 0
    // through the bottom.
    auto bogen = [&](int farbe, bool hinten) {
        out << "  <path d=\"M " << kMitteX - kRingX << ' ' << kMitteY << " A " << kRingX << ' ' << kRingY << " 0 0 "
            << (hinten ? 1 : 0) << ' ' << kMitteX + kRingX << ' ' << kMitteY << "\" fill=\"none\" stroke=\""
            << hex(farbe) << "\" stroke-width=\"" << 2 * kRingBreite << "\"/>\n";
    };
    bogen(kRingHinten, true);
    out << "  <circle cx=\"" << kMitteX << "\" cy=\"" << kMitteY << "\" r=\"" << kPlanetRadius << "\" fill=\""
        << hex(kPlanet) << "\"/>\n";
    // The bands start as wide as the planet; the clip path trims them to the disc.
    for (double b : {-kPlanetRadius / 3.0, kPlanetRadius / 4.0})
        out << "  <rect x=\"" << kMitteX - kPlanetRadius << "\" y=\"" << kMitteY + b << "\" width=\""
            << 2 * kPlanetRadius << "\" height=\"2\" fill=\"" << hex(kBand) << "\" clip-path=\"url(#scheibe)\"/>\n";
    bogen(kRingVorn, false);
    out << "</svg>\n";
}

}  // namespace

std::vector<std::uint32_t> icon_pixels(int size) {
    zeichnen(sterne());
    std::vector<std::uint32_t> rgb;
    const Display& d = display();
    for (int y = 0; y < kZeilen; ++y)
        for (int x = 0; x < kSeite; ++x) rgb.push_back(ega_rgb(d.palette[d.pages[0][y][x]]));
    // The picture is already copied into rgb, so the display is no longer needed.
    reset_machine();
    SharpScaler scaler(kSeite, kZeilen);
    // Stretching 187 rows and 256 columns to the same length undoes the flattening, so the planet
    // comes out round.
    scaler.resize(size, size);
    std::vector<std::uint32_t> bild(static_cast<std::size_t>(size * size));
    scaler.scale(rgb.data(), bild.data(), size, {0, 0, size, size});
    return bild;
}

std::string icon_svg() {
    std::ostringstream out;
    svg(out, sterne());
    return out.str();
}

}  // namespace pc
