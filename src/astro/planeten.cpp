#include "astro/planeten.h"

#include <cmath>

#include "astro/mond.h"
#include "astro/winkel.h"
#include "astro/zeit.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"

namespace {

// Jupiter and Saturn take the tabulated long-period term.
bool ist_jupiter_oder_saturn(int k) { return k == nr(KOERPER_NR::jupiter) || k == nr(KOERPER_NR::saturn); }

// c0 + c1 t + c2 t^2 + c3 t^3.
template <class T>
struct Polynom {
    T c0, c1 = 0, c2 = 0, c3 = 0;
    T wert(T t, T t2, T t3) const { return c0 + c1 * t + c2 * t2 + c3 * t3; }
};

// Mean elements of one body as polynomials in ZEIT_T (Julian centuries).
// The mean longitude and anomaly grow to a million radians over the years
// and stay in real precision; eccentricity, inclination and node stay below
// 8 in every year and are evaluated in double: their rounding, near 1e-15,
// is ten orders of magnitude below what the printed fields resolve.
struct Elementzeile {
    Polynom<real> l, m;         // mean longitude, mean anomaly (radians)
    Polynom<double> e;          // eccentricity
    double a;                   // semi-major axis, AU
    Polynom<double> i, knoten;  // inclination, longitude of the ascending node (radians)
};

// Mean elements of date, index 1 Sun (the Earth-Sun relation) .. 9 Pluto.
const Elementzeile kElemente[10] = {
    {{0}, {0}, {0}, 0, {0}, {0}},  // no body 0
    // 1 Sun
    {{4.88168594L, 628.331953L, 5.28834765e-06L},
     {6.25665633L, 628.301948L, -2.61799389e-06L, -5.7596e-08L},
     {0.01675, -4.18e-05, -1.3e-07},
     1,
     {0},
     {0}},
    // 2 Mercury
    {{3.10982767L, 2608.81469L, 5.25344106e-06L},
     {1.78512276L, 2608.78754L, 1.22173048e-07L},
     {0.20561, 2.046e-05, -3e-08},
     0.3871,
     {0.122173048, 3.31612559e-05, -3.14159266e-07},
     {0.822922745, 0.0206856424, 3.03687291e-06}},
    // 3 Venus
    {{5.9824651L, 1021.35293L, 5.4105207e-06L},
     {3.71057L, 1021.32835L, 2.24449343e-05L},
     {0.00682, -4.77e-05, 9e-08},
     0.72333,
     {0.0591666618, 1.74532926e-05, -1.74532926e-08},
     {1.32261051, 0.015706218, 7.15584995e-06}},
    // 4 Mars
    {{5.12673016L, 334.085612L, 5.42797399e-06L},
     {5.57667605L, 334.053486L, 3.15904596e-06L},
     {0.09331, 9.21e-05, -8e-08},
     1.52369,
     {0.0322885913, -1.22173048e-05, 2.26892804e-07},
     {0.851546145, 0.0134564886, -1.74532926e-08, -9.25024507e-08}},
    // 5 Jupiter
    {{4.1547563L, 52.9934672L, 5.84685301e-06L, -2.96705974e-08L},
     {3.93275042L, 52.9653673L, -1.26012772e-05L},
     {0.04833, 0.0001642, -4.7e-07, -1.7e-09},
     5.20256,
     {0.0228638133, -9.94837677e-05, 6.98131703e-08},
     {1.73555541, 0.0176365521, 6.14355899e-06, -1.48352987e-07}},
    // 6 Saturn
    {{4.65234967L, 21.3542763L, 5.67232009e-06L, -1.01229097e-07L},
     {3.06252925L, 21.3200957L, -8.76155287e-06L},
     {0.05589, -0.0003455, -7.3e-07, 7e-10},
     9.55475,
     {0.0434586985, -6.8067841e-05, -2.61799389e-07},
     {1.96855687, 0.0152402151, -2.6529004e-06, -9.25024507e-08}},
    // 7 Uranus
    {{-2.02050918L, 7.47791003L},
     {1.31243184L, 7.46956782L},
     {0.0470463, 0.000272},
     19.18228,
     {0.0134865474, 9.696e-06},
     {1.282641483, 0.0089109}},
    // 8 Neptune
    {{1.582066306L, 3.67377748L},
     {0.818535663L, 3.65845252L},
     {0.0085285, 7.7e-05},
     30.05708,
     {0.0310507776, -0.000155},
     {2.28077494, 0.0192277}},
    // 9 Pluto
    {{1.632274L, 2.536819L}, {-2.259806L, 2.536819L}, {0.25}, 39.88, {0.2996}, {1.9152}},
};

// Long-period correction of Jupiter and Saturn: 51 entries, one per century
// from -2000 to 3000, each the century value and the mid-century value as a
// sign and two digits in tenths of a degree. The mid-century value of the
// last entry (3050) is never reached.
constexpr const char* kKorrekturJupiter =
    "+00+01+02+01+01-01-02-03-04-05-06-06-05-04-03-02-01+01+02+03"
    "+03+03+02+01+00-02-03-04-04-05-05-04-03-02-01+01+02+03+03+03"
    "+03+03+01+00-01-03-03-04-04-03-03-02-01+01+02+03+03+04+03+03"
    "+02+01+00-02-03-03-03-03-03-02-01+00+01+02+03+03+03+03+02+02"
    "+01-01-02-03-03-03-03-03-02-01+00+01+02+03+03+03+03+02+01+00"
    "-01+00";
constexpr const char* kKorrekturSaturn =
    "-07-07-06-04-01+02+05+08+10+12+12+11+09+07+04+01-02-04-06-07"
    "-08-06-05-02+01+04+07+09+10+10+10+08+05+03+00-03-05-07-08-08"
    "-07-05-03+00+03+06+08+09+08+08+06+04+01-02-05-07-08-09-08-07"
    "-05-02+01+04+06+08+08+08+07+05+03+00-03-05-07-08-08-07-06-04"
    "-01+02+04+06+08+08+07+06+04+02-01-03-05-07-08-08-07-05-03+00"
    "+02+00";

// Value number n (0 = -2000, 1 = -1950, ...) of a correction table, degrees.
real korrekturwert(const char* tabelle, int n) {
    const char* p = tabelle + 3 * n;
    const int zehntel = (p[1] - '0') * 10 + (p[2] - '0');
    return (p[0] == '-' ? -zehntel : zehntel) / 10.0L;
}

std::int32_t astronomisches_jahr() { return ZUSTAND.JAHR < 0 ? ZUSTAND.JAHR + 1 : ZUSTAND.JAHR; }

// Elements of body k with the long-period correction of the mean longitude
// (radians) given; it applies to Jupiter and Saturn only.
Bahnelemente mittlere_elemente(int k, real t, real t2, real t3, real korrektur) {
    const Elementzeile& z = kElemente[k];
    const double td = static_cast<double>(t), t2d = static_cast<double>(t2), t3d = static_cast<double>(t3);
    Bahnelemente el{z.l.wert(t, t2, t3),    z.m.wert(t, t2, t3),        z.e.wert(td, t2d, t3d), z.a,
                    z.i.wert(td, t2d, t3d), z.knoten.wert(td, t2d, t3d)};
    if (k == 5 || k == 6) el.mittl_laenge += korrektur;
    return el;
}

// What depends on the year alone, kept from the previous call: chart rows
// and time steps mostly stay within one year.
struct Jahreswerte {
    std::int32_t jahr;
    real korrektur[2];      // long-period correction of Jupiter and Saturn, radians
    real ring_knoten;       // node of Saturn's ring plane, radians
    real sin_ring_neigung;  // sine of its inclination
};

Jahreswerte jahreswerte_berechnen(std::int32_t jahr) {
    const real y2 = jahr - 2000;
    return {jahr,
            {0.01745329L * langperiodische_korrektur(5, jahr), 0.01745329L * langperiodische_korrektur(6, jahr)},
            3.02989158L + 0.12217305L * y2 / 500,
            sinus(0.46739917L + 0.00067893L * y2 / 500)};
}

const Jahreswerte& jahreswerte(std::int32_t jahr) {
    static Jahreswerte w = jahreswerte_berechnen(jahr);
    if (w.jahr != jahr) w = jahreswerte_berechnen(jahr);
    return w;
}

// cos and sin of the inclination of body k; Pluto's is a constant.
Drehung neigung_drehung(int k, real neigung) {
    static const Drehung pluto = drehung(kElemente[9].i.c0);
    return k == nr(KOERPER_NR::pluto) && neigung == kElemente[9].i.c0 ? pluto : drehung(neigung);
}

enum class Umfang { alles, ohne_helligkeit, nur_koordinaten };

// Magnitude of planet k at heliocentric distance r and distance delta with
// the phase angle i; the elements feed Saturn's ring term.
real helligkeit(int k, double r, double delta, real i, const Bahnelemente& el, real u, const Jahreswerte& jw) {
    const real g = 5 * std::log(r * delta) / 2.3025851;
    switch (k) {
        case nr(KOERPER_NR::merkur): {
            const real x = i - 0.8727L;
            return 1.16L + g + 1.626L * x + 0.3358L * x * x;
        }
        case nr(KOERPER_NR::venus): return -4 + g + 0.75745L * i + 0.07988L * i * i * i;
        case nr(KOERPER_NR::mars): return -1.3L + g + 0.85142L * i;
        case nr(KOERPER_NR::jupiter): return -8.93L + g;
        case nr(KOERPER_NR::saturn): {
            // Ring tilt towards the Earth.
            const real s = sinus(el.knoten + u - jw.ring_knoten) * jw.sin_ring_neigung;
            return -8.68L + g + 2.521L * i - 2.6L * std::fabs(s) + 1.25L * s * s;
        }
        case nr(KOERPER_NR::uranus): return 5.5L;
        case nr(KOERPER_NR::neptun): return 7.85L;
        default: return 14.9L;
    }
}

// Stores the ecliptic longitude and the latitude, given by its sine and
// cosine, with right ascension (hours) and declination (degrees).
void koordinaten_speichern(int k, real lambda, SinCos beta, SinCos schiefe) {
    Zustand& z = ZUSTAND;
    z.EKL_LAENGE[k] = lambda;
    const Aequatorial q = EKLIPTIK_ZU_AEQUATOR(lambda, beta, schiefe);
    z.REKTASZENSION[k] = RAD_ZU_STUNDEN * q.alpha;
    z.DEKLINATION[k] = RAD_ZU_GRAD * q.delta;
}

// The orbit and the geocentric position are computed in double precision
// from the sines and cosines of the mean anomaly, the node distance and the
// argument of latitude: every quantity there is a distance of at most 50 AU
// or an angle below one turn, so its rounding (near 1e-15) stays ten orders
// of magnitude below the last printed digit of any field. The angles that
// grow with time (mean longitudes and anomalies, up to a million radians in
// the year 30000) stay in real precision up to their sine and cosine, as
// before, because there double's rounding would reach 1e-10 rad.
void koerper_berechnen(int k, Umfang umfang, const Jahreswerte& jw, SinCos schiefe) {
    Zustand& z = ZUSTAND;
    const real korrektur = ist_jupiter_oder_saturn(k) ? jw.korrektur[k - nr(KOERPER_NR::jupiter)] : 0;
    const Bahnelemente el = mittlere_elemente(k, z.ZEIT_T, z.ZEIT_T2, z.ZEIT_T3, korrektur);
    const double e = static_cast<double>(el.exzentrizitaet), a = static_cast<double>(el.halbachse);
    // sin and cos of M, 2M, 3M from one evaluation.
    const Drehung m = drehung(el.mittl_anomalie);
    const double sin2m = 2 * m.s * m.c, cos2m = 1 - 2 * m.s * m.s;
    const double sin3m = m.s * (3 - 4 * m.s * m.s), cos3m = m.c * (4 * m.c * m.c - 3);
    const double mittelpunkt =
        1.99997279 * e * m.s + 1.25000481 * e * e * sin2m + e * e * e * (1.08332587 * sin3m - 0.249931149 * m.s);
    const double radius = a * (1 - e * m.c + 0.5 * e * e * (1 - cos2m)) - 0.375 * a * e * e * e * (cos3m - m.c);

    if (k == nr(KOERPER_NR::sonne)) {
        const real laenge = el.mittl_laenge + mittelpunkt;
        z.SONNEN_LAENGE = laenge;
        z.SONNEN_ABSTAND = radius;
        z.ENTFERNUNG[k] = radius;
        z.PHASENWINKEL[k] = 0;
        z.ELONGATION[k] = 0;
        if (umfang != Umfang::nur_koordinaten) z.HALBMESSER[k] = HALBMESSER_1AE[static_cast<std::size_t>(k)] / radius;
        if (umfang == Umfang::alles) z.HELLIGKEIT[k] = -26.78L;
        koordinaten_speichern(k, laenge, {0, 1}, schiefe);
        z.EKL_BREITE[k] = 0;
        return;
    }

    // Geocentric position in the plane that contains the node line: X along
    // the node line, Y across it in the ecliptic, h the distance from the
    // ecliptic. The quotients for the latitude and the distance are taken in
    // the form that needs no further sine: with rho = sqrt(X^2 + Y^2),
    // sin(lambda - Omega) = Y / rho and cos(lambda - Omega) = X / rho, so
    // tan(beta) = h / rho and the distance is rho / cos(beta); this also gives
    // the limits of the degenerate cases X = 0 and Y = 0.
    const real knoten = el.knoten;
    const real u = el.mittl_laenge + mittelpunkt - knoten;
    const Drehung sonne = drehung(z.SONNEN_LAENGE - knoten);
    const Drehung neigung = neigung_drehung(k, el.neigung);
    const Drehung arg = drehung(u);
    const double R = static_cast<double>(z.SONNEN_ABSTAND);
    const double y = R * sonne.s + radius * neigung.c * arg.s;
    const double x = R * sonne.c + radius * arg.c;
    double lambda_strich = arktan_quotient(y, x);
    if (x < 0) lambda_strich = static_cast<double>(lambda_strich + KREISZAHL);
    const real lambda = lambda_strich + knoten;
    const double h = radius * neigung.s * arg.s;
    const double rho = std::sqrt(x * x + y * y);
    const double beta = arktan_quotient(h, rho);
    const double delta = std::sqrt(rho * rho + h * h);
    const SinCos b{h / delta, rho / delta};
    koordinaten_speichern(k, lambda, b, schiefe);
    z.EKL_BREITE[k] = beta;
    if (umfang == Umfang::nur_koordinaten) return;

    z.ENTFERNUNG[k] = delta;
    const double phase = arkus_kosinus((delta * delta + radius * radius - R * R) / (2 * radius * delta));
    z.PHASENWINKEL[k] = phase;
    // cos(lambda_sun - lambda) from the angles to the node line.
    const double cos_abstand = (sonne.c * x + sonne.s * y) / rho;
    z.ELONGATION[k] = arkus_kosinus(cos_abstand * (rho / delta));
    if (umfang == Umfang::alles) z.HELLIGKEIT[k] = helligkeit(k, radius, delta, phase, el, u, jw);
    z.HALBMESSER[k] = HALBMESSER_1AE[static_cast<std::size_t>(k)] / delta;
}

// What every computation of positions does first: the obliquity's sine and
// cosine, the Moon (when mit_mond), the powers of ZEIT_T, the year's values.
struct Vorlauf {
    SinCos schiefe;
    const Jahreswerte& jw;
};
Vorlauf vorlauf(bool mit_mond) {
    Zustand& z = ZUSTAND;
    const SinCos schiefe = sinus_kosinus(z.SCHIEFE);
    if (mit_mond) mond_berechnen(schiefe);
    z.ZEIT_T2 = z.ZEIT_T * z.ZEIT_T;
    z.ZEIT_T3 = z.ZEIT_T2 * z.ZEIT_T;
    return {schiefe, jahreswerte(astronomisches_jahr())};
}

void positionen(Umfang umfang) {
    Zustand& z = ZUSTAND;
    const Vorlauf v = vorlauf(true);
    const std::int16_t objekt = z.OBJEKT_NR;
    // The Sun first: the planets need its longitude and distance.
    for (z.OBJEKT_NR = 1; z.OBJEKT_NR <= 9; ++z.OBJEKT_NR) koerper_berechnen(z.OBJEKT_NR, umfang, v.jw, v.schiefe);
    z.OBJEKT_NR = objekt;
    z.POSITIONEN_GUELTIG = true;
}

}  // namespace

real langperiodische_korrektur(int k, std::int32_t jahr) {
    if (!ist_jupiter_oder_saturn(k) || jahr < -2000 || jahr > 3000) return 0;
    const char* tabelle = k == nr(KOERPER_NR::jupiter) ? kKorrekturJupiter : kKorrekturSaturn;
    const std::int32_t yy = jahr + 2000;
    // int(yy / 100): a quotient by 100 that is not whole lies at least 1/100
    // from every whole number, so the integer division gives the same.
    const int n = yy / 100;
    const real f = yy / 100.0L - n;
    const real jahrhundert = korrekturwert(tabelle, 2 * n);
    const real mitte = korrekturwert(tabelle, 2 * n + 1);
    if (f < 0.5L) return jahrhundert + (mitte - jahrhundert) * 2 * f;
    return mitte + (korrekturwert(tabelle, 2 * n + 2) - mitte) * 2 * (f - 0.5L);
}

Bahnelemente bahnelemente(int k, real t, real t2, real t3, std::int32_t jahr) {
    return mittlere_elemente(k, t, t2, t3, 0.01745329L * langperiodische_korrektur(k, jahr));
}

void POSITIONEN_BERECHNEN() { positionen(Umfang::alles); }

void POSITIONEN_KARTE() { positionen(Umfang::ohne_helligkeit); }

void POSITIONEN_RADEK() {
    ZEITARGUMENT_AUS_JD();
    positionen(Umfang::nur_koordinaten);
}

void positionen_sonne_und(int k) {
    // Each body's coordinates depend only on the time argument, the
    // obliquity, the year and, for a planet, the Sun: the same steps as in the
    // full computation give the same bits.
    const Vorlauf v = vorlauf(k == nr(KOERPER_NR::mond));
    koerper_berechnen(nr(KOERPER_NR::sonne), Umfang::nur_koordinaten, v.jw, v.schiefe);
    if (k != nr(KOERPER_NR::sonne) && k != nr(KOERPER_NR::mond))
        koerper_berechnen(k, Umfang::nur_koordinaten, v.jw, v.schiefe);
}
