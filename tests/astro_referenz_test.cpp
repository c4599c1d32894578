// The positions and apparent data of the Sun, the Moon and the eight planets
// at 200 moments from -4000 to 30000, against an independent implementation
// of the same theory in 30-digit arithmetic (tests/data/positions_ref.txt,
// written by tools/reference_positions.py). Each value is compared as the
// data sheets print it: the printed digits must be equal, except where the
// reference lies within a hundred-thousandth of a printed step of a rounding
// boundary, where either neighbour is accepted. (Sine and cosine run in
// double precision; at the mean anomalies of the far future, some 10^5
// radians, their error reaches about a millionth of the finest step.)
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/planeten.h"
#include "astro_moment.h"
#include "runtime/number_text.h"

namespace {

constexpr int kMond = 10;
constexpr int kSpalten = 10;  // ra, dec, dist, semi, mag, phase, elong, lon, lat, moon age

// One moment as the input screen takes it, with the reference and the
// program's values of bodies 1..10 in the sheets' units (NAN where absent).
struct Moment {
    std::int16_t jahr = 0, monat = 0, tag = 0;
    std::string zeit;
    int zone = 0;
    real ref[kMond + 1][kSpalten];
    real programm[kMond + 1][kSpalten];
    Moment() {
        for (auto* tabelle : {ref, programm})
            for (int k = 0; k <= kMond; ++k)
                for (real& x : tabelle[k]) x = NAN;
    }
};

std::string beschreibung(const Moment& m) {
    return std::to_string(m.tag) + "." + std::to_string(m.monat) + "." + std::to_string(m.jahr) + " " + m.zeit +
           " h, zone " + std::to_string(m.zone);
}

// The values of body k after POSITIONEN_BERECHNEN, in the units of the file.
void programm_werte(int k, real (&w)[kSpalten]) {
    const Zustand& z = ZUSTAND;
    w[0] = z.REKTASZENSION[k];
    w[1] = z.DEKLINATION[k];
    if (k == kMond) {
        w[3] = z.MOND_HALBMESSER * 3437.75L;
        w[9] = z.MONDALTER;
        return;
    }
    w[2] = z.ENTFERNUNG[k];
    w[3] = 60 * z.HALBMESSER[k];
    w[4] = z.HELLIGKEIT[k];
    w[5] = 57.2957777L * z.PHASENWINKEL[k];
    w[6] = 57.2957777L * z.ELONGATION[k];
    const real l = 57.2957777L * z.EKL_LAENGE[k];
    w[7] = l - 360 * trunc32(l / 360);
    w[8] = 57.2957777L * z.EKL_BREITE[k];
}

real zahl(const std::string& feld) { return feld == "-" ? NAN : std::strtold(feld.c_str(), nullptr); }

// Reads the reference file and computes every moment once.
std::vector<Moment> lade_momente() {
    std::vector<Moment> momente;
    std::ifstream in(ZV_SOURCE_DIR "/tests/data/positions_ref.txt");
    for (std::string zeile; std::getline(in, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream felder(zeile);
        Moment m;
        int k = 0;
        felder >> m.jahr >> m.monat >> m.tag >> m.zeit >> m.zone >> k;
        if (!felder || k < 1 || k > kMond) return {};
        if (momente.empty() || momente.back().jahr != m.jahr || momente.back().monat != m.monat ||
            momente.back().tag != m.tag || momente.back().zeit != m.zeit || momente.back().zone != m.zone)
            momente.push_back(m);
        for (real& x : momente.back().ref[k]) {
            std::string feld;
            felder >> feld;
            x = zahl(feld);
        }
        if (!felder) return {};
    }
    for (Moment& m : momente) {
        real zeit = 0;
        if (val_real(m.zeit, zeit) != 0) return {};
        astro_test::moment(m.jahr, m.monat, m.tag, zeit, m.zone);
        POSITIONEN_BERECHNEN();
        for (int k = 1; k <= kMond; ++k) programm_werte(k, m.programm[k]);
    }
    return momente;
}

const std::vector<Moment>& momente() {
    static const std::vector<Moment> alle = lade_momente();
    return alle;
}

// The sheets' texts of one value.
std::string fest(real x, int breite, int stellen) { return fmt_real(x, breite, stellen); }

// Right ascension: whole hours and minutes with one decimal (the Moon's
// minutes rounded to the whole minute first).
std::string stunden_minuten(real alpha, bool ganze_minuten) {
    const real h = int_r(alpha);
    real min = 60 * (alpha - h);
    if (ganze_minuten) min = round_even_r(min);
    return fest(h, 3, 0) + " H " + fest(min, 5, 1);
}

// Declination: the sign stays on the degrees, the minutes are never negative.
std::string grad_minuten(real delta) {
    const real d = delta >= 0 ? int_r(delta) : -int_r(-delta);
    const real min = delta >= 0 ? 60 * (delta - d) : 60 * (std::fabs(delta) + d);
    return fest(d, 3, 0) + " " + fest(min, 5, 1);
}

struct Groesse {
    const char* name;
    int spalte;
    int erster, letzter;  // body numbers
    real schritt;         // one printed step, in the unit of the value
    std::string (*text)(real);
};

const Groesse kGroessen[] = {
    {"Rektaszension", 0, 1, 9, 0.1L / 60, [](real x) { return stunden_minuten(x, false); }},
    {"RektaszensionMond", 0, kMond, kMond, 1.0L / 60, [](real x) { return stunden_minuten(x, true); }},
    {"Deklination", 1, 1, kMond, 0.1L / 60, grad_minuten},
    {"Entfernung", 2, 1, 9, 0.001L, [](real x) { return fest(x, 7, 3); }},
    {"Halbmesser", 3, 1, 9, 0.001L, [](real x) { return fest(x, 7, 3); }},
    {"HalbmesserMond", 3, kMond, kMond, 0.01L, [](real x) { return fest(x, 6, 2); }},
    {"Helligkeit", 4, 1, 9, 0.01L, [](real x) { return fest(x, 6, 2); }},
    {"Phasenwinkel", 5, 1, 9, 0.01L, [](real x) { return fest(x, 6, 2); }},
    {"Elongation", 6, 1, 9, 0.01L, [](real x) { return fest(x, 6, 2); }},
    {"EklLaenge", 7, 1, 9, 0.001L, [](real x) { return fest(x, 7, 3); }},
    {"EklBreite", 8, 1, 9, 0.001L, [](real x) { return fest(x, 7, 3); }},
    {"Mondalter", 9, kMond, kMond, 0.01L, [](real x) { return fest(x, 6, 2); }},
};

void PrintTo(const Groesse& g, std::ostream* os) { *os << g.name; }

class Referenz : public ::testing::TestWithParam<Groesse> {};

TEST(ReferenzDatei, HoldsTwoHundredMomentsOfTenBodies) {
    ASSERT_EQ(momente().size(), 200u) << "tests/data/positions_ref.txt missing or malformed";
    for (const Moment& m : momente())
        for (int k = 1; k <= kMond; ++k) EXPECT_FALSE(std::isnan(m.ref[k][0])) << beschreibung(m) << " body " << k;
}

TEST_P(Referenz, PrintsTheDigitsOfTheReference) {
    const Groesse& g = GetParam();
    ASSERT_EQ(momente().size(), 200u);
    const real rand = 1e-5L * g.schritt;
    int verglichen = 0, falsch = 0;
    real schlimmste = -1;
    std::string schlimmster_fall;
    for (const Moment& m : momente()) {
        for (int k = g.erster; k <= g.letzter; ++k) {
            const real ref = m.ref[k][g.spalte];
            const real ist = m.programm[k][g.spalte];
            ASSERT_FALSE(std::isnan(ref)) << beschreibung(m) << " body " << k;
            ++verglichen;
            const std::string gedruckt = g.text(ist);
            if (gedruckt == g.text(ref) || gedruckt == g.text(ref - rand) || gedruckt == g.text(ref + rand)) continue;
            ++falsch;
            // Right ascension counts across 0 h the short way.
            const real abstand = std::fabs(g.spalte == 0 ? std::remainder(ist - ref, 24.0L) : ist - ref) / g.schritt;
            if (abstand > schlimmste) {
                schlimmste = abstand;
                schlimmster_fall = beschreibung(m) + ", body " + std::to_string(k) + ": prints \"" + gedruckt +
                                   "\", reference \"" + g.text(ref) + "\" (" + std::to_string(double(ref)) +
                                   ", off by " + std::to_string(double(abstand)) + " steps)";
            }
        }
    }
    EXPECT_GT(verglichen, 0);
    EXPECT_EQ(falsch, 0) << falsch << " of " << verglichen << " values differ; worst at " << schlimmster_fall;
}

INSTANTIATE_TEST_SUITE_P(AlleKoerper, Referenz, ::testing::ValuesIn(kGroessen),
                         [](const ::testing::TestParamInfo<Groesse>& info) { return std::string(info.param.name); });

}  // namespace
