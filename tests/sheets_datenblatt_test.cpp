// The data sheets of the Sun, the planets and the Moon.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "sheets/blatt_text.h"
#include "sheets/sperrschrift.h"

namespace {

TEST(Sperrschrift, CapitalsWithBlanksBetween) {
    struct Fall {
        std::string_view name, gesperrt;
    } faelle[] = {
        // Each trailing blank of the name gives two blanks.
        {"Saturn    "_cp, " S A T U R N         "_cp},
        {"Mond"_cp, " M O N D "_cp},
        {"Zuben Elgenub"_cp, " Z U B E N   E L G E N U B "_cp},
        {"Männlein öü"_cp, " M Ä N N L E I N   Ö Ü "_cp},
        // Cut to 40 characters.
        {"abcdefghijklmnopqrstuvwxyz"_cp, " A B C D E F G H I J K L M N O P Q R S T"_cp},
        {""_cp, " "_cp},
    };
    for (const Fall& f : faelle) {
        SPERRSCHRIFT = std::string(f.name);
        SPERRSCHRIFT_BILDEN();
        EXPECT_EQ(SPERRSCHRIFT, f.gesperrt) << cp437::to_utf8(f.name);
    }
}

TEST(DeklinationTeile, SignStaysOnTheDegrees) {
    struct Fall {
        real deklination, grad, minuten;
        const char* grad_text;
    } faelle[] = {
        {23.5, 23, 30, " 23"},   {-23.5, -23, 30, "-23"}, {-10.9, -10, 54, "-10"},
        {-0.5, 0, 30, " -0"},    {0.25, 0, 15, "  0"},    {0, 0, 0, "  0"},
    };
    for (const Fall& f : faelle) {
        const GradMinuten t = DEKLINATION_TEILE(f.deklination);
        EXPECT_EQ(t.grad, f.grad) << f.deklination;
        EXPECT_NEAR(static_cast<double>(t.minuten), static_cast<double>(f.minuten), 1e-9) << f.deklination;
        EXPECT_EQ(GRAD_TEXT(t, f.deklination), f.grad_text) << f.deklination;
    }
}

TEST(EklLaengeGrad, WholeTurnsRemovedTowardZero) {
    struct Fall {
        real radiant, grad;
    } faelle[] = {
        {1.0, 57.2957777},
        {7.0, 7 * 57.2957777 - 360},
        {-0.17453292, -0.17453292 * 57.2957777},  // stays negative
        {-7.0, -7 * 57.2957777 + 360},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(static_cast<double>(EKL_LAENGE_GRAD(f.radiant)), static_cast<double>(f.grad), 1e-9) << f.radiant;
}

}  // namespace
