// A random moment for the parts of the equality program, into ZUSTAND as the
// input screen leaves it: a date of the calendar (the year not 0, the day one
// that the calendar has, none of the ten days dropped in 1582), a time of day
// and a site (any latitude, longitude and zone the input screen takes).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// A packed value d.mm (degrees or hours and minutes) as the input boxes read
// it from its text, so that -0.30 is half a degree south or east.
inline real gepackt(long ganze, long minuten, bool negativ) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", negativ ? "-" : "", ganze, minuten);
    return std::strtold(text, nullptr);
}

// A packed angle of either sign up to `grenze` whole degrees; at the limit
// itself the minutes are 0 when `grenze_genau`.
inline real winkel_ziehen(Zufall& r, long grenze, bool grenze_genau) {
    const long grad = r.ganz(0, grenze);
    const long minuten = grenze_genau && grad == grenze ? 0 : r.ganz(0, 59);
    const bool negativ = r.ganz(0, 1) == 1;
    return gepackt(grad, minuten, negativ);
}

// The time of day, the site and its zone as the input screen takes them.
inline void uhrzeit_und_ort_setzen(Zufall& r) {
    Zustand& z = ZUSTAND;
    const long stunde = r.ganz(0, 23);
    z.ZEIT = gepackt(stunde, r.ganz(0, 59), false);
    z.BREITE = winkel_ziehen(r, 90, true);
    z.LAENGE = winkel_ziehen(r, 179, false);
    z.ZONEN_DIFFERENZ = static_cast<real>(r.ganz(-12, 12));
    z.ORT_NAME = " ";
}

}  // namespace gleichheit
