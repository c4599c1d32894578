#include "astro/mond.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "astro/winkel.h"
#include "astro/zeit.h"
#include "state/koerper_nr.h"
#include "state/zustand.h"

namespace {

// One periodic term: coefficient times the sine (cosine for the parallax)
// of kD*D + kF*F + kM*M1 + kM'*M'1; with_e: the coefficient is multiplied by
// the eccentricity factor E.
struct Term {
    double koeffizient;
    std::int8_t k_d, k_f, k_m, k_ms;
    bool mit_e;
};

constexpr std::array<Term, 20> kLaenge = {{
    {0.022235, 2, 0, 0, -1, false},    {0.011484, 2, 0, 0, 0, false},     {-0.0032463, 0, 0, 1, 0, true},
    {-0.0019897, 0, 2, 0, 0, false},   {-0.0010297, -2, 0, 0, 2, false},  {0.00099484, 2, 0, -1, -1, true},
    {0.00092502, 2, 0, 0, 1, false},   {0.00080285, 2, 0, -1, 0, true},   {0.00071558, 0, 0, -1, 1, true},
    {-0.00061087, 1, 0, 0, 0, false},  {-0.0005236, 0, 0, 1, 1, true},    {-0.0002618, -2, 2, 0, 0, false},
    {-0.00022689, 0, 2, 0, 1, false},  {-0.00019199, 0, 2, 0, -1, false}, {0.00019199, 4, 0, 0, -1, false},
    {0.00015708, 4, 0, 0, -2, false},  {-0.00013963, 2, 0, 1, -1, true},  {-0.00012217, 2, 0, 1, 0, true},
    {0.000087266, -1, 0, 0, 1, false}, {0.000087266, 1, 0, 1, 0, true},
}};

constexpr std::array<Term, 11> kBreite = {{
    {0.0895, 0, 1, 0, 0, false},
    {0.0049044, 0, 1, 0, 1, false},
    {0.004852, 0, -1, 0, 1, false},
    {0.0030194, 2, -1, 0, 0, false},
    {0.00095993, 2, 1, 0, -1, false},
    {0.00080285, 2, -1, 0, -1, false},
    {0.00057596, 2, 1, 0, 0, false},
    {0.00029671, 0, 1, 0, 2, false},
    {0.00015708, 2, -1, 0, 1, false},
    {0.00015708, 0, -1, 0, 2, false},
    {0.00013963, 2, -1, -1, 0, true},
}};

constexpr std::array<Term, 3> kParallaxe = {{
    {0.000165806279, 2, 0, 0, -1, false},
    {0.000136135682, 2, 0, 0, 0, false},
    {0.0000488692191, 0, 0, 0, 2, false},
}};

// cos and sin of k times an angle for k = -4..4, at index k + 4.
struct Vielfache {
    Drehung v[9];
    explicit Vielfache(real x) {
        v[4] = {1, 0};
        v[5] = drehung(x);
        for (int k = 2; k <= 4; ++k) v[4 + k] = v[3 + k] * v[5];
        for (int k = 1; k <= 4; ++k) v[4 - k] = {v[4 + k].c, -v[4 + k].s};
    }
    Drehung operator[](int k) const { return v[k + 4]; }
};

// The four arguments of the series, reduced by whole turns in real
// precision, with the eccentricity factor. The sine and cosine of each term's
// angle come from those of the four arguments by the addition theorems, in
// double precision: the arguments are below one turn and the factors are at
// most 4, so the rounding stays near 1e-15, and the largest coefficient
// (0.09 rad) takes it to 1e-16 rad in the Moon's place, ten orders of
// magnitude below the tenth of a minute that its coordinates are printed to.
struct Argumente4 {
    Vielfache d, f, m, ms;
    double e;
    Drehung winkel(const Term& t) const { return d[t.k_d] * f[t.k_f] * m[t.k_m] * ms[t.k_ms]; }
    // The coefficient with E applied afresh, always from the table value.
    double koeffizient(const Term& t) const { return t.mit_e ? t.koeffizient * e : t.koeffizient; }
};

// The first two parallax terms have the angles of the first two longitude
// terms: one sine-cosine evaluation serves both.
constexpr std::size_t kGemeinsam = 2;

constexpr bool gleicher_winkel(const Term& a, const Term& b) {
    return a.k_d == b.k_d && a.k_f == b.k_f && a.k_m == b.k_m && a.k_ms == b.k_ms;
}
// Reordering either table so that the shared angles no longer match stops the build instead of
// giving a wrong parallax.
static_assert(gleicher_winkel(kParallaxe[0], kLaenge[0]) && gleicher_winkel(kParallaxe[1], kLaenge[1]));

// Every multiple of an argument in the tables has its entry in Vielfache.
template <std::size_t N>
constexpr bool vielfache_reichen(const std::array<Term, N>& terme) {
    for (const Term& t : terme)
        for (int k : {t.k_d, t.k_f, t.k_m, t.k_ms})
            if (k < -4 || k > 4) return false;
    return true;
}
static_assert(vielfache_reichen(kLaenge) && vielfache_reichen(kBreite) && vielfache_reichen(kParallaxe));

// The terms from number ab on added to summe in table order.
template <std::size_t N>
double sinus_reihe(const std::array<Term, N>& terme, const Argumente4& a, double summe = 0, std::size_t ab = 0) {
    for (std::size_t i = ab; i < N; ++i) summe += a.koeffizient(terme[i]) * a.winkel(terme[i]).s;
    return summe;
}

template <std::size_t N>
double kosinus_reihe(const std::array<Term, N>& terme, const Argumente4& a, double summe = 0, std::size_t ab = 0) {
    for (std::size_t i = ab; i < N; ++i) summe += a.koeffizient(terme[i]) * a.winkel(terme[i]).c;
    return summe;
}

// Time argument of the eclipse check, with its own Delta-T slope.
real zeitargument_finsternis(real jd) {
    const real t = (jd - 2415020) / 36525;
    // In days, hence the division by 36525 below; at t = 1 it is 0.0014867 day.
    const real delta_t = 0.0003L + 0.00084L * t + 0.0003467L * t * t;
    return t + delta_t / 36525;
}

// Moon and Sun in right ascension and declination (radians) for the eclipse
// check, with the Moon's parallax and semidiameter.
struct Gegenschein {
    MondArgumente arg;
    Aequatorial mond;
    Aequatorial sonne;
    real parallaxe;
    real halbmesser;
};

// The obliquity is taken from ZUSTAND, not derived from t, so the caller must refresh SCHIEFE when
// t moves. The Sun's ecliptic latitude is set to 0.
Gegenschein gegenschein(real t) {
    Gegenschein g;
    g.arg = MOND_ARGUMENTE(t);
    const MondOrt ort = mond_ort(g.arg);
    g.parallaxe = ort.parallaxe;
    g.halbmesser = 0.27247L * ort.parallaxe;
    g.mond = EKLIPTIK_ZU_AEQUATOR(ort.laenge, ort.breite, ZUSTAND.SCHIEFE);
    g.sonne = EKLIPTIK_ZU_AEQUATOR(g.arg.laenge_sonne, 0, ZUSTAND.SCHIEFE);
    return g;
}

}  // namespace

real mond_knoten(real t) {
    const real t2 = t * t, t3 = t2 * t;
    return 4.52354437L - 33.7571462L * t + 3.6267942e-05L * t2 + 3.83972437e-08L * t3;
}

MondArgumente MOND_ARGUMENTE(real t) {
    const real t2 = t * t, t3 = t2 * t;
    MondArgumente a;
    a.l_strich = 4.71989391L + 8399.70917L * t - 1.97745805e-05L * t2 + 3.31612559e-08L * t3;
    a.m_strich = 5.16791993L + 8328.69113L * t + 0.000160430665L * t2 + 2.51327413e-07L * t3;
    a.knoten = mond_knoten(t);
    a.e_faktor = 1 - 0.002495L * t - 7.52e-06L * t2;
    const real a1 = 0.89360858L + 0.35255651L * t;
    const real a2 = 6.04861308L + 2.31901899L * t - 0.000160099053L * t2;
    const real a3 = 4.80052812L - 0.0401425729L * t;
    a.l_sonne = 4.88168594L + 628.331953L * t + 5.28834765e-06L * t2;
    a.m_sonne = 6.25665633L + 628.301948L * t - 2.61799389e-06L * t2 - 5.75958655e-08L * t3;
    a.e_sonne = 0.01675L - 4.18e-05L * t - 1.3e-07L * t2;
    const real e = a.e_sonne, m = a.m_sonne;
    // sin 2M and sin 3M from sin M and cos M: 2M rounds to double as twice
    // the double of M, so only the rounding of the products differs; the
    // double of 3M can be some 1e-11 rad off three times that of M in far
    // years, which the factor e^3 takes to 1e-16 rad.
    const Drehung sm = drehung(m);
    a.laenge_sonne = a.l_sonne + 1.9999728L * e * sm.s + 1.25000481L * e * e * (2 * sm.s * sm.c) +
                     e * e * e * (1.08332587L * (sm.s * (3 - 4 * sm.s * sm.s)) - 0.24993115L * sm.s);
    const real s1 = sinus(a1), s2 = sinus(a2), sk = sinus(a.knoten);
    a.l_zwei_strich = a.l_strich + 6.9813e-05L * s2 + 3.4907e-05L * sk;
    a.d = (a.l_strich - a.l_sonne) + 3.4907e-05L * s1 + 6.9813e-05L * s2 + 3.4907e-05L * sk;
    a.f = (a.l_strich - a.knoten) + 6.9813e-05L * s2 - 0.00043633L * sk - 6.9813e-05L * sinus(a.knoten + a3);
    a.m1 = m - 3.4907e-05L * s1;
    a.m_strich1 = a.m_strich + 1.7453e-05L * s1 + 6.9813e-05L * s2 + 5.236e-05L * sk;
    const real ms = a.m_strich1;
    // sin 2M' from sin M' and cos M' (2M' rounds to double as twice the
    // double of M'); sin 3M' is evaluated, because there the difference of
    // the roundings, times 0.00017, would come near 1e-13 rad.
    const Drehung w = drehung(ms);
    a.mittelpunkt = 0.10978L * w.s + 0.0036652L * (2 * w.s * w.c) + 0.00017453L * sinus(3 * ms);
    a.kos_m_strich1 = w.c;
    return a;
}

MondOrt mond_ort(const MondArgumente& a) {
    const real parallaxe0 = 0.0165945905L + 0.000904080553L * a.kos_m_strich1;
    const Argumente4 w{Vielfache(ohne_umlaeufe(a.d)), Vielfache(ohne_umlaeufe(a.f)), Vielfache(ohne_umlaeufe(a.m1)),
                       Vielfache(ohne_umlaeufe(a.m_strich1)), static_cast<double>(a.e_faktor)};
    double laenge = 0, parallaxe = 0;
    for (std::size_t i = 0; i < kGemeinsam; ++i) {
        const Drehung g = w.winkel(kLaenge[i]);
        laenge += w.koeffizient(kLaenge[i]) * g.s;
        parallaxe += w.koeffizient(kParallaxe[i]) * g.c;
    }
    laenge = sinus_reihe(kLaenge, w, laenge, kGemeinsam);
    parallaxe = kosinus_reihe(kParallaxe, w, parallaxe, kGemeinsam);
    return {ohne_umlaeufe(a.l_zwei_strich + a.mittelpunkt + laenge), sinus_reihe(kBreite, w), parallaxe0 + parallaxe};
}

void MOND_BERECHNEN() { mond_berechnen(sinus_kosinus(ZUSTAND.SCHIEFE)); }

void mond_berechnen(SinCos schiefe) {
    Zustand& z = ZUSTAND;
    const MondArgumente a = MOND_ARGUMENTE(z.ZEIT_T);
    const MondOrt ort = mond_ort(a);

    real elongation = ohne_umlaeufe(ort.laenge - a.laenge_sonne);
    if (elongation < 0) elongation += VOLLKREIS;
    z.MONDALTER = elongation / 0.21277L;
    z.TERMINATOR = round_even(12.191L * z.MONDALTER);
    z.MOND_HALBMESSER = 0.2725L * ort.parallaxe;

    const Aequatorial q = EKLIPTIK_ZU_AEQUATOR(ort.laenge, sinus_kosinus(ort.breite), schiefe);
    z.OBJ_REKTASZENSION = RAD_ZU_STUNDEN * q.alpha;
    z.OBJ_DEKLINATION = RAD_ZU_GRAD * q.delta;
    z.REKTASZENSION[nr(KOERPER_NR::mond)] = z.OBJ_REKTASZENSION;
    z.DEKLINATION[nr(KOERPER_NR::mond)] = z.OBJ_DEKLINATION;
}

real FINSTERNIS_PRUEFEN(real jd) {
    Zustand& z = ZUSTAND;
    const real zeit_t = z.ZEIT_T, delta_t = z.DELTA_T, schiefe = z.SCHIEFE;
    z.MONDPHASEN_SUCHE = true;

    // To the opposition in right ascension; the Moon gains 0.21277309 rad a
    // day on the Sun. A bound on the passes keeps a pathological input from
    // hanging; the iteration converges within a few.
    real versatz = 0;
    real t = zeitargument_finsternis(jd);
    real t_vorher = 0;
    Gegenschein g{};
    for (int durchgang = 0; durchgang < 100; ++durchgang) {
        g = gegenschein(t);
        real q = g.sonne.alpha - g.mond.alpha;
        if (q > 0) q -= VOLLKREIS;
        versatz += (q + KREISZAHL) / 0.21277309L;
        t = zeitargument_finsternis(versatz + jd);
        const real r = std::fabs(t_vorher / t - 1);
        t_vorher = t;
        z.ZEIT_T = t;
        SCHIEFE_BERECHNEN();
        if (r < 1e-08L) break;
    }

    // The Sun's distance, parallax and semidiameter at the opposition.
    const real e = g.arg.e_sonne, m = g.arg.m_sonne;
    const real abstand =
        1 - e * kosinus(m) + 0.5L * e * e * (1 - kosinus(2 * m)) - 0.375L * e * e * e * (kosinus(3 * m) - kosinus(m));
    const real parallaxe_sonne = 4.259e-05L / abstand;
    const real halbmesser_sonne = 0.00466L / abstand;

    // Hourly motions from the positions two hours later.
    t += 2.2815423226100845e-06L;
    z.ZEIT_T = t;
    SCHIEFE_BERECHNEN();
    const Gegenschein g2 = gegenschein(t);
    const real da_mond = 0.5L * (g2.mond.alpha - g.mond.alpha);
    const real dd_mond = 0.5L * (g2.mond.delta - g.mond.delta);
    const real da_sonne = 0.5L * (g2.sonne.alpha - g.sonne.alpha);
    const real dd_sonne = 0.5L * (g2.sonne.delta - g.sonne.delta);

    // Umbra, least distance of the Moon's centre from the shadow axis, magnitude.
    const real umbra = 1.02L * (g.parallaxe + parallaxe_sonne - halbmesser_sonne);
    const real bahnwinkel = arktan_quotient(-(dd_mond + dd_sonne), (da_mond - da_sonne) * kosinus(g.sonne.delta));
    const real abstand_min = std::fabs(kosinus(bahnwinkel) * (g.sonne.delta + g.mond.delta));
    const real groesse = (g.halbmesser + umbra - abstand_min) / (2 * g.halbmesser);

    z.ZEIT_T = zeit_t;
    z.DELTA_T = delta_t;
    z.SCHIEFE = schiefe;
    z.MONDPHASEN_SUCHE = false;
    if (groesse > 0) z.FINSTERNIS_GROESSE = groesse;
    return groesse;
}
