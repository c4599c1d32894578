// The body numbers, and the other values of OBJEKT_NR. The result arrays
// and KOERPER_NAMEN stay indexed by number; nr() gives the number of a
// body or object where an index or OBJEKT_NR needs it.
#pragma once
#include <cstdint>

enum class KOERPER_NR : std::int16_t {
    sonne = 1,
    merkur = 2,
    venus = 3,
    mars = 4,
    jupiter = 5,
    saturn = 6,
    uranus = 7,
    neptun = 8,
    pluto = 9,
    mond = 10,
    stern = 11,  // the star of the star sheet
};

// OBJEKT_NR when it names no body.
enum class Objekt : std::int16_t {
    keines = -1,             // the main menu, between views
    koordinaten = 0,         // typed coordinates on the star sheet, before the sheet takes 11
    planeten_stellung = 12,  // the planet-positions chart
    ekliptik = 13,           // the ecliptic chart
    planetarium = 14,
    verlassen = 99,  // left behind by the planet-positions chart and by "Zeigen ...?"
};

constexpr std::int16_t nr(KOERPER_NR k) { return static_cast<std::int16_t>(k); }
constexpr std::int16_t nr(Objekt o) { return static_cast<std::int16_t>(o); }
