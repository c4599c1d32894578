// Time scales and the calendar: Universal Time, Julian date, the day number
// of a civil date, Delta-T, the time argument, the obliquity of the ecliptic,
// local mean and sidereal time; and back from a day number to a calendar
// date with era and weekday. Julian calendar up to 4 October 1582, Gregorian
// from 15 October 1582. Inputs and outputs are fields of ZUSTAND.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/cp437.h"
#include "runtime/real.h"

// Month shift, index 1..12: January and February count as months 13 and 14
// of the previous year.
inline constexpr std::array<std::int16_t, 13> MONATS_VERSCHIEBUNG = {0, 13, 14, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Weekday names, index 1 (Monday) .. 7 (Sunday).
inline constexpr std::array<std::string_view, 8> WOCHENTAG_NAMEN = {
    "",
    "Montag, der "_cp,
    "Dienstag, der "_cp,
    "Mittwoch, der "_cp,
    "Donnerstag, der "_cp,
    "Freitag, der "_cp,
    "Samstag, der "_cp,
    "Sonntag, der "_cp,
};

// Era names, index 1 (BC) and 2 (AD).
inline constexpr std::array<std::string_view, 3> AERA_NAMEN = {"", "v. Chr."_cp, "n. Chr."_cp};

// Month names, index 1..12.
inline constexpr std::array<std::string_view, 13> MONATS_NAMEN = {
    "",        "Januar"_cp, "Februar"_cp,   "Maerz"_cp,   "April"_cp,    "Mai"_cp,      "Juni"_cp,
    "Juli"_cp, "August"_cp, "September"_cp, "Oktober"_cp, "November"_cp, "Dezember"_cp,
};

// A calendar date: year in historical numbering (-1 = 1 BC, no year 0),
// month 1..12, day 1..31, era 1 = BC / 2 = AD, weekday 1 = Monday .. 7.
struct Kalenderdatum {
    std::int32_t jahr;
    int monat;
    int tag;
    int aera;
    int wochentag;
};

// Julian day number (noon-based, an integer) of the civil date jahr
// (historical), monat, tag.
real tagesnummer_aus_datum(std::int32_t jahr, int monat, int tag);

// The calendar date of the day number x.
Kalenderdatum datum_aus_tagesnummer(real x);

// Weekday 1 (Monday) .. 7 (Sunday) of the day number x.
int wochentag_aus_tagesnummer(real x);

// Date, clock time, zone and longitude of ZUSTAND in; sets ZEIT_DEZIMAL,
// WELTZEIT, WELTZEIT_ANZEIGE, TAG_UT, JUL_DATUM, TAGESNUMMER (provisionally
// the Julian date), DELTA_T, ZEIT_T, SCHIEFE and the local mean and sidereal
// time.
void ZEITEN_BERECHNEN();

// JUL_DATUM in; sets ZEIT_T (centuries of ephemeris time since JD 2415020.0),
// DELTA_T (days) and SCHIEFE.
void ZEITARGUMENT_AUS_JD();

// ZEIT_T in; SCHIEFE (mean obliquity of date, radians) out.
void SCHIEFE_BERECHNEN();

// WELTZEIT, JUL_DATUM and the site longitude in; sets ORTSZEIT (rounded to
// the minute) with ORTSZEIT_STUNDE/_MINUTE, and STERNZEIT (hours 0..24)
// with STERNZEIT_STUNDE/_MINUTE (truncated).
void STERNZEIT_BERECHNEN();

// JAHR, MONAT, TAG_EINGABE in; TAGESNUMMER out.
void DATUM_ZU_TAGESNUMMER();

// TAGESNUMMER in (recomputed from the date first unless TAGESNUMMER_GESETZT
// or PHASEN_DATUM_GESETZT is up; both are lowered); KALENDER_JAHR,
// KALENDER_MONAT, KALENDER_TAG, AERA and WOCHENTAG out.
void DATUM_AUS_TAGESNUMMER();

// TAGESNUMMER in, WOCHENTAG out.
void WOCHENTAG_BERECHNEN();
