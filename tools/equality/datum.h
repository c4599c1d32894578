// A random date of the calendar for the parts of the equality program: into
// ZUSTAND as the input screen leaves it, the year not 0, the day one that
// the calendar has (none of the ten days dropped in 1582).
#pragma once
#include <cstdint>

#include "input/eingabe.h"
#include "input/eingabe_zeitpunkt.h"
#include "optionen.h"
#include "state/zustand.h"

namespace gleichheit {

inline void datum_setzen(Zufall& r, long von_jahr, long bis_jahr) {
    Zustand& z = ZUSTAND;
    do z.JAHR = static_cast<std::int16_t>(r.ganz(von_jahr, bis_jahr));
    while (z.JAHR == 0);
    z.JAHR_ANZEIGE = z.JAHR;
    z.MONAT = static_cast<std::int16_t>(r.ganz(1, 12));
    MONATS_TAGE_BESTIMMEN();
    do z.TAG = static_cast<std::int16_t>(r.ganz(1, z.MONATS_TAGE));
    while (KALENDERLUECKE(z.JAHR, z.MONAT, z.TAG));
    z.TAG_EINGABE = z.TAG;
}

}  // namespace gleichheit
