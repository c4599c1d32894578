// Scripted sessions of the ecliptic chart and what the tests read from
// their pictures, shared by the tests of the view and of the animation.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "hardcopy_sitzung.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "support/machine.h"
#include "support/session.h"

namespace ekliptik_test {

using Zeilen = std::vector<std::string>;

inline constexpr std::uint32_t kWeiss = 0xFFFFFF;
inline constexpr std::uint32_t kGrau = 0xAAAAAA;   // colour 7
inline constexpr std::uint32_t kCyan = 0x00AAAA;   // colour 3
inline constexpr std::uint32_t kGruen = 0x00AA00;  // colour 2
inline constexpr std::uint32_t kLila = 0xAA00AA;   // colour 5

inline const Zeilen kBerlin = {"key RETURN", "text 9", "key RETURN"};

inline Zeilen eigener_ort(const std::string& breite, const std::string& laenge) {
    return {"key n", "text " + breite, "key RETURN", "text " + laenge, "key RETURN", "text 1", "key RETURN"};
}

// The input screen (the --clock moment or another year), the site, key E;
// then `vorher` (the precession answer), S for the constellation figures,
// and the given lines in the chart. The printer writes to drucker.prn.
inline zvtest::Result ekliptik(const Zeilen& danach, const Zeilen& ort = kBerlin, const std::string& jahr = "",
                               const Zeilen& vorher = {}, Zeilen args = {"--no-mouse"},
                               const std::string& monitor = "Color") {
    zvtest::Session s;
    s.default_config = false;
    s.files["ZV4.INI"] = hardcopy_test::zv4_ini("Nadel24", monitor);
    s.script = {"wait 2000"};
    if (!jahr.empty()) s.script.push_back("text " + jahr);
    s.script.insert(s.script.end(), {"key RETURN", "key RETURN", "key RETURN", "key RETURN"});
    s.script.insert(s.script.end(), ort.begin(), ort.end());
    s.script.insert(s.script.end(), {"key e", "wait 500", "snap frage"});
    s.script.insert(s.script.end(), vorher.begin(), vorher.end());
    s.script.insert(s.script.end(), {"key s", "wait 500", "snap karte"});
    s.script.insert(s.script.end(), danach.begin(), danach.end());
    args.push_back("--printer drucker.prn");
    s.args = args;
    return zvtest::run(s);
}

// Pixels of text drawn at (x, y) centred in the default font, here, that
// differ from the snapshot's pixels of the colour farbe.
inline int text_abweichungen(const zvtest::Snapshot& s, int x, int y, const std::string& text,
                             std::uint32_t farbe = kWeiss) {
    zvtest::start_graphics();
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::setcolor(15);
    gr::outtextxy(x, y, text);
    const int breite = gr::textwidth(text);
    int falsch = 0;
    for (int py = y - 4; py <= y + 3; ++py)
        for (int px = x - breite / 2; px <= x + breite / 2; ++px)
            falsch += (pc::display().pages[0][py][px] == 15) != (s.pixel(px, py) == farbe);
    return falsch;
}

// The text drawn here (as above) stands in the snapshot, over the chart:
// within the box of its lit pixels at most one in eight differs (a star or
// a line may cross it).
inline bool text_passt(const zvtest::Snapshot& s, int x, int y, const std::string& text, std::uint32_t farbe = kWeiss) {
    text_abweichungen(s, x, y, text, farbe);  // draws the text here
    const auto& seite = pc::display().pages[0];
    int x1 = 640, x2 = -1, y1 = 350, y2 = -1, lit = 0;
    for (int py = y - 4; py <= y + 3; ++py)
        for (int px = 0; px < 640; ++px)
            if (seite[py][px] == 15) {
                x1 = std::min(x1, px), x2 = std::max(x2, px), y1 = std::min(y1, py), y2 = std::max(y2, py);
                ++lit;
            }
    int falsch = 0;
    for (int py = y1; py <= y2; ++py)
        for (int px = x1; px <= x2; ++px) falsch += (seite[py][px] == 15) != (s.pixel(px, py) == farbe);
    return lit > 0 && falsch <= lit / 8;
}

inline int zaehlen(const zvtest::Snapshot& s, int x1, int y1, int x2, int y2, std::uint32_t farbe) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == farbe;
    return n;
}

// The moment of the sessions at Berlin, with its positions.
inline void berlin_2000() {
    astro_test::moment(2000, 1, 1, 12.00L, 1, astro_test::kBerlinBreite, astro_test::kBerlinLaenge);
    POSITIONEN_BERECHNEN();
}

struct Punkt {
    int x, y;
};

inline Punkt projiziert(real alpha, real delta, real r, int z, real s) {
    const real k = 639.0L / 720;
    return {static_cast<int>(std::lrint(k * (std::lrint(720 * r) - 24 * z * (alpha + 2)))),
            static_cast<int>(std::lrint(160 - 2 * s * delta))};
}

// The date written by the animation, "dd. mm. yyyy" as the box shows it.
inline std::string datum_text(real tagesnummer) {
    const Kalenderdatum d = datum_aus_tagesnummer(tagesnummer);
    return fmt_int(d.tag, 2) + "." + fmt_int(d.monat, 3) + "." + fmt_int(d.jahr, 5);
}

}  // namespace ekliptik_test
