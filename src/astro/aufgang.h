// Rise, culmination and set of a body for the site and the date, with the
// rise and set azimuths and the time above the horizon. Geometric horizon
// (zenith distance 90 degrees) for every body.
#pragma once
#include "astro/winkel.h"
#include "runtime/real.h"

// Times in zone time, whole hours (0..23) and minutes (0..59).
struct AufgangDaten {
    int aufgang_stunde, aufgang_minute;
    int kulmination_stunde, kulmination_minute;
    int untergang_stunde, untergang_minute;
    int ueber_horizont_stunden, ueber_horizont_minuten;  // 0..24 hours
    real aufgang_azimut;                                 // degrees from north through east
    real untergang_azimut;                               // 360 - aufgang_azimut
    real halbbogen;                                      // semi-diurnal arc, sidereal hours
    // The body does not cross the horizon that day: rise and set are 0 h 0 min,
    // the time above the horizon 24 h (circumpolar) or 0 h (never rises).
    bool ZIRKUMPOLAR_ODER_NIE;
};

// Semi-diurnal arc in sidereal hours at latitude phi for declination delta
// (degrees); the flag is raised when the body does not cross the horizon.
struct Halbbogen {
    real stunden;
    bool zirkumpolar_oder_nie;
};
Halbbogen STUNDENWINKEL_HORIZONT(real phi, real delta);

// The same from the sine and cosine of the latitude, for callers that take
// many bodies or dates at one site.
Halbbogen stundenwinkel_horizont(SinCos breite, real delta);

// Rise azimuth in degrees from north through east at latitude phi for
// declination delta (degrees); the set azimuth is 360 less.
real AUFGANG_AZIMUT(real phi, real delta);

// Greenwich sidereal time (hours, brought into 0..24; before 1899 the series
// is negative) of the series 6.64607 + 2400.051262 T + 2.581e-5 T^2 at the
// Julian date jd (days).
real sternzeit_null(real jd);

// A time (hours) corrected once each way into 0..24.
real in_den_tag(real t);

// Zone time (hours 0..24) of the moment when the local sidereal time is s
// (hours), on the day whose Greenwich sidereal time at 0 h UT is theta0, at
// longitude laenge_grad (degrees, west positive) and zone difference zone
// (hours): the sidereal interval since 0 h UT is brought into one sidereal
// day before it becomes mean solar hours, so no whole day of 24 solar hours
// is added or taken off after the conversion.
real zonenzeit_bei_sternzeit(real s, real theta0, real laenge_grad, real zone);

// Body OBJEKT_NR from REKTASZENSION/DEKLINATION (decimal), JUL_DATUM,
// WELTZEIT, ZONEN_DIFFERENZ and the site.
AufgangDaten AUFGANG_UNTERGANG();
