// The star sheet, drawn in-process, against the same computation done here
// step by step from the textbook formulas: precession through the ecliptic,
// rise, culmination and set, azimuth and altitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/zeit.h"
#include "astro_moment.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "support/screen_text.h"
#include "views/sheets/stern_tabelle.h"
#include "views/sheets/sternblatt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrad = kPi / 180;

using zvtest::zeile_text;

double dezimal(double gm) { return std::trunc(gm) + (gm - std::trunc(gm)) / 0.6; }
double gepackt(double x) { return std::trunc(x) + 0.6 * (x - std::trunc(x)); }
double in_24(double t) { return t - 24 * std::floor(t / 24); }

// A packed J2000.0 position (hours, degrees) precessed to the Julian date:
// into ecliptic coordinates with the obliquity of date, the general
// precession added to the longitude, and back with the same obliquity.
void praezession(double jd, double& ra, double& de) {
    const double a = dezimal(ra) * 15 * kGrad, d = dezimal(de) * kGrad;
    const double p = 0.0002436479633 * (jd - 2451545) / 365.242199;
    const double t = (jd - 2415020) / 36525;
    const double e = (23.452 - 0.01301 * t - 1.6e-06 * t * t + 5e-07 * t * t * t) * kGrad;
    const double lambda = std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a)) + p;
    const double beta = std::asin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a));
    const double a2 = std::atan2(std::sin(lambda) * std::cos(e) - std::tan(beta) * std::sin(e), std::cos(lambda));
    const double d2 = std::asin(std::sin(beta) * std::cos(e) + std::cos(beta) * std::sin(e) * std::sin(lambda));
    ra = gepackt(in_24(a2 / kGrad / 15));
    de = gepackt(d2 / kGrad);
}

// "hh.mm" of a zone time, the minutes rounded and carried.
std::string uhrzeit(double t, int& minuten_des_tages) {
    int h = static_cast<int>(std::trunc(t));
    int m = static_cast<int>(std::nearbyint(60 * (t - h)));
    if (m > 59) m -= 60, h += 1;
    if (h > 23) h -= 24;
    minuten_des_tages = 60 * h + m;
    return fmt_int(h, 2) + "." + fmt_int(m, 2);
}

// The lines the sheet must show for a star at alpha (hours), delta
// (degrees) of date, from the moment and site of ZUSTAND.
struct Erwartet {
    std::string aufgang, kulmination, untergang, ueber_horizont, azimut, hoehe, kulminations_hoehe;
};

Erwartet schritte(double alpha, double delta) {
    const Zustand& z = ZUSTAND;
    const double phi = z.BREITE == 90 ? 89.999 : dezimal(static_cast<double>(z.BREITE));
    const double lambda = dezimal(static_cast<double>(z.LAENGE));
    const double jd = static_cast<double>(z.JUL_DATUM), ut = static_cast<double>(z.WELTZEIT);
    const double zone = static_cast<double>(z.ZONEN_DIFFERENZ);

    // Greenwich sidereal time at 0 h UT; the semi-diurnal arc of the
    // geometric horizon in sidereal hours.
    const double t0 = (jd - ut / 24 - 2415020) / 36525;
    const double theta0 = in_24(6.64607 + 2400.051262 * t0 + 2.581e-05 * t0 * t0);
    const double x = -std::tan(phi * kGrad) * std::tan(delta * kGrad);
    const bool kreuzt_nicht = std::fabs(x) >= 1;
    const double h = kreuzt_nicht ? (x > 0 ? 0 : 12) : std::acos(x) * 12 / kPi;
    // Zone time of local sidereal time s: the sidereal interval since 0 h UT
    // within one sidereal day, in mean solar hours, plus the zone.
    auto zonenzeit = [&](double s) {
        double t = 0.997269566 * in_24(lambda / 15 + s - theta0) + zone;
        if (t > 24) t -= 24;
        if (t < 0) t += 24;
        return t;
    };
    const double s_unter = alpha + h > 24 ? alpha + h - 24 : alpha + h;
    const double s_auf = alpha + 24 - h > 24 ? alpha - h : alpha + 24 - h;
    const double t_unter = zonenzeit(s_unter), t_auf = zonenzeit(s_auf);
    double t_kulm = t_unter - h;
    if (t_kulm > 24) t_kulm -= 24;
    if (t_kulm < 0) t_kulm += 24;
    // Rise azimuth from cos A = sin(delta) / cos(phi); for a body that does
    // not cross the horizon the arc tangent of 0 over x gives 0 (north).
    const double xa = std::sin(delta * kGrad) / std::cos(phi * kGrad);
    double azimut_auf = kPi / 2;
    if (std::fabs(xa) >= 0.001) {
        azimut_auf = std::atan(std::sqrt(std::max(0.0, 1 - xa * xa)) / xa);
        if (azimut_auf < 0) azimut_auf += kPi;
    }
    azimut_auf /= kGrad;

    int r = 0, u = 0, k = 0;
    Erwartet e;
    const std::string auf = uhrzeit(t_auf, r), unter = uhrzeit(t_unter, u);
    e.kulmination = "Kulmination  " + uhrzeit(t_kulm, k) + " h";
    if (r > u) u += 1440;
    int stunden = (u - r) / 60, minuten = (u - r) % 60;
    if (minuten >= 58) stunden += 1, minuten = 0;
    double hc = delta + 90 - phi;
    if (hc > 90) hc = 180 - hc;
    if (kreuzt_nicht) {
        // Rise and set print as 0.00; the time above the horizon is the whole
        // day or none.
        stunden = hc > 1 ? 24 : 0;
        minuten = 0;
    }
    e.aufgang = "Aufgang  um  " + (kreuzt_nicht ? " 0. 0" : auf) + " h    in" + fmt_real(azimut_auf, 4, 0) + "°";
    e.untergang =
        "Untergang    " + (kreuzt_nicht ? " 0. 0" : unter) + " h    in" + fmt_real(360 - azimut_auf, 4, 0) + "°";
    e.ueber_horizont = "Ueber Horizont  " + fmt_int(stunden, 5) + ":" + fmt_int(minuten, 2) + "   H:M ";

    // Azimuth from north through east and altitude for the hour angle now.
    const double stundenwinkel = (static_cast<double>(z.STERNZEIT) - alpha) * 15 * kGrad;
    const double d = delta * kGrad, p = phi * kGrad;
    const double az = std::atan2(-std::cos(d) * std::sin(stundenwinkel),
                                 std::cos(p) * std::sin(d) - std::sin(p) * std::cos(d) * std::cos(stundenwinkel));
    const double alt = std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(stundenwinkel));
    double az_grad = az / kGrad;
    if (az_grad < 0) az_grad += 360;
    e.azimut = "Azimut    " + fmt_real(az_grad, 7, 1) + "  Grad";
    e.hoehe = "Höhe       " + fmt_real(alt / kGrad, 7, 1) + "  Grad";
    e.kulminations_hoehe = "Kulminations-Höhe = " + fmt_real(gepackt(hc), 5, 2) + " ° ";
    return e;
}

struct Fall {
    const char* was;
    int stern;      // 0: typed coordinates
    double ra, de;  // packed J2000.0
    std::int16_t jahr, monat;
    real tag, zeit, zone, breite, laenge;
};

// The sheet for the case, answered with N.
void blatt(const Fall& f) {
    astro_test::moment(f.jahr, f.monat, f.tag, f.zeit, f.zone, f.breite, f.laenge);
    Zustand& z = ZUSTAND;
    z.JAHR_ANZEIGE = f.jahr;
    z.MONITOR_ART = "Color";
    z.HINTERGRUND = 1;
    z.ORT_NAME = " ";
    RAHMEN_ZEILEN();
    pc::set_text_mode();
    z.STERN_NR = static_cast<std::int16_t>(f.stern);
    z.OBJEKT_NR = 11;
    z.REKTASZENSION[11] = f.ra;
    z.DEKLINATION[11] = f.de;
    // A star of the list comes with its position in OBJ_REKTASZENSION and
    // OBJ_DEKLINATION; for typed coordinates they hold an earlier object's.
    z.OBJ_REKTASZENSION = f.stern != 0 ? f.ra : 14.83;
    z.OBJ_DEKLINATION = f.stern != 0 ? f.de : -10.5;
    kbd::flush();
    kbd::push('n');
    STERNBLATT();
}

TEST(Sternblatt, ValuesAsComputedStepByStep) {
    const Fall faelle[] = {
        {"Sirius 2000, Berlin", 42, 6.43, -16.39, 2000, 1, 1, 12.00, 1, 52.32L, -13.25L},
        {"Sirius 1900", 42, 6.43, -16.39, 1900, 1, 1, 12.00, 1, 52.0L, -7.0L},
        {"Wega 2100, Sydney", 49, 18.35, 38.44, 2100, 6, 15, 22.30, 10, -33.52L, -151.12L},
        {"Polaris 1850", 32, 1.49, 89.02, 1850, 3, 20, 3.15, 1, 52.0L, -7.0L},
        {"Acrux 2000", 1, 12.23, -62.49, 2000, 7, 4, 21.00, 1, 52.0L, -7.0L},
        {"Sadalmelek 1800", 39, 22.03, -0.34, 1800, 9, 30, 18.45, 0, 51.30L, 0.05L},
        {"Antares 1000, Honolulu", 10, 16.26, -26.19, 1000, 5, 1, 1.00, -10, 21.19L, 157.56L},
        {"typed 2003", 0, 5.35, 22.01, 2003, 11, 11, 23.59, 1, 48.12L, -16.25L},
        {"typed 2500", 0, 0.000001, 0.000001, 2500, 2, 28, 6.00, 1, 52.0L, -7.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        blatt(f);
        double ra = f.ra, de = f.de;
        const bool praezediert = !(ZUSTAND.JUL_DATUM >= 2449719 && ZUSTAND.JUL_DATUM <= 2453371);
        if (praezediert) praezession(static_cast<double>(ZUSTAND.JUL_DATUM), ra, de);
        const double alpha = dezimal(ra), delta = dezimal(de);
        EXPECT_NEAR(static_cast<double>(ZUSTAND.REKTASZENSION[11]), alpha, 1e-7);
        EXPECT_NEAR(static_cast<double>(ZUSTAND.DEKLINATION[11]), delta, 1e-7);

        // The coordinates of date: minutes rounded for the right ascension and
        // north of the equator, not rounded south of it.
        const double stunden = std::trunc(alpha);
        EXPECT_EQ(zeile_text(40, 13, 33), " Rektaszension   " + fmt_real(stunden, 3, 0) + " H " +
                                              fmt_real(std::nearbyint(60 * (alpha - stunden)), 5, 2) + " Min ");
        const double grad = std::trunc(delta);
        const double minuten = delta >= 0 ? std::nearbyint(60 * (delta - grad)) : 60 * (grad - delta);
        const std::string grad_text = delta < 0 && grad == 0 ? " -0" : fmt_real(grad, 3, 0);
        EXPECT_EQ(zeile_text(40, 14, 33), " Deklination     " + grad_text + " ° " + fmt_real(minuten, 5, 2) + " Min ");

        EXPECT_EQ(zeile_text(40, 19, 32) == "Die Praezession im Vergleich zum", praezediert);
        if (praezediert) {
            EXPECT_EQ(zeile_text(40, 22, 36), "2000  = Rektaszension = " + fmt_real(std::trunc(f.ra), 3, 0) + " H " +
                                                  fmt_real(100 * (f.ra - std::trunc(f.ra)), 6, 2));
            const std::string j2000_grad = f.de < 0 && f.de > -1 ? " -0" : fmt_real(std::trunc(f.de), 3, 0);
            EXPECT_EQ(zeile_text(40, 23, 36), "        Deklination   = " + j2000_grad + " ° " +
                                                  fmt_real(100 * std::fabs(f.de - std::trunc(f.de)), 6, 2));
        }

        const Erwartet e = schritte(alpha, delta);
        EXPECT_EQ(zeile_text(4, 16, 31), e.aufgang);
        EXPECT_EQ(zeile_text(4, 17, 20), e.kulmination);
        EXPECT_EQ(zeile_text(4, 18, 31), e.untergang);
        EXPECT_EQ(zeile_text(4, 20, 31), e.ueber_horizont);
        EXPECT_EQ(zeile_text(6, 13, 23), e.azimut);
        EXPECT_EQ(zeile_text(6, 14, 24), e.hoehe);
        EXPECT_EQ(zeile_text(4, 21, static_cast<int>(cp437::from_utf8(e.kulminations_hoehe).size())),
                  e.kulminations_hoehe);
    }
}

TEST(Sternblatt, PrecessionWindowByJulianDate) {
    struct Fall {
        real jd;
        bool ohne;
    } faelle[] = {{2449718.99, false}, {2449719, true},     {2451545, true},
                  {2453371, true},     {2453371.01, false}, {2415020, false}};
    for (const auto& f : faelle) EXPECT_EQ(OHNE_PRAEZESSION(f.jd), f.ohne) << static_cast<double>(f.jd);
}

TEST(Sternblatt, MinutesRoundedNorthAndInRightAscensionOnly) {
    struct Fall {
        real wert;
        bool rektaszension;
        real ganze, minuten;
    } faelle[] = {
        {6.716666666L, true, 6, 43}, {6.6417L, true, 6, 39},    {23.9999L, true, 24, 0},
        {45.9999L, false, 46, 0},    {16.5517L, false, 16, 33}, {-16.5517L, false, -16, 33.102L},
        {-0.5L, false, 0, 30},       {0.25L, false, 0, 15},     {-45.9999L, false, -45, 59.994L},
    };
    for (const auto& f : faelle) {
        const SternTeile t = f.rektaszension ? REKTASZENSION_TEILE(f.wert) : STERN_DEKLINATION_TEILE(f.wert);
        EXPECT_EQ(t.ganze, f.ganze) << static_cast<double>(f.wert);
        EXPECT_NEAR(static_cast<double>(t.minuten), static_cast<double>(f.minuten), 1e-9)
            << static_cast<double>(f.wert);
    }
}

// A typed position inside the years around 2000 is shown as typed, and
// the sheet leaves it decimal for the ecliptic chart.
TEST(Sternblatt, TypedCoordinatesWithoutPrecession) {
    blatt({"typed 2000", 0, 12.30, -45.15, 2000, 1, 1, 12.00, 1, 52.0L, -7.0L});
    EXPECT_EQ(zeile_text(40, 13, 33), " Rektaszension    12 H 30.00 Min ");
    EXPECT_EQ(zeile_text(40, 14, 33), " Deklination     -45 ° 15.00 Min ");
    EXPECT_EQ(zeile_text(4, 2, 17), "    S T E R N    ");
    EXPECT_EQ(ZUSTAND.STERNBLATT_NAME, " ");
    EXPECT_NEAR(static_cast<double>(ZUSTAND.REKTASZENSION[11]), 12.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(ZUSTAND.DEKLINATION[11]), -45.25, 1e-12);
}

}  // namespace
