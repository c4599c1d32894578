// Rise, transit and set of one body for the rows of the ephemeris charts:
// the date of the row at 12 h UT, the geometric horizon, times in zone time.
#pragma once
#include "astro/aufgang.h"
#include "astro/winkel.h"
#include "runtime/real.h"

struct AufUntergang {
    real AUFGANG = 0;                 // rise, decimal hours of zone time 0..24
    real UNTERGANG = 0;               // set, decimal hours of zone time 0..24
    real DURCHGANG = 0;               // transit, decimal hours of zone time 0..24
    real SICHTBAR_STUNDEN = 0;        // whole hours above the horizon, 0..24
    real KULMINATIONS_HOEHE = 0;      // altitude at the transit, degrees
    bool ohne_auf_untergang = false;  // the body does not cross the horizon
};

// What every body and row of a chart shares: the site's latitude (with its
// sine and cosine) and longitude in degrees, and the zone difference.
struct TabellenOrt {
    real breite_grad;
    SinCos breite;
    real laenge_grad;
    real zone;  // hours
};
TabellenOrt tabellen_ort();  // of ZUSTAND

// Altitude at the transit (degrees) for declination delta and latitude phi
// (degrees), folded above 90. Summed as the charts sum it, delta + 90 first:
// the data sheets' KULMINATIONS_HOEHE adds 90 - phi first, and the last bit
// of the two may differ.
real tabellen_kulminations_hoehe(real delta, real phi);

// Body n (1..10) from REKTASZENSION/DEKLINATION, JUL_DATUM, the site and
// ZONEN_DIFFERENZ of ZUSTAND.
AufUntergang AUF_UNTERGANG(int n);

// The same at the site ort, with theta0 = sternzeit_null(JUL_DATUM) of the row
// (hours), computed once for all bodies of a row.
AufUntergang AUF_UNTERGANG(int n, const TabellenOrt& ort, real theta0);
