/*
 * Reads a rectangle of the shown page back as bit planes and stores it as a PCX file.
 * PCX_SCHREIBEN picks a free name, then collects the header and the coded rows in one string, and
 * opens the file only when that is complete. PCX_ZEILE fetches its bytes through EGA_EBENE_LESEN,
 * so the page must not change until the last row is coded.
 */
#include "output/pcx.h"

#include <cstdio>

#include "platform/display.h"
#include "platform/pictures.h"

std::uint8_t EGA_EBENE_LESEN(std::int32_t offset, std::uint8_t ebene) {
    const pc::Display& d = pc::display();
    const auto& seite = d.pages[d.visual_page];
    // Offset 165 is row 2, byte column 5, hence pixels 40 to 47, with pixel 40 in bit 0x80.
    const int y = offset / 80;
    const int x0 = (offset % 80) * 8;
    std::uint8_t byte = 0;
    for (int bit = 0; bit < 8; ++bit)
        if ((seite[y][x0 + bit] >> ebene) & 1) byte |= static_cast<std::uint8_t>(0x80 >> bit);
    return byte;
}

std::array<std::uint8_t, 128> PCX_KOPF(int xmin, int ymin, int xmax, int ymax) {
    std::array<std::uint8_t, 128> kopf{};
    auto wort = [&kopf](int offset, int wert) {
        kopf[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(wert & 0xFF);
        kopf[static_cast<std::size_t>(offset + 1)] = static_cast<std::uint8_t>((wert >> 8) & 0xFF);
    };
    kopf[0] = 0x0A;  // manufacturer
    kopf[1] = 5;     // version
    kopf[2] = 1;     // run-length encoding
    kopf[3] = 1;     // bits per pixel and plane
    wort(4, xmin);
    wort(6, ymin);
    wort(8, xmax);
    wort(10, ymax);
    wort(12, 640);
    wort(14, 349);
    for (std::size_t i = 0; i < 16; ++i) {
        // Two bits per primary: the primary bit counts 2, the secondary 1.
        const int p = PCX_PALETTE[i];
        // The sum runs from 0 to 3, and 85 stretches it to 0 to 255: value 0x14 gives red 170,
        // green 85, blue 0.
        auto anteil = [p](int primaer, int sekundaer) {
            return static_cast<std::uint8_t>((2 * ((p >> primaer) & 1) + ((p >> sekundaer) & 1)) * 85);
        };
        kopf[16 + 3 * i] = anteil(2, 5);
        kopf[17 + 3 * i] = anteil(1, 4);
        kopf[18 + 3 * i] = anteil(0, 3);
    }
    kopf[65] = 4;  // planes
    // Must equal b1 - b0 in PCX_ZEILE, or a reader loses the row boundaries: xmin 10 and xmax 100
    // give 13 - 1 = 12 bytes a plane.
    wort(66, (xmax / 8 + 1) - xmin / 8);
    wort(68, 1);  // colour palette
    for (std::size_t i = 94; i < kopf.size(); ++i) kopf[i] = ' ';
    return kopf;
}

void PCX_ZEILE(int y, int xmin, int xmax, std::string& code) {
    const int b0 = xmin / 8;
    const int b1 = xmax / 8 + 1;
    int prev = -1;
    int anzahl = 0;
    auto lauf_schreiben = [&code, &prev, &anzahl] {
        // A byte from 0xC0 up would be read as a count, so even a single one gets the prefix 0xC1.
        if (anzahl == 1 && prev < 0xC0) {
            code += static_cast<char>(prev);
        } else {
            code += static_cast<char>(0xC0 + anzahl);
            code += static_cast<char>(prev);
        }
    };
    // Runs may pass from one plane into the next, but end with the row. At least one byte column
    // is needed (xmin <= xmax), since the last run is written unconditionally.
    for (std::uint8_t ebene = 0; ebene < 4; ++ebene) {
        for (int spalte = b0; spalte < b1; ++spalte) {
            const int cur = EGA_EBENE_LESEN(80 * y + spalte, ebene);
            if (prev < 0) {
                prev = cur;
                anzahl = 1;
            } else if (cur == prev && anzahl < 63) {
                ++anzahl;
            } else {
                lauf_schreiben();
                prev = cur;
                anzahl = 1;
            }
        }
    }
    lauf_schreiben();
}

namespace {

bool schreiben(const std::string& name, const std::string& bytes) {
    if (name.empty()) return false;
    std::FILE* datei = std::fopen(name.c_str(), "wb");
    if (!datei) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
    // Closing comes first in the test, so the file is closed before it is removed, and a failure
    // while flushing counts as well.
    if (std::fclose(datei) != 0 || !ok) {
        std::remove(name.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string PCX_SCHREIBEN(int xmin, int ymin, int xmax, int ymax, std::string name) {
    name = pc::first_free_picture(name);
    if (name.empty()) return {};
    const auto kopf = PCX_KOPF(xmin, ymin, xmax, ymax);
    std::string bytes(kopf.begin(), kopf.end());
    for (int y = ymin; y <= ymax; ++y) PCX_ZEILE(y, xmin, xmax, bytes);
    if (!schreiben(pc::picture_path(name), bytes)) return {};
    return name.substr(6, 2);
}

std::string PCX_DATEINAME(int tag, int monat) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d_%02d_01.PCX", tag % 100, monat % 100);
    return name;
}
