#include "astro/zeit.h"

#include <cmath>
#include <cstdint>

#include "state/zustand.h"

namespace {

// Brings an hour value that is at most one day off into 0..24: one
// correction each way.
real stunden_reduzieren(real x) {
    if (x > 24) x -= 24;
    if (x < 0) x += 24;
    return x;
}

// Carries of a clock time split into hours and minutes: 60 minutes into the
// hour, negative minutes from it, a negative hour into the previous day.
void minuten_uebertragen(real& hh, real& mm) {
    if (mm == 60) {
        hh += 1;
        mm = 0;
    }
    if (mm < 0) {
        hh -= 1;
        mm += 60;
    }
    if (hh < 0) hh += 24;
}

// The calendar switch: dates from 15 October 1582 on are Gregorian.
bool gregorianisch(std::int32_t jahr, int monat, real tag) {
    return jahr + monat / 100.0L + tag / 10000.0L >= 1582.1005L;
}

// Gregorian correction for the March-based year y: 2 - int(y / 100) +
// int(int(y / 100) / 4). Integer division truncates toward zero as int does,
// and a quotient of whole numbers by 100 or 4 that is not whole lies at least
// 1/100 from every whole number, so no rounding could have carried it over.
std::int32_t gregor_korrektur(std::int32_t y) {
    const std::int32_t a = y / 100;
    return 2 - a + a / 4;
}

// int(365.25 y) and int(0.75 - 365.25 y) for a whole y: both products are
// exact in real precision, so the integer forms (1461 y) / 4 and
// (3 - 1461 y) / 4, truncated toward zero, give the same whole numbers.
std::int32_t jahres_tage(std::int32_t y) { return static_cast<std::int32_t>(1461LL * y / 4); }
std::int32_t jahres_tage_vor_null(std::int32_t y) { return static_cast<std::int32_t>((3 - 1461LL * y) / 4); }

// int(r / 30.6001) and int(30.6001 k) for the whole day counts r and month
// numbers k of the calendar conversion, in double precision: 30.6001 =
// 306001 / 10000, so below r = 306001 neither value comes nearer than
// 1/306001 to a whole number, far more than double's rounding could bridge.
std::int32_t monat_aus_tagen(std::int32_t r) { return static_cast<std::int32_t>(r / 30.6001); }
std::int32_t tage_vor_monat(int k) { return static_cast<std::int32_t>(30.6001 * k); }

// int(v) for the values of the calendar conversion (below 2^31), taken
// from v rounded to double, which the SSE unit truncates without the
// coprocessor's switch of the rounding mode. Rounding to double moves v by
// at most 1.2e-16 |v|; only a v within that of a whole number could truncate
// otherwise, so a v within 1e-9 (1 + |v|) of one takes the real truncation.
std::int32_t ganz(real v) {
    const double d = static_cast<double>(v);
    const double rest = std::fabs(d - static_cast<double>(static_cast<std::int64_t>(d)));
    if (rest < 1e-9 * (1 + std::fabs(d)) || 1 - rest < 1e-9 * (1 + std::fabs(d))) return trunc32(v);
    return static_cast<std::int32_t>(d);
}

// Julian date (UT) of the historical date jahr/monat at day d with its
// fraction; tag is the whole day, which decides the calendar.
real julianisches_datum(std::int32_t jahr, int monat, real tag, real d) {
    const std::int32_t astro_jahr = jahr < 0 ? jahr + 1 : jahr;
    std::int32_t y = astro_jahr;
    int m = monat;
    if (monat <= 2) {
        y -= 1;
        m += 12;
    }
    const std::int32_t b = gregorianisch(jahr, monat, tag) ? gregor_korrektur(y) : 0;
    if (y > 0) return 1720994.5L + b + d + tage_vor_monat(m + 1) + jahres_tage(y);
    return 1720994.5L + d + tage_vor_monat(m + 1) - jahres_tage_vor_null(y);
}

}  // namespace

real tagesnummer_aus_datum(std::int32_t jahr, int monat, int tag) {
    std::int32_t a = jahr < 0 ? jahr + 1 : jahr;
    const int b = MONATS_VERSCHIEBUNG[static_cast<std::size_t>(monat)];
    if (b > 12) a -= 1;
    const std::int32_t korrektur = gregorianisch(jahr, monat, tag) ? gregor_korrektur(a) : 0;
    if (a < 0) return 1720995.0L + tag + tage_vor_monat(b + 1) - jahres_tage_vor_null(a);
    return 1720995.0L + tag + tage_vor_monat(b + 1) + korrektur + jahres_tage(a);
}

Kalenderdatum datum_aus_tagesnummer(real x) {
    const real tage = x - 1720995;
    std::int32_t y = ganz(tage / 365.25L);
    std::int32_t r = 0;
    int m = 0;
    int d = 0;
    if (x <= 1721117) {
        for (;;) {
            r = ganz(tage + jahres_tage_vor_null(y));
            m = monat_aus_tagen(r) - 1;
            if (m >= 3) break;
            y -= 1;
        }
        d = r - tage_vor_monat(m + 1);
    } else {
        const bool gregor = x >= 2299161;
        std::int32_t b = 0;
        if (gregor) {
            for (;;) {
                b = gregor_korrektur(y);
                const std::int32_t y2 = ganz((tage - b) / 365.25L);
                if (y2 == y) break;
                y = y2;
            }
        }
        for (;;) {
            r = ganz(tage - b - jahres_tage(y));
            m = monat_aus_tagen(r) - 1;
            d = r - tage_vor_monat(m + 1);
            if (m >= 3) break;
            y -= 1;
            b = gregor ? gregor_korrektur(y) : 0;
        }
    }
    if (m > 12) {
        m -= 12;
        y += 1;
    }
    int aera = 2;
    if (y <= 0) {
        y -= 1;
        aera = 1;
    }
    return {y, m, d, aera, wochentag_aus_tagesnummer(x)};
}

int wochentag_aus_tagesnummer(real x) { return ganz(x - 7 * static_cast<real>(ganz(x / 7))) + 1; }

void ZEITEN_BERECHNEN() {
    Zustand& z = ZUSTAND;
    const real h = int_r(z.ZEIT) + frac(z.ZEIT) / 0.6L;
    z.ZEIT_DEZIMAL = h;
    z.WELTZEIT = stunden_reduzieren(h - z.ZONEN_DIFFERENZ);
    z.WELTZEIT_ANZEIGE = stunden_reduzieren(z.ZEIT - z.ZONEN_DIFFERENZ);
    // The UT moment may lie on the previous or the next calendar day; the
    // day with its fraction counts that day.
    z.TAG_UT = z.TAG_EINGABE + (h - z.ZONEN_DIFFERENZ) / 24;
    z.JUL_DATUM = julianisches_datum(z.JAHR, z.MONAT, z.TAG_EINGABE, z.TAG_UT);
    // Replaced by the day number of the civil date when a view prints the date.
    z.TAGESNUMMER = z.JUL_DATUM;
    ZEITARGUMENT_AUS_JD();
    STERNZEIT_BERECHNEN();
}

void ZEITARGUMENT_AUS_JD() {
    Zustand& z = ZUSTAND;
    const real t0 = (z.JUL_DATUM - 2415020) / 36525;
    z.DELTA_T = 0.0003L + 0.0008L * t0 + 0.0003467L * t0 * t0;
    z.ZEIT_T = t0 + z.DELTA_T / 36525;
    SCHIEFE_BERECHNEN();
}

void SCHIEFE_BERECHNEN() {
    Zustand& z = ZUSTAND;
    const real t = z.ZEIT_T;
    z.SCHIEFE = 0.409314618L - 0.000227067336L * t - 2.79252681e-08L * t * t + 8.72664626e-09L * t * t * t;
}

void STERNZEIT_BERECHNEN() {
    Zustand& z = ZUSTAND;
    const real laenge = ORTS_LAENGE_GRAD();

    // Local mean time, rounded to the minute.
    const real x_tag = z.WELTZEIT - 4 * laenge / 60;  // hours, before the wrap
    real x = 24 * frac(x_tag / 24);
    real hh = int_r(x);
    real mm = round_even_r(60 * (x - hh));
    const real ss = round_even_r(0.5L + 60 * (60 * (x - hh) - mm));
    if (ss > 30) mm += 1;
    minuten_uebertragen(hh, mm);
    z.ORTSZEIT_STUNDE = static_cast<std::int16_t>(hh);
    z.ORTSZEIT_MINUTE = static_cast<std::int16_t>(mm);
    z.ORTSZEIT = hh + mm / 60;

    // Greenwich mean sidereal time at 0 h UT, then local sidereal time.
    const real j0 = z.JUL_DATUM - 0.04166667L * z.WELTZEIT;
    const real t0 = (j0 - 2415020) / 36525;
    real theta0 = 6.64607L + 2400.05126L * t0 + 2.581e-05L * t0 * t0;
    theta0 = 24 * frac(theta0 / 24);
    // The rounded local mean time counted from 0 h UT of the Julian date's
    // day: a day less where the site is still on the previous date, a day
    // more where it is already on the next (the whole days that bring it
    // nearest to the unwrapped value; a time just before 0 h that rounds to
    // 0.00 is not wrapped). With the longitude term below it gives UT in
    // sidereal hours, (UT - lambda/15 + lambda/15) / 0.997269566.
    const real ortszeit_ut_tag = z.ORTSZEIT + 24 * round_even_r((x_tag - z.ORTSZEIT) / 24);  // hours
    real s = ortszeit_ut_tag / 0.997269566L + (theta0 - laenge / 15);
    s = 24 * frac(s / 24);
    s = s + laenge / (15 * 0.997269566L);
    if (s < 0) s += 24;
    s = 24 * frac(s / 24);
    z.STERNZEIT = s;

    // Hours and minutes, truncated.
    real sh = int_r(s);
    real sm = int_r(60 * (s - sh));
    const real sec = int_r(0.5L + 60 * (60 * (s - sh) - sm));
    if (sec == 60) sm += 1;
    minuten_uebertragen(sh, sm);
    z.STERNZEIT_STUNDE = static_cast<std::int16_t>(round_even(sh));
    z.STERNZEIT_MINUTE = static_cast<std::int16_t>(round_even(sm));
}

void DATUM_ZU_TAGESNUMMER() {
    const Zustand& z = ZUSTAND;
    ZUSTAND.TAGESNUMMER = tagesnummer_aus_datum(z.JAHR, z.MONAT, static_cast<int>(trunc32(z.TAG_EINGABE)));
}

void DATUM_AUS_TAGESNUMMER() {
    Zustand& z = ZUSTAND;
    if (!z.TAGESNUMMER_GESETZT && !z.PHASEN_DATUM_GESETZT) DATUM_ZU_TAGESNUMMER();
    z.TAGESNUMMER_GESETZT = false;
    z.PHASEN_DATUM_GESETZT = false;
    const Kalenderdatum k = datum_aus_tagesnummer(z.TAGESNUMMER);
    z.KALENDER_JAHR = k.jahr;
    z.KALENDER_MONAT = k.monat;
    z.KALENDER_TAG = k.tag;
    z.AERA = static_cast<std::int16_t>(k.aera);
    WOCHENTAG_BERECHNEN();
}

void WOCHENTAG_BERECHNEN() {
    ZUSTAND.WOCHENTAG = static_cast<std::int16_t>(wochentag_aus_tagesnummer(ZUSTAND.TAGESNUMMER));
}
