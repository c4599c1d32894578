/*
 * Turns equatorial coordinates into azimuth and altitude and these into screen points, and steps
 * the chart scale for zooming. All conversions meet in horizont_aus_stundenwinkel, which works in
 * radians; its callers differ in where the sines and cosines come from and return degrees.
 * ALLE_STERNE_BERECHNEN runs the whole star list through them and stores the results in the
 * records. The projections and zoom functions use their arguments alone.
 */
#include "sky/planetarium_projektion.h"

#include <cmath>

#include "astro/koordinaten.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "shell/zustand.h"
#include "sky/sterne.h"

namespace {

// The factors are rounded, and 1 / kGradZuRad is about 57.2957796, not kRadZuGrad; swapping one
// for the other shifts results in the eighth digit.
constexpr real kStundenZuRad = 0.261799389L;
constexpr real kRadZuGrad = 57.2957777L;
constexpr real kGradZuRad = 0.0174532925L;
constexpr real kPi = 3.14159265358979323846264338327950288L;

// Every so many records the percentage done is written.
constexpr int kFortschrittSchritt = 318;

// Sine and cosine of one angle, and the arctangent, from the coprocessor's
// own instructions: extended precision at a fraction of the cost of the
// library's long double functions, which reduce every argument at length.
#if defined(__x86_64__) || defined(__i386__)
void sin_cos(real x, real& s, real& c) { __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(x)); }
// fpatan takes the arctangent of q over the 1 pushed before it and pops one value, so the stack is
// balanced. The result lies within a quarter turn of 0; the caller has to find the quadrant.
real arctan(real q) {
    real r;
    __asm__("fld1\n\tfpatan" : "=t"(r) : "0"(q));
    return r;
}
#else
void sin_cos(real x, real& s, real& c) {
    s = std::sin(x);
    c = std::cos(x);
}
real arctan(real q) { return std::atan(q); }
#endif

}  // namespace

// Computed once per latitude, so that a loop over many stars does not repeat it.
Breite breite_aus_grad(real phi_grad) {
    const real phi = kGradZuRad * phi_grad;
    return {std::sin(phi), std::cos(phi)};
}

Horizont horizont_aus_stundenwinkel(real h, real sin_delta, real cos_delta, const Breite& b) {
    real sin_h, cos_h;
    sin_cos(h, sin_h, cos_h);
    // x points north, y east and z to the zenith. The hour angle grows westward, hence the minus
    // sign in y.
    const real x = sin_delta * b.cos_phi - cos_delta * cos_h * b.sin_phi;
    const real y = -cos_delta * sin_h;
    const real z = cos_delta * cos_h * b.cos_phi + sin_delta * b.sin_phi;
    real a;
    // Directly east or west the quotient y / x does not exist, so the azimuth is set to 90 or 270
    // degrees; at the zenith it is 0 by convention.
    if (x == 0) {
        a = y > 0 ? kPi / 2 : (y < 0 ? 3 * kPi / 2 : 0);
    } else {
        a = arctan(y / x);
        // Brings the azimuth into 0 to 360 degrees. With x = -1 and y = -1 the arctangent gives 45
        // degrees, and adding 180 gives 225, the south-west.
        if (x < 0)
            a += kPi;
        else if (y < 0)
            a += 2 * kPi;
    }
    const real wurzel = std::sqrt(x * x + y * y);
    const real hoehe = wurzel == 0 ? (z < 0 ? -kPi / 2 : kPi / 2) : arctan(z / wurzel);
    return {a, hoehe};
}

// alpha is in hours but delta in radians. At sidereal time 6 h a star of 4 h has an hour angle of
// 2 h, or 30 degrees.
Horizont aequ_horizont(real alpha, real delta, real sternzeit, const Breite& b) {
    const real h = kStundenZuRad * sternzeit - kStundenZuRad * alpha;
    const Horizont r = horizont_aus_stundenwinkel(h, std::sin(delta), std::cos(delta), b);
    return {r.azimut * kRadZuGrad, r.hoehe * kRadZuGrad};
}

Horizont AEQU_HORIZONT(real alpha, real delta) {
    return aequ_horizont(alpha, delta, ZUSTAND.STERNZEIT, breite_aus_grad(ORTS_BREITE_GRAD()));
}

Horizont STERN_HORIZONT_SCHNELL(const STERN& stern, real sternzeit, const Breite& b) {
    // The record holds right ascension in hundredths of a radian and sine and cosine in
    // hundredths, so a SIN_DEKL of 50 means 0.5 and no trigonometry of the declination is needed.
    const real h = kStundenZuRad * sternzeit - 0.01L * stern.REKT_CRAD;
    const Horizont r = horizont_aus_stundenwinkel(h, stern.SIN_DEKL * 0.01L, stern.COS_DEKL * 0.01L, b);
    return {r.azimut / kGradZuRad, r.hoehe / kGradZuRad};
}

bool ohne_praezession(std::int32_t jahr) { return jahr >= 1900 && jahr <= 2100; }

void ALLE_STERNE_BERECHNEN() {
    Zustand& z = ZUSTAND;
    const Breite b = breite_aus_grad(ORTS_BREITE_GRAD());
    const bool schnell = ohne_praezession(z.JAHR);
    const int anzahl = z.STERN_ANZAHL;
    // The first record is only the head of the list; the stars start behind it. The loop ends at
    // the count or at the end of the list, whichever comes first.
    STERN* stern = STERN_KATALOG ? STERN_KATALOG->NAECHSTER : nullptr;
    for (int i = 1; i <= anzahl && stern; ++i, stern = stern->NAECHSTER) {
        Horizont r;
        if (schnell) {
            r = STERN_HORIZONT_SCHNELL(*stern, z.STERNZEIT, b);
        } else {
            // Precession works in place on these two ZUSTAND fields, so their former contents are
            // lost. 1530 becomes 15.30, hours and minutes, and after precession
            // GRAD_AUS_GRADMINUTEN makes decimals of it.
            z.OBJ_REKTASZENSION = stern->REKT_HHMM / 100.0L;
            z.OBJ_DEKLINATION = stern->DEKL_GGMM / 100.0L;
            PRAEZESSION_ANWENDEN();
            const real alpha = GRAD_AUS_GRADMINUTEN(z.OBJ_REKTASZENSION);
            const real delta = GRAD_AUS_GRADMINUTEN(z.OBJ_DEKLINATION) * kGradZuRad;
            r = aequ_horizont(alpha, delta, z.STERNZEIT, b);
        }
        // Stored in tenths of a degree. An azimuth of 359.96 rounds to 3600, not 0, so readers
        // must accept both.
        stern->AZIMUT10 = static_cast<std::int16_t>(round_even(10 * r.azimut));
        stern->HOEHE10 = static_cast<std::int16_t>(round_even(10 * r.hoehe));
        // The percentage is written at a text position, hence not in graphics mode. With 6366
        // stars it appears 20 times, from 5 to 100.
        if (!z.GRAFIK_AKTIV && i % kFortschrittSchritt == 0) {
            con::gotoxy(57, 19);
            con::write(fmt_int(round_even(100.0L * i / anzahl), 3));
        }
    }
    z.STERNE_GUELTIG = true;
}

int x_versatz(real f, int k, int blick_azimut, int max_x) {
    // Puts the viewing azimuth in mid-screen: with f = 1, k = 3, azimuth 180 and max_x 640 the
    // offset is 540 - 320 = 220, and kartesisch then gives x = 540 - 220 = 320.
    return round_even(f * (round_even(static_cast<real>(blick_azimut) * k) - round_even(max_x / 2.0L)));
}

Punkt kartesisch(const Kartesisch& p, real azimut, real hoehe) {
    return {round_even(p.k * p.f * azimut - p.x0), round_even(p.horizont_y - p.s * hoehe)};
}

Punkt polar(const Polar& p, real azimut, real hoehe) {
    // The zenith is the centre and the distance from it the radius. With positive scales, azimuth
    // 0 lies to the right and azimuth 90 above, since 360 - 90 = 270 has the sine -1.
    const real z = 90 - hoehe;
    real sin_a, cos_a;
    sin_cos((360 - azimut) * kGradZuRad, sin_a, cos_a);
    return {p.cx + round_even(p.f * p.p * cos_a * z), p.cy + round_even(sin_a * z * p.q)};
}

real polar_grenze(real p) {
    // Exact comparison works because 2.5 and 5.0 have exact binary values; a p that is merely
    // close gets 40.
    if (p == 2.5L) return -30;
    if (p == 5.0L) return 10;
    return 40;
}

int massstab_aus_winkel(int winkel) {
    // Avoids a division by zero, as winkel_gueltig calls this before it has checked the angle.
    if (winkel == 0) winkel = 1;
    return round_even(500.0L / winkel) + 2;
}

bool winkel_gueltig(int winkel) {
    const int k = massstab_aus_winkel(winkel);
    // From 5 to 339 degrees the scale falls from 102 to 3, so the angle limits decide.
    return winkel > 4 && winkel < 340 && k >= 3 && k <= 103;
}

int zoom_ein(int k) {
    // A tenth more is lost in rounding at small scales: 3 gives 3.3 and 4 gives 4.4, which would
    // stay put. The two tests below lift them to 4 and 5.
    int neu = round_even(k + k / 10.0L);
    if (neu > kMassstabGrenze) neu = kMassstabGrenze;
    const real weiter = neu + neu / 10.0L;
    if (weiter > 4.1L && weiter < 5) neu = 5;
    const real danach = neu + neu / 10.0L;
    if (danach > 3.1L && danach < 4) neu = 4;
    return neu;
}

int zoom_aus(int k) {
    int neu = round_even(k - k / 10.0L);
    // The lower end is 3: from 4 the step gives 3.6, rounded to 4 again, and 4 - 0.4 is below 3.9,
    // so 3 results. From 6 the step gives 5, which the last test turns into 4.
    if (neu - neu / 10.0L < 3.9L) neu = 3;
    const real danach = neu - neu / 10.0L;
    if (danach > 4.1L && danach < 4.9L) neu = 4;
    return neu;
}
