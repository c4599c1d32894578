// The Moon: position and apparent data of J2000.0, the phase list of
// 1 January 2000 with its eclipse, the backward search of a new moon, the
// cyclic order of the list over many years, and the eclipse magnitudes of
// known eclipses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/mond.h"
#include "astro/mondphasen.h"
#include "astro/zeit.h"
#include "astro_moment.h"
#include "state/zustand.h"

namespace {

using astro_test::moment;

TEST(Mond, J2000) {
    moment(2000, 1, 1, 12.00L, 0);
    MOND_BERECHNEN();
    const Zustand& z = ZUSTAND;
    struct Wert {
        const char* name;
        real ist, soll, toleranz;
    };
    const Wert werte[] = {
        {"right ascension", z.REKTASZENSION[10], 14.83L, 0.005L},
        {"declination", z.DEKLINATION[10], -10.90L, 0.005L},
        {"semidiameter", z.MOND_HALBMESSER * 3437.75L, 14.85L, 0.005L},
        {"age", z.MONDALTER, 24.85L, 0.005L},
    };
    for (const auto& w : werte) EXPECT_NEAR(w.ist, w.soll, w.toleranz) << w.name;
    EXPECT_EQ(z.TERMINATOR, 303);
    EXPECT_EQ(z.OBJ_REKTASZENSION, z.REKTASZENSION[10]);
    EXPECT_EQ(z.OBJ_DEKLINATION, z.DEKLINATION[10]);
}

// The E factor works on the table values every time: a computation far in
// the past (E = 1.05) leaves nothing behind for the next one.
TEST(Mond, ExzentrizitaetsfaktorJedesMalNeu) {
    moment(2000, 1, 1, 12.00L, 0);
    MOND_BERECHNEN();
    const Zustand vorher = ZUSTAND;
    moment(-3000, 1, 1, 12.00L, 0);
    MOND_BERECHNEN();
    moment(2000, 1, 1, 12.00L, 0);
    MOND_BERECHNEN();
    EXPECT_EQ(ZUSTAND.REKTASZENSION[10], vorher.REKTASZENSION[10]);
    EXPECT_EQ(ZUSTAND.DEKLINATION[10], vorher.DEKLINATION[10]);
    EXPECT_EQ(ZUSTAND.MONDALTER, vorher.MONDALTER);
}

// The list for 1 January 2000, zone 0. The example gives 17.39 and 18.07 for
// the full moon of 22 December and the new moon of 6 January; rounded to the
// minute, as the list does, the theory gives 17.40 and 18.08.
TEST(Mondphasen, Januar2000) {
    struct Soll {
        int art, tag, monat, jahr, stunde, minute;
        bool finsternis;
    };
    const Soll soll[7] = {
        {2, 16, 12, 1999, 0, 47, false}, {3, 22, 12, 1999, 17, 40, false}, {4, 29, 12, 1999, 14, 7, false},
        {1, 6, 1, 2000, 18, 8, false},   {2, 14, 1, 2000, 13, 26, false},  {3, 21, 1, 2000, 4, 30, true},
        {4, 28, 1, 2000, 7, 56, false},
    };
    moment(2000, 1, 1, 12.00L, 0);
    MOND_BERECHNEN();
    DATUM_AUS_TAGESNUMMER();
    const Zustand vorher = ZUSTAND;
    const auto liste = MONDPHASEN_BERECHNEN();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("phase " + std::to_string(i + 1));
        const Mondphase& p = liste[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.art, soll[i].art);
        EXPECT_EQ(p.tag, soll[i].tag);
        EXPECT_EQ(p.monat, soll[i].monat);
        EXPECT_EQ(p.jahr, soll[i].jahr);
        EXPECT_EQ(p.stunde, soll[i].stunde);
        EXPECT_EQ(p.minute, soll[i].minute);
        EXPECT_EQ(p.finsternis, soll[i].finsternis);
    }
    EXPECT_NEAR(liste[5].groesse, 1.35L, 0.005L);
    EXPECT_EQ(ZUSTAND.FINSTERNIS_GROESSE, liste[5].groesse);
    EXPECT_EQ(MONDPHASEN_TEXTE[static_cast<std::size_t>(liste[5].art)], "Vollmond   am ");

    // The moment, the date fields and the Moon's data are untouched.
    EXPECT_EQ(ZUSTAND.ZEIT_T, vorher.ZEIT_T);
    EXPECT_EQ(ZUSTAND.DELTA_T, vorher.DELTA_T);
    EXPECT_EQ(ZUSTAND.SCHIEFE, vorher.SCHIEFE);
    EXPECT_EQ(ZUSTAND.TAGESNUMMER, vorher.TAGESNUMMER);
    EXPECT_EQ(ZUSTAND.KALENDER_TAG, vorher.KALENDER_TAG);
    EXPECT_EQ(ZUSTAND.MONDALTER, vorher.MONDALTER);
    EXPECT_EQ(ZUSTAND.MOND_HALBMESSER, vorher.MOND_HALBMESSER);
    EXPECT_EQ(ZUSTAND.REKTASZENSION[10], vorher.REKTASZENSION[10]);
    EXPECT_FALSE(ZUSTAND.MONDPHASEN_SUCHE);
}

// The list starts 16 days before the date. The new moon of 6 January 2000
// (18:08 UT) lies 1.2 days before the start of the list for 24 January and is
// listed first; 2.2 days before the start for 25 January, it is not.
TEST(Mondphasen, NeumondRueckwaertsGefunden) {
    moment(2000, 1, 24, 0.00L, 0);
    auto liste = MONDPHASEN_BERECHNEN();
    EXPECT_EQ(liste[0].art, 1);
    EXPECT_EQ(liste[0].tag, 6);
    moment(2000, 1, 25, 0.00L, 0);
    liste = MONDPHASEN_BERECHNEN();
    EXPECT_EQ(liste[0].art, 2);
    EXPECT_EQ(liste[0].tag, 14);
}

// Over the years around 2000 (including 1999, where the two low-precision
// longitudes have different signs) and in antiquity the list holds seven
// phases in cyclic order, a quarter of a month apart, from near its start.
TEST(Mondphasen, ImmerSiebenPhasenReihum) {
    struct Bereich {
        std::int16_t von, bis;
        int schritt_tage;
    };
    const Bereich bereiche[] = {{1998, 2001, 5}, {-500, -499, 11}, {1582, 1583, 13}, {2999, 3000, 17}};
    int listen = 0;
    for (const auto& b : bereiche) {
        moment(b.von, 1, 1, 0, 1);
        const real ende = tagesnummer_aus_datum(b.bis, 12, 31);
        for (real jd = ZUSTAND.JUL_DATUM; jd < ende; jd += b.schritt_tage) {
            ZUSTAND.JUL_DATUM = jd;
            ZUSTAND.WELTZEIT = 0;
            const auto liste = MONDPHASEN_BERECHNEN();
            const real start = jd - 16;
            SCOPED_TRACE(std::to_string(static_cast<double>(jd)));
            ASSERT_GT(liste[0].jul_datum, start - 2);
            ASSERT_LT(liste[0].jul_datum, start + 8.5L);
            for (std::size_t i = 1; i < 7; ++i) {
                ASSERT_EQ(liste[i].art, liste[i - 1].art % 4 + 1);
                const real abstand = liste[i].jul_datum - liste[i - 1].jul_datum;
                ASSERT_GT(abstand, 5.5L);
                ASSERT_LT(abstand, 9.5L);
            }
            for (const auto& p : liste) {
                ASSERT_LE(p.minute, 59);
                ASSERT_EQ(p.jahr < 0, b.von < 0);  // BC years print negative
            }
            ++listen;
        }
    }
    EXPECT_GT(listen, 300);
}

// Umbral magnitudes of known eclipses (published values), a penumbral-only
// eclipse and a full moon far from the node.
TEST(Finsternis, BekannteFinsternisse) {
    struct Fall {
        const char* datum;
        real vollmond_jd, groesse;
    };
    const Fall faelle[] = {
        {"2000-01-21", 2451564.7L, 1.330L}, {"2000-07-16", 2451741.6L, 1.768L}, {"2001-01-09", 2451919.3L, 1.189L},
        {"2005-10-17", 2453662.0L, 0.068L}, {"2008-08-16", 2454694.4L, 0.806L}, {"2010-06-26", 2455376.0L, 0.537L},
        {"2014-04-15", 2456761.8L, 1.291L}, {"2018-01-31", 2458138.1L, 1.316L},
    };
    moment(2000, 1, 1, 12.00L, 0);
    real schlimmster = 0;
    std::string fall;
    for (const auto& f : faelle) {
        ZUSTAND.FINSTERNIS_GROESSE = 0;
        const real g = FINSTERNIS_PRUEFEN(f.vollmond_jd);
        EXPECT_GT(g, 0) << f.datum;
        EXPECT_EQ(ZUSTAND.FINSTERNIS_GROESSE, g) << f.datum;
        if (std::fabs(g - f.groesse) > schlimmster) {
            schlimmster = std::fabs(g - f.groesse);
            fall = f.datum;
        }
    }
    EXPECT_LT(schlimmster, 0.04L) << "worst: " << fall;

    ZUSTAND.FINSTERNIS_GROESSE = 0;
    EXPECT_LT(FINSTERNIS_PRUEFEN(2453809.2L), 0);  // 2006-03-14, penumbral only
    EXPECT_LT(FINSTERNIS_PRUEFEN(2451594.2L), 0);  // 2000-02-19, no eclipse
    EXPECT_EQ(ZUSTAND.FINSTERNIS_GROESSE, 0);
}

}  // namespace
