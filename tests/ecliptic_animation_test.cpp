// The animation of the ecliptic chart: its step rule, and in scripted
// sessions the steps read from the dates shown, the tracks, the ways out
// and printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecliptic_sitzung.h"
#include "views/ecliptic/ekliptik_animation.h"
#include "views/ecliptic/ekliptik_projektion.h"

namespace {

using namespace ekliptik_test;

// Steps grow by quarter days up to one day and by whole days beyond;
// they never become 0.
TEST(AnimationsSchritt, QuarterDaysThenWholeDays) {
    struct Fall {
        const char* tasten;
        real start;
        std::vector<real> schritte;
    } faelle[] = {
        {"+++++", 0.5L, {0.75L, 1.0L, 1.25L, 2.25L, 3.25L}},
        {"-", 0.25L, {-0.25L}},
        {"+", -0.25L, {0.25L}},
        {"------", 0.5L, {0.25L, -0.25L, -0.5L, -0.75L, -1.0L, -1.25L}},
        {"--+", -1.25L, {-2.25L, -3.25L, -2.25L}},
        {"-+", 1.25L, {0.25L, 0.5L}},  // from 1.25 down by whole days: 0.25
    };
    for (const Fall& f : faelle) {
        real s = f.start;
        for (std::size_t i = 0; f.tasten[i]; ++i) {
            s = animations_schritt(s, static_cast<unsigned char>(f.tasten[i]));
            EXPECT_EQ(s, f.schritte[i]) << f.tasten << " from " << static_cast<double>(f.start) << " key " << i;
        }
    }
}

// The date box of region 0 (441, 281): which date of the days around
// 1 January 2000 it shows; "" when none fits.
std::string gezeigtes_datum(const zvtest::Snapshot& s) {
    const real t0 = tagesnummer_aus_datum(2000, 1, 1);
    for (int d = -20; d <= 40; ++d) {
        const std::string text = datum_text(t0 + d);
        if (text_abweichungen(s, 441 + 60, 281 + 8, text) == 0) return text;
    }
    return "";
}

// The dates the animation shows after each step when its steps are
// `schritte` (the last one repeated).
Zeilen erwartete_daten(const std::vector<real>& schritte, std::size_t anzahl) {
    real t = tagesnummer_aus_datum(2000, 1, 1);
    Zeilen daten;
    for (std::size_t i = 0; i < anzahl; ++i) {
        t += schritte[std::min(i, schritte.size() - 1)];
        daten.push_back(datum_text(t));
    }
    return daten;
}

// The animation in region 0: one snapshot s1, s2, ... after each step (the
// lines of one step take exactly its 400 ms), each followed by the keys of
// that step, which the animation reads after the next step; then `danach`
// and ESC to the main menu; in the given look (monitor "Color" or
// "Mono ") and with the given program arguments.
zvtest::Result animation_mit(const std::vector<Zeilen>& tasten_nach_schritt, const Zeilen& danach,
                             const std::string& monitor, const Zeilen& args) {
    Zeilen script = {"key a"};
    for (std::size_t i = 0; i < tasten_nach_schritt.size(); ++i) {
        const std::size_t tasten = tasten_nach_schritt[i].size();
        script.insert(script.end(), {"wait " + std::to_string(390 - 10 * tasten), "snap s" + std::to_string(i + 1)});
        script.insert(script.end(), tasten_nach_schritt[i].begin(), tasten_nach_schritt[i].end());
    }
    script.insert(script.end(), danach.begin(), danach.end());
    script.insert(script.end(), {"key ESC", "wait 800", "snap menue"});
    return ekliptik(script, kBerlin, "", {}, args, monitor);
}

// The same in the colour look without a mouse.
zvtest::Result animation(const std::vector<Zeilen>& tasten_nach_schritt,
                         const Zeilen& danach = {"key q", "wait 800", "snap nach_q"}) {
    return animation_mit(tasten_nach_schritt, danach, "Color", {"--no-mouse"});
}

// The dates shown, one snapshot a step, are a run of the expected ones.
void wie_erwartet(const zvtest::Result& r, std::size_t schritte, const std::vector<real>& erwartet) {
    const Zeilen daten = erwartete_daten(erwartet, 20);
    Zeilen gelesen;
    for (std::size_t i = 1; i <= schritte; ++i) gelesen.push_back(gezeigtes_datum(r.snap("s" + std::to_string(i))));
    bool passt = false;
    for (std::size_t j = 0; j + gelesen.size() <= daten.size() && !passt; ++j)
        passt = std::equal(gelesen.begin(), gelesen.end(), daten.begin() + static_cast<std::ptrdiff_t>(j));
    std::string text;
    for (const std::string& d : gelesen) text += "[" + d + "] ";
    text += " expected a run of ";
    for (const std::string& d : daten) text += "[" + d + "] ";
    EXPECT_TRUE(passt) << text;
}

// A script that ends while the animation runs: the animation never idles,
// so the session ends 10 s of virtual time (25 steps) after the last
// snapshot, with the end snapshot at step 26 and status 3.
TEST(EkliptikAnimation, ScriptEndingInTheAnimationEndsAfterTenSeconds) {
    const zvtest::Result r = ekliptik({"key a", "wait 390", "snap s1"});
    EXPECT_EQ(r.exit_code, 3);
    const Zeilen daten = erwartete_daten({0.5L}, 26);
    EXPECT_EQ(gezeigtes_datum(r.snap("s1")), daten.front());
    EXPECT_EQ(gezeigtes_datum(r.snap("end")), daten.back());
}

// "+" after each of five steps: 0.5, then 0.75, 1.0, 1.25, 2.25, 3.25 days.
TEST(EkliptikAnimation, PlusStepsReadFromTheDates) {
    const zvtest::Result r = animation({{"key +"}, {"key +"}, {"key +"}, {"key +"}, {"key +"}, {}, {}, {}});
    wie_erwartet(r, 8, {0.5L, 0.75L, 1.0L, 1.25L, 2.25L, 3.25L});
}

// "-" twice: 0.5, 0.25, then backwards by 0.25 days.
TEST(EkliptikAnimation, MinusFromAQuarterGoesBack) {
    const zvtest::Result r = animation({{"key -"}, {"key -"}, {}, {}, {}, {}, {}, {}, {}, {}});
    wie_erwartet(r, 10, {0.5L, 0.25L, -0.25L});
    EXPECT_EQ(gezeigtes_datum(r.snap("s10")), "30. 12. 1999");
}

// After ten steps of half a day Mars's cross is left at its starting
// place as a track in its mark colour (the white disc went over it with
// exclusive-or and off again), on the side away from its motion, which the
// moving disc no longer reaches: light red, white with "m", in the colour
// and the monochrome look. Q brings back the chart of the starting date
// with Mars's disc at its place; ESC then leaves for the main menu.
TEST(EkliptikAnimation, TrackThenBackToTheStartingDate) {
    constexpr std::uint32_t kHellrot = 0xFF5555;
    struct Fall {
        const char* monitor;
        Zeilen args;
        std::uint32_t spur;
    } faelle[] = {{"Color", {"--no-mouse"}, kHellrot},
                  {"Color", {"--no-mouse", "m"}, kWeiss},
                  {"Mono ", {"--no-mouse"}, kHellrot},
                  {"Mono ", {"--no-mouse", "M"}, kWeiss}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.monitor) + (f.args.size() > 1 ? " m" : ""));
        const zvtest::Result r = animation_mit({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
                                               {"key q", "wait 800", "snap nach_q"}, f.monitor, f.args);
        berlin_2000();
        const Punkt mars = projiziert(ZUSTAND.REKTASZENSION[4], ZUSTAND.DEKLINATION[4], 1, 1, 1);
        const zvtest::Snapshot& spur = r.snap("s10");
        EXPECT_EQ(spur.pixel(mars.x + 1, mars.y), f.spur);
        EXPECT_EQ(spur.pixel(mars.x, mars.y + 1), f.spur);
        EXPECT_NE(spur.pixel(mars.x + 3, mars.y), kWeiss);  // the disc has moved on
        EXPECT_EQ(r.snap("karte").pixel(mars.x + 3, mars.y), kWeiss);
        const zvtest::Snapshot& q = r.snap("nach_q");
        EXPECT_EQ(q.pixel(mars.x + 3, mars.y), kWeiss);
        EXPECT_EQ(text_abweichungen(q, 441 + 62, 281 + 8, "Cursor aktiv !"), 0);
        EXPECT_EQ(text_abweichungen(q, 393, 342, " 1.  1. 2000  12.00 h"), 0);
        EXPECT_NE(r.snap("menue").text().find("Graphische Darstellungen"), std::string::npos);
    }
}

// M in the animation goes straight to the main menu.
TEST(EkliptikAnimation, MGoesToTheMainMenu) {
    const zvtest::Result r = animation({{}}, {"key m", "wait 800", "snap nach_m"});
    EXPECT_NE(r.snap("nach_m").text().find("Graphische Darstellungen"), std::string::npos);
}

// P prints the chart during the animation and the animation goes on.
TEST(EkliptikAnimation, PrintsDuringTheAnimation) {
    const zvtest::Result r = animation({{"key p"}}, {"wait 800", "snap dialog", "key n", "wait 1190", "snap weiter",
                                                     "key q", "wait 800", "snap nach_q"});
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
    EXPECT_NE(gezeigtes_datum(r.snap("dialog")), gezeigtes_datum(r.snap("weiter")));
    EXPECT_EQ(text_abweichungen(r.snap("nach_q"), 441 + 62, 281 + 8, "Cursor aktiv !"), 0);
}

// In the monochrome look the horizon, drawn black for the print, is left
// in the background colour after it: of the horizon's corner points that
// the chart shows (green before the animation) none is blue, before the
// print or after it.
TEST(EkliptikAnimation, MonochromePrintLeavesNoHorizonBehind) {
    constexpr std::uint32_t kBlau = 0x0000AA, kHellgruen = 0x55FF55;
    const zvtest::Result r = animation_mit(
        {{"key p"}}, {"wait 800", "key n", "wait 1190", "snap weiter", "key q", "wait 800"}, "Mono ", {"--no-mouse"});
    EXPECT_GT(r.file("drucker.prn").size(), 10000u);
    berlin_2000();
    int gezeigt = 0;
    for (const HorizontPunkt& h : horizont_punkte(ORTS_BREITE_GRAD(), ZUSTAND.STERNZEIT)) {
        const Punkt p = projiziert(h.rektaszension, h.deklination, 1, 1, 1);
        if (p.x <= 30 || p.x >= 639 || p.y <= 29 || p.y >= 322 || r.snap("karte").pixel(p.x, p.y) != kHellgruen)
            continue;
        ++gezeigt;
        EXPECT_NE(r.snap("s1").pixel(p.x, p.y), kBlau) << p.x << "," << p.y;
        EXPECT_NE(r.snap("weiter").pixel(p.x, p.y), kBlau) << p.x << "," << p.y;
    }
    EXPECT_GT(gezeigt, 10);
}

// Keys without a meaning, extended keys, clicks and W with its waiting key
// leave the animation running; ESC ends it like Q.
TEST(EkliptikAnimation, OtherKeysAreIgnoredAndEscEnds) {
    const zvtest::Result r = animation({{"key x"},
                                        {"key F1"},
                                        {"key RETURN"},
                                        {"key 7"},
                                        {"clickxy 300 200"},
                                        {"key w"},
                                        {"wait 2000"},
                                        {"key k"},
                                        {},
                                        {}},
                                       {"key ESC", "wait 800", "snap nach_q"});
    EXPECT_NE(gezeigtes_datum(r.snap("s1")), gezeigtes_datum(r.snap("s6")));
    EXPECT_EQ(gezeigtes_datum(r.snap("s7")), gezeigtes_datum(r.snap("s8")));  // W waits
    EXPECT_NE(gezeigtes_datum(r.snap("s8")), gezeigtes_datum(r.snap("s10")));
    EXPECT_EQ(text_abweichungen(r.snap("nach_q"), 441 + 62, 281 + 8, "Cursor aktiv !"), 0);
    EXPECT_NE(r.snap("menue").text().find("Graphische Darstellungen"), std::string::npos);
}

// ESC while W waits ends the wait and, read at the next turn, the
// animation.
TEST(EkliptikAnimation, EscEndsTheWaitAndTheAnimation) {
    const zvtest::Result r = animation({{"key w"}, {"wait 1000"}}, {"key ESC", "wait 800", "snap nach_q"});
    EXPECT_EQ(gezeigtes_datum(r.snap("s1")), gezeigtes_datum(r.snap("s2")));
    EXPECT_EQ(text_abweichungen(r.snap("nach_q"), 441 + 62, 281 + 8, "Cursor aktiv !"), 0);
}

}  // namespace
