// Star and body positions of the planetarium: from right ascension and
// declination to azimuth and altitude for the site, and from there to the
// pixels of the cartesian strip and of the polar disc. The formulas are
// small functions of their inputs; the procedures with the program's names
// read and write ZUSTAND and the catalogue records.
#pragma once
#include <cmath>
#include <cstdint>

#include "astro/winkel.h"
#include "runtime/real.h"

struct STERN;

// A horizon position: azimuth in degrees from north through east, 0..360,
// and altitude in degrees.
struct Horizont {
    real azimut;
    real hoehe;
};

// The site latitude as sine and cosine.
struct Breite {
    real sin_phi;
    real cos_phi;
};
Breite breite_aus_grad(real phi_grad);

// Azimuth and altitude in radians from the hour angle h (radians) and the
// declination given as sine and cosine.
Horizont horizont_aus_stundenwinkel(real h, real sin_delta, real cos_delta, const Breite& b);

// alpha in decimal hours, delta in radians, sternzeit (local sidereal time)
// in hours: azimuth and altitude in degrees (factor 57.2957777).
Horizont aequ_horizont(real alpha, real delta, real sternzeit, const Breite& b);
// The same with STERNZEIT and the site latitude of ZUSTAND.
Horizont AEQU_HORIZONT(real alpha, real delta);

// One catalogue record from its fields REKT_CRAD, SIN_DEKL and COS_DEKL
// (degrees by division by 0.0174532925).
Horizont STERN_HORIZONT_SCHNELL(const STERN& stern, real sternzeit, const Breite& b);

// AZIMUT10 and HOEHE10 (tenths of a degree) of records 1 to STERN_ANZAHL:
// from the fast fields when JAHR lies in 1900..2100, else precessed from
// REKT_HHMM/DEKL_GGMM. In text mode it writes the percentage done at
// column 57, row 19 after every 318th record. Sets STERNE_GUELTIG.
void ALLE_STERNE_BERECHNEN();

// The years whose catalogue positions need no precession.
bool ohne_praezession(std::int32_t jahr);

// A projected point, in screen pixels.
struct Punkt {
    int x, y;
};

// The cartesian strip: f = X_FAKTOR, k = MASSSTAB (pixels per degree on a
// 720-pixel screen), s = PIXEL_MASSSTAB (vertical pixels per degree),
// x0 = X_VERSATZ, horizont_y = HORIZONT_Y (all in pixels).
struct Kartesisch {
    real f;
    int k;
    real s;
    int x0;
    int horizont_y;
};
// X_VERSATZ for the view direction blick_azimut (degrees) on a screen of
// max_x + 1 pixels.
int x_versatz(real f, int k, int blick_azimut, int max_x);
// The view direction blick_azimut (degrees) at scale k keeps X_VERSATZ,
// a 16-bit number, without overflow on a screen of max_x + 1 pixels.
bool blick_passt(real f, int k, int blick_azimut, int max_x);
// azimut and hoehe in degrees. Inline: the star loops call it for every
// star and its copies a turn away.
inline Punkt kartesisch(const Kartesisch& p, real azimut, real hoehe) {
    return {round_even(p.k * p.f * azimut - p.x0), round_even(p.horizont_y - p.s * hoehe)};
}

// v rounded to the nearest whole number, ties to even, into n, when v lies
// more than abstand away from a tie; false otherwise. The double-precision
// shortcuts of the star loops use it: where their value stays within
// abstand of the 80-bit one, both round alike beyond it.
inline bool gewiss_gerundet(double v, double abstand, int& n) {
    if (!(std::fabs(v) < 0x1p51)) return false;
    // Below 2^51 the sum has no bits below the units: it rounds v to even
    // as the default rounding mode does, without a library call.
    const double g = (v + 0x1.8p52) - 0x1.8p52;
    if (std::fabs(v - g) > 0.5 - abstand) return false;
    n = static_cast<int>(g);
    return true;
}

// The polar disc: f = X_FAKTOR, p = POLAR_MASSSTAB, q = POLAR_Y_MASSSTAB,
// centre (cx, cy) in pixels.
struct Polar {
    real f;
    real p;
    real q;
    int cx, cy;
};
Punkt polar(const Polar& p, real azimut, real hoehe);
// The same in two steps: the sine and cosine of the direction on the disc
// for an azimuth (degrees), then the point for them and the altitude.
SinCos polar_richtung(real azimut);
Punkt polar(const Polar& p, const SinCos& richtung, real hoehe);
// The lowest altitude (degrees) of the polar region with scale p; stars
// at or below it are left out.
real polar_grenze(real p);

// MASSSTAB of a horizontal view angle (degrees): round(500 / angle) + 2.
int massstab_aus_winkel(int winkel);
// The view angle is accepted: 4 < angle < 340 and the scale within 3..103.
bool winkel_gueltig(int winkel);

// The largest MASSSTAB zooming in reaches (the scale of the narrowest view
// angle the dialog takes, 5 degrees).
constexpr int kMassstabGrenze = 102;
// MASSSTAB after one step of zooming in or out.
int zoom_ein(int k);
int zoom_aus(int k);
