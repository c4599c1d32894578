// The Moon: mean arguments, a series of 20 terms in longitude, 11 in
// latitude and 3 in parallax, apparent data and age; and the check of a
// full moon for a lunar eclipse with its umbral magnitude.
#pragma once
#include "astro/winkel.h"
#include "runtime/real.h"

// Mean arguments of the Moon and the Sun for the time argument t (Julian
// centuries of ephemeris time since JD 2415020.0); radians.
struct MondArgumente {
    real l_strich;       // L': mean longitude of the Moon
    real m_strich;       // M': mean anomaly of the Moon
    real knoten;         // Omega: longitude of the node
    real e_faktor;       // E: eccentricity factor of the terms with the Sun's anomaly
    real l_sonne;        // L: mean longitude of the Sun
    real m_sonne;        // M: mean anomaly of the Sun
    real e_sonne;        // e: eccentricity of the Earth's orbit
    real laenge_sonne;   // the Sun's true longitude
    real l_zwei_strich;  // L'': corrected mean longitude of the Moon
    real d;              // D: mean elongation
    real f;              // F: argument of latitude
    real m1;             // M1: corrected anomaly of the Sun
    real m_strich1;      // M'1: corrected anomaly of the Moon
    real mittelpunkt;    // Z: equation of the centre of the Moon
    real kos_m_strich1;  // cos M'1, for the parallax
};

MondArgumente MOND_ARGUMENTE(real t);

// Omega of MOND_ARGUMENTE alone, for the charts that mark the nodes.
real mond_knoten(real t);

// Ecliptic longitude (reduced by whole turns) and latitude of the Moon and
// its horizontal parallax, radians, from the arguments.
struct MondOrt {
    real laenge;
    real breite;
    real parallaxe;
};

MondOrt mond_ort(const MondArgumente& a);

// ZEIT_T and SCHIEFE in; sets OBJ_REKTASZENSION (hours) and OBJ_DEKLINATION
// (degrees) with REKTASZENSION[10] and DEKLINATION[10], MOND_HALBMESSER
// (radians), MONDALTER (days since new moon) and TERMINATOR (degrees).
void MOND_BERECHNEN();

// The same with the obliquity SCHIEFE given by its sine and cosine.
void mond_berechnen(SinCos schiefe);

// Checks the full moon near the Julian date jd (UT) for an umbral lunar
// eclipse: iterates to the opposition in right ascension and compares the
// Moon's least distance from the shadow axis with the umbra. Returns the
// umbral magnitude (positive when eclipsed) and, when it is positive, stores
// it in FINSTERNIS_GROESSE. ZEIT_T, DELTA_T and SCHIEFE are left as they
// were; MONDPHASEN_SUCHE is up while it runs.
real FINSTERNIS_PRUEFEN(real jd);
