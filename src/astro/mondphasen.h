// The next seven principal lunar phases from a low-precision Sun and Moon,
// each full moon checked for a lunar eclipse. Computation only; the Moon
// data sheet prints the list.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/cp437.h"
#include "runtime/real.h"

// Phase texts, index by phase kind 1..4.
inline constexpr std::array<std::string_view, 5> MONDPHASEN_TEXTE = {"", "Neumond    am "_cp, "1. Viertel am "_cp,
                                                                     "Vollmond   am "_cp, "3. Viertel am "_cp};

// One phase of the list.
struct Mondphase {
    int art;            // 1 new moon, 2 first quarter, 3 full moon, 4 last quarter
    real jul_datum;     // the moment, Julian date (UT)
    std::int32_t jahr;  // zone-time date: year in historical numbering (-1 = 1 BC)
    int monat;          // 1..12
    int tag;            // 1..31
    int stunde;         // zone time rounded to the whole minute; 60 minutes carry into the hour
    int minute;         // 0..59
    bool finsternis;    // full moon with an umbral lunar eclipse
    real groesse;       // umbral magnitude when finsternis, else 0
};

// JUL_DATUM, WELTZEIT and ZONEN_DIFFERENZ in: the seven phases in cyclic
// order from 16 days before 0 h UT of the date on, starting with the first
// phase after that moment, or with a new moon up to about 1.6 days before it. Sets FINSTERNIS_GROESSE when a listed
// full moon is eclipsed; TAGESNUMMER, the date fields and the Moon's data
// are left as they were.
std::array<Mondphase, 7> MONDPHASEN_BERECHNEN();

// Low-precision longitudes, degrees, reduced by whole turns (keeping the
// sign): the Moon for t centuries and the Sun for n days since JD 2451545.0.
real mondlaenge_einfach(real t);
real sonnenlaenge_einfach(real n);
