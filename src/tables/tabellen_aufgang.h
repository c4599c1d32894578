// Rise, transit and set of one body for the rows of the ephemeris charts:
// the date of the row at 12 h UT, the geometric horizon, times in zone time.
#pragma once
#include "platform/real.h"

struct AufUntergang {
    real AUFGANG = 0;             // rise, decimal hours of zone time 0..24
    real UNTERGANG = 0;           // set, decimal hours of zone time 0..24
    real DURCHGANG = 0;           // transit, decimal hours of zone time 0..24
    real SICHTBAR_STUNDEN = 0;    // whole hours above the horizon, 0..24
    real KULMINATIONS_HOEHE = 0;  // altitude at the transit, degrees
    bool ohne_auf_untergang = false;  // the body does not cross the horizon
};

// Greenwich sidereal time at 0 h UT of the Julian date jd (days), hours
// brought into 0..24 (before 1899 the series gives negative values).
real sternzeit_null(real jd);

// The semi-diurnal arc in sidereal hours for declination delta and latitude
// phi (degrees); the flag tells that the body does not cross the horizon.
struct TabellenHalbbogen {
    real stunden;
    bool ohne_auf_untergang;
};
TabellenHalbbogen HALBBOGEN(real delta, real phi);

// Zone time of the moment when the local sidereal time is s (hours), on the
// day whose Greenwich sidereal time at 0 h is theta0, at longitude
// laenge_grad (degrees, west positive) and zone difference zone (hours).
real zonenzeit_bei_sternzeit(real s, real theta0, real laenge_grad, real zone);

// Body n (1..10) from REKTASZENSION/DEKLINATION, JUL_DATUM, the site and
// ZONEN_DIFFERENZ of ZUSTAND.
AufUntergang AUF_UNTERGANG(int n);
