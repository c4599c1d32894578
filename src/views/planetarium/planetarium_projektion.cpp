/*
 * Turns equatorial positions into azimuth and altitude, and works out pixels and scales.
 * ALLE_STERNE_BERECHNEN walks the linked catalogue with one rotation for the moment, takes the
 * quick estimate where it is certain and otherwise converts the record step by step. Site,
 * sidereal time and JAHR, and outside 1900..2100 also the date, have to be set in ZUSTAND before
 * it runs.
 */
#include "views/planetarium/planetarium_projektion.h"

#include <cmath>
#include <limits>

#include "astro/koordinaten.h"
#include "astro/winkel.h"
#include "catalog/sterne.h"
#include "platform/console.h"
#include "runtime/number_text.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_sterntabelle.h"

namespace {

// Every so many records the percentage done is written.
constexpr int kFortschrittSchritt = 318;

}  // namespace

Breite breite_aus_grad(real phi_grad) {
    const SinCos phi = sinus_kosinus(GRAD_ZU_RAD * phi_grad);
    return {phi.sin, phi.cos};
}

Horizont horizont_aus_stundenwinkel(real h, real sin_delta, real cos_delta, const Breite& b) {
    const SinCos t = sinus_kosinus(h);
    // x points north, y east and z up. A star on the equator a quarter turn past the meridian has
    // x = 0 and y = -1: azimuth 270, due west.
    const real x = sin_delta * b.cos_phi - cos_delta * t.cos * b.sin_phi;
    const real y = -cos_delta * t.sin;
    const real z = cos_delta * t.cos * b.cos_phi + sin_delta * b.sin_phi;
    return {arktan_vollkreis(y, x), arktan_quotient(z, std::sqrt(x * x + y * y))};
}

Horizont aequ_horizont(real alpha, real delta, real sternzeit, const Breite& b) {
    const real h = STUNDEN_ZU_RAD * sternzeit - STUNDEN_ZU_RAD * alpha;
    const SinCos d = sinus_kosinus(delta);
    const Horizont r = horizont_aus_stundenwinkel(h, d.sin, d.cos, b);
    return {r.azimut * RAD_ZU_GRAD, r.hoehe * RAD_ZU_GRAD};
}

Horizont AEQU_HORIZONT(real alpha, real delta) {
    return aequ_horizont(alpha, delta, ZUSTAND.STERNZEIT, breite_aus_grad(ORTS_BREITE_GRAD()));
}

Horizont STERN_HORIZONT_SCHNELL(const STERN& stern, real sternzeit, const Breite& b) {
    // REKT_CRAD counts hundredths of a radian, so 157 is 1.57, about a quarter turn.
    const real h = STUNDEN_ZU_RAD * sternzeit - 0.01L * stern.REKT_CRAD;
    const Horizont r = horizont_aus_stundenwinkel(h, stern.SIN_DEKL * 0.01L, stern.COS_DEKL * 0.01L, b);
    return {r.azimut / GRAD_ZU_RAD, r.hoehe / GRAD_ZU_RAD};
}

bool ohne_praezession(std::int32_t jahr) { return jahr >= 1900 && jahr <= 2100; }

namespace {

// The step-by-step conversion of one record: from the fast fields, or
// precessed from its catalogue position (through OBJ_REKTASZENSION and
// OBJ_DEKLINATION, which keep the last record's values).
Horizont10 stern_schrittweise(Zustand& z, const STERN& stern, bool schnell, const Breite& b) {
    Horizont r;
    if (schnell) {
        r = STERN_HORIZONT_SCHNELL(stern, z.STERNZEIT, b);
    } else {
        // 1230 becomes 12.30, hours before the point and minutes after it. Precession works on
        // that form, and only then is it made decimal, 12.5 hours.
        z.OBJ_REKTASZENSION = stern.REKT_HHMM / 100.0L;
        z.OBJ_DEKLINATION = stern.DEKL_GGMM / 100.0L;
        PRAEZESSION_ANWENDEN();
        const real alpha = GRAD_AUS_GRADMINUTEN(z.OBJ_REKTASZENSION);
        const real delta = GRAD_AUS_GRADMINUTEN(z.OBJ_DEKLINATION) * GRAD_ZU_RAD;
        r = aequ_horizont(alpha, delta, z.STERNZEIT, b);
    }
    return {static_cast<std::int16_t>(round_even(10 * r.azimut)), static_cast<std::int16_t>(round_even(10 * r.hoehe))};
}

}  // namespace

void ALLE_STERNE_BERECHNEN() {
    Zustand& z = ZUSTAND;
    const Breite b = breite_aus_grad(ORTS_BREITE_GRAD());
    const bool schnell = ohne_praezession(z.JAHR);
    const int anzahl = z.STERN_ANZAHL;
    // The rotation of the moment for all records, and radians to tenths of
    // a degree as each path converts them.
    Drehmatrix m = horizont_drehung(z.STERNZEIT, b);
    // The right-hand factor acts first: the star is precessed, then turned to the horizon.
    if (!schnell) m = m * praezessions_drehung(z.JUL_DATUM);
    const double faktor = static_cast<double>(schnell ? 10 / GRAD_ZU_RAD : 10 * RAD_ZU_GRAD);
    STERN* stern = STERN_KATALOG ? STERN_KATALOG->NAECHSTER : nullptr;
    // The head node is skipped, so record 1 is its successor. The walk ends at STERN_ANZAHL or at
    // the end of the list, whichever comes first.
    for (int i = 1; i <= anzahl && stern; ++i, stern = stern->NAECHSTER) {
        const SternRichtungen& richtung = stern_richtungen(i, *stern);
        // The last precessed record always goes step by step, for the
        // values it leaves in OBJ_REKTASZENSION and OBJ_DEKLINATION.
        const bool letzter = !schnell && (i == anzahl || !stern->NAECHSTER);
        Horizont10 e;
        // The direction has to match m: genau goes with the precession in m, schnell without it.
        if (letzter || !horizont10_schaetzen(m, schnell ? richtung.schnell : richtung.genau, faktor, e))
            e = stern_schrittweise(z, *stern, schnell, b);
        stern->AZIMUT10 = e.azimut;
        stern->HOEHE10 = e.hoehe;
        if (!z.GRAFIK_AKTIV && i % kFortschrittSchritt == 0) {
            con::gotoxy(57, 19);
            con::write(fmt_int(round_even(100.0L * i / anzahl), 3));
        }
    }
    z.STERNE_GUELTIG = true;
}

int x_versatz(real f, int k, int blick_azimut, int max_x) {
    // With f = 1, k = 3, direction 180 and max_x = 719 this is 540 - 360 = 180, and kartesisch
    // then puts azimuth 180 at pixel 360, mid-screen.
    return round_even(f * (round_even(static_cast<real>(blick_azimut) * k) - round_even(max_x / 2.0L)));
}

bool blick_passt(real f, int k, int blick_azimut, int max_x) {
    using Grenzen = std::numeric_limits<std::int16_t>;
    // With f = 1, k = 102 and max_x = 719, direction 330 gives 33660 - 360 = 33300, above 32767,
    // and is refused.
    const int x0 = x_versatz(f, k, blick_azimut, max_x);
    return blick_azimut >= Grenzen::min() && blick_azimut <= Grenzen::max() && x0 >= Grenzen::min() &&
           x0 <= Grenzen::max();
}

SinCos polar_richtung(real azimut) { return sinus_kosinus((360 - azimut) * GRAD_ZU_RAD); }

Punkt polar(const Polar& p, const SinCos& richtung, real hoehe) {
    // The zenith distance serves as radius, so altitude 90 falls on the centre.
    const real z = 90 - hoehe;
    return {p.cx + round_even(p.f * p.p * richtung.cos * z), p.cy + round_even(richtung.sin * z * p.q)};
}

Punkt polar(const Polar& p, real azimut, real hoehe) { return polar(p, polar_richtung(azimut), hoehe); }

real polar_grenze(real p) {
    // 2.5 and 5 are exact in binary, so comparing for equality works here; any other scale gets
    // 40.
    if (p == 2.5L) return -30;
    if (p == 5.0L) return 10;
    return 40;
}

int massstab_aus_winkel(int winkel) {
    // Avoids a division by zero. Angle 5 gives 102, angle 90 gives 6 + 2 = 8.
    if (winkel == 0) winkel = 1;
    return round_even(500.0L / winkel) + 2;
}

bool winkel_gueltig(int winkel) {
    const int k = massstab_aus_winkel(winkel);
    return winkel > 4 && winkel < 340 && k >= 3 && k <= 103;
}

int zoom_ein(int k) {
    int neu = round_even(k + k / 10.0L);
    if (neu > kMassstabGrenze) neu = kMassstabGrenze;
    // A tenth more would round back to the same number at small scales: 3.3 to 3, 4.4 to 4. These
    // two tests force 3 to 4 and 4 to 5.
    const real weiter = neu + neu / 10.0L;
    if (weiter > 4.1L && weiter < 5) neu = 5;
    const real danach = neu + neu / 10.0L;
    if (danach > 3.1L && danach < 4) neu = 4;
    return neu;
}

int zoom_aus(int k) {
    int neu = round_even(k - k / 10.0L);
    // 3 is the floor: 5 gives 4.5, rounds to 4 and drops to 3. The second test takes 6 through 5
    // to 4.
    if (neu - neu / 10.0L < 3.9L) neu = 3;
    const real danach = neu - neu / 10.0L;
    if (danach > 4.1L && danach < 4.9L) neu = 4;
    return neu;
}
