// The moment of ZUSTAND and everything computed from it, kept for the views
// that step through time: they step, recompute and draw, and the main menu
// gets its own moment and positions back when they end.
#pragma once
#include <array>
#include <cstdint>

#include "runtime/real.h"

// Saves the moment when made, puts it back when it goes: the Julian date and
// day number with their flag, the time argument, Delta-T, obliquity, UT,
// the local mean and sidereal time, the calendar date, and the results of
// the position computations (every body, the Sun, the Moon's apparent data
// and the last converted object).
class ZeitpunktSicherung {
   public:
    ZeitpunktSicherung();
    ~ZeitpunktSicherung();
    ZeitpunktSicherung(const ZeitpunktSicherung&) = delete;
    ZeitpunktSicherung& operator=(const ZeitpunktSicherung&) = delete;

    struct Felder;  // the list of the fields kept
    static constexpr std::size_t kReals = 26;
    static constexpr std::size_t kFelderJeKoerper = 9;
    static constexpr std::size_t kGanze = 6;

   private:
    std::array<real, kReals> reals_{};
    std::array<std::array<real, 12>, kFelderJeKoerper> koerper_{};
    std::array<std::int16_t, kGanze> ganze_{};
    std::int32_t terminator_ = 0;
    bool tagesnummer_gesetzt_ = false;
    bool phasen_datum_gesetzt_ = false;
    bool positionen_gueltig_ = false;
};

// Steps the moment by tage (days, negative back): JUL_DATUM and TAGESNUMMER
// move together, TAGESNUMMER_GESETZT is raised so the stepped date is shown,
// and ZEITARGUMENT_AUS_JD gives the time argument, Delta-T and obliquity.
// The positions are the caller's to compute, by the computation its view uses.
void zeitpunkt_verschieben(real tage);
