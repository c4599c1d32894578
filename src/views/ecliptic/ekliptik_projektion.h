// The geometry of the ecliptic chart as small pure functions: the scales of
// the six regions, the projection of right ascension and declination to
// pixels, the horizon of the site, the line of the horizon legend and the
// place of the date box.
#pragma once
#include <array>
#include <cstdint>

#include "output/grafik_eingabe.h"
#include "runtime/real.h"

// The scales of one region of the chart.
struct EkliptikBereich {
    real faktor;            // EKLIPTIK_FAKTOR (R)
    std::int16_t massstab;  // MASSSTAB (Z): 1 the whole band, 3 a magnified window
    real pixel_massstab;    // PIXEL_MASSSTAB (S), pixels per half degree of declination
    real hoehen_massstab;   // HOEHEN_MASSSTAB, equal to S
};

// The region of key '0' to '5'; region 1 uses R = 2.9 on a screen narrower
// than 648 pixels (x_faktor = maxX / 720 below 0.9). Any other key gives
// region 0.
EkliptikBereich ekliptik_bereich(unsigned char taste, real x_faktor);

// The projection of one region on a screen of max_x x max_y pixels.
struct EkliptikProjektion {
    real k = 1;            // X_FAKTOR = maxX / 720
    int x_versatz = 0;     // X_VERSATZ X0 = nearest(720 R)
    int massstab = 1;      // Z
    real pixel = 1;        // S
    int karten_unten = 0;  // KARTEN_UNTEN = maxY - 28
    int y_mitte = 0;       // Y_MITTE Y0 = nearest(KARTEN_UNTEN / 2)

    // Right ascension alpha (hours) to the screen column:
    // nearest(k (X0 - 24 Z (alpha + 2))).
    int x(real alpha_h) const;
    // Declination delta (degrees) to the screen row: nearest(Y0 - 2 S delta).
    int y(real delta_grad) const;
};

EkliptikProjektion ekliptik_projektion(real faktor, int massstab, real pixel_massstab, int max_x, int max_y);

// One point of the horizon: right ascension (hours) and declination (degrees).
struct HorizontPunkt {
    real rektaszension;
    real deklination;
};
constexpr int kHorizontPunkte = 38;  // azimuths 0, 10, ..., 370 degrees

// The horizon of latitude phi (decimal degrees) at sidereal time theta
// (hours), at an altitude of 0.0001 rad, entry i at azimuth 10 i degrees.
// A point south of the equator keeps only its whole degrees (-12.7 gives -12).
std::array<HorizontPunkt, kHorizontPunkte> horizont_punkte(real phi_grad, real sternzeit_h);

// The row of the horizon legend's line for latitude phi (decimal degrees) and
// HOEHEN_MASSSTAB h: 2 d + 160 with d = nearest(h (90 - phi)), folded by
// 180 h when above 90 h. The line is drawn only when 20 < row < 320.
int horizont_legende_y(real phi_grad, real hoehen_massstab);

// The box of the date and the messages, placed off the ecliptic of the
// region (k = maxX / 720).
DatumsKasten datums_kasten_lage(real faktor, int massstab, real k, int max_x);
