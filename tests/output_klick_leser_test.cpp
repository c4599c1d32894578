// The cursor, page and function keys on every screen that waits for an
// answer, with and without a mouse: an extended key is read whole, never as
// the letter of its scan code, and answers only where the screen names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/session.h"

namespace {

using Zeilen = std::vector<std::string>;

const Zeilen kTasten = {"UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP", "PGDN", "INS", "DEL",     "F1",
                        "F2", "F3",   "F4",   "F5",    "F6",   "F7",  "F8",   "F9",   "F10", "SHIFT-F1"};

// What a key does on the screen.
enum class Wirkung { bleibt, verlaesst, blaettert };

struct Bildschirm {
    const char* name;
    Zeilen hin;           // from the main menu to the screen's wait
    bool grafik;          // compare the pictures, else the text and colours
    int piepser;          // beeps of a key that the screen refuses (a graphics wait with a mouse is silent)
    const char* kennung;  // a text the screen shows ("" for a graphics screen)
    std::string jahr;     // typed on the input screen ("" for the clock's)
    Wirkung (*wirkung)(const std::string& taste, bool maus) = nullptr;  // none: every key stays
};

Wirkung kalender(const std::string& taste, bool maus) {
    if (taste == "PGUP" || taste == "PGDN") return Wirkung::blaettert;
    // Without a mouse any other key ends the page; with one only the page keys, P and ESC do.
    return maus ? Wirkung::bleibt : Wirkung::verlaesst;
}

Wirkung jede_taste_verlaesst(const std::string&, bool) { return Wirkung::verlaesst; }

const Zeilen kPlanetarium = {"key p",      "wait 300",   "key 5",      "wait 300", "key K",
                             "key RETURN", "key RETURN", "key RETURN", "wait 3000"};

Zeilen mit(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bildschirm kBildschirme[] = {
    {"main menu", {}, false, 1, "Ihre Auswahl", ""},
    {"quit question", {"key q"}, false, 0, "Wirklich beenden", ""},
    {"tables: period", {"key k"}, false, 1, "Berechnungs - Zeitraum", ""},
    {"tables: display", {"key k", "key j"}, false, 1, "Gewünschte Darstellung", ""},
    {"tables: object", {"key k", "key j", "key s"}, false, 1, "Gewünschtes Objekt", ""},
    {"tables: page", {"key k", "key v", "key r", "wait 3000"}, true, 0, "", "", kalender},
    {"planet-positions question", {"key s"}, false, 0, "I / U", ""},
    {"planet-positions chart", {"key s", "key i", "wait 2000"}, true, 0, "", ""},
    {"star display", {"key p"}, false, 1, "S / 5 / 6 / 7", ""},
    {"planetarium mode", {"key p", "key 5"}, false, 1, "M / K / P", ""},
    {"planetarium polar region", {"key p", "key 5", "key P"}, false, 1, "A / B / C", ""},
    {"planetarium time step", mit(kPlanetarium, {"key D"}), true, 1, "", ""},
    {"Zeigen question", {"key 5", "wait 500"}, false, 1, "Zeigen ...?", ""},
    {"precession question", {"key e"}, false, 1, "Praezession", "1850"},
    {"Jupiter screen", {"key j", "wait 500"}, true, 0, "", "", jede_taste_verlaesst},
    {"print dialog", {"key j", "wait 500", "key p"}, true, 0, "", ""},
};

bool gleich(const zvtest::Snapshot& a, const zvtest::Snapshot& b, bool grafik) {
    if (grafik) return !a.rgb.empty() && a.rgb == b.rgb;
    return a.rows == b.rows && a.attr == b.attr;
}

TEST(AntwortLeser, ExtendedKeysOnEveryScreenThatWaitsForAnAnswer) {
    for (const Bildschirm& b : kBildschirme) {
        for (const bool maus : {false, true}) {
            SCOPED_TRACE(std::string(b.name) + (maus ? ", with a mouse" : ", without a mouse"));
            const auto wirkung = [&](const std::string& t) { return b.wirkung ? b.wirkung(t, maus) : Wirkung::bleibt; };
            Zeilen skript = mit({"wait 300", "snap menue"}, mit(b.hin, {"wait 300", "snap b0"}));
            int bleibt = 0;
            for (std::size_t i = 0; i < kTasten.size(); ++i) {
                const std::string n = std::to_string(i);
                skript = mit(skript, {"key " + kTasten[i], "wait 300", "snap k" + n});
                if (wirkung(kTasten[i]) == Wirkung::bleibt) ++bleibt;
                if (wirkung(kTasten[i]) == Wirkung::verlaesst)
                    skript = mit(skript, mit(b.hin, {"wait 300", "snap b" + std::to_string(i + 1)}));
            }
            zvtest::Session s;
            s.clock = "2000-01-05T21:00";
            s.args = {"--printer drucker.prn"};
            if (!maus) s.args.push_back("--no-mouse");
            zvtest::MenuRoute weg;
            weg.year = b.jahr;
            s.script = zvtest::to_main_menu(skript, weg);
            const zvtest::Result r = zvtest::run(s);

            EXPECT_NE(r.snap("b0").text().find(b.kennung), std::string::npos) << "not the screen";
            const auto hauptmenue = [&](const zvtest::Snapshot& x) { return x.rows == r.snap("menue").rows; };
            EXPECT_FALSE(b.hin.size() > 0 && hauptmenue(r.snap("b0"))) << "not the screen";
            std::string vorher = "b0";
            for (std::size_t i = 0; i < kTasten.size(); ++i) {
                SCOPED_TRACE("key " + kTasten[i]);
                const zvtest::Snapshot& danach = r.snap("k" + std::to_string(i));
                switch (wirkung(kTasten[i])) {
                    case Wirkung::bleibt:
                        EXPECT_TRUE(gleich(r.snap(vorher), danach, b.grafik)) << "the screen changed";
                        break;
                    case Wirkung::blaettert:
                        EXPECT_FALSE(gleich(r.snap(vorher), danach, b.grafik)) << "no new page";
                        EXPECT_FALSE(hauptmenue(danach));
                        vorher = "k" + std::to_string(i);
                        break;
                    case Wirkung::verlaesst:
                        EXPECT_TRUE(hauptmenue(danach)) << "not back at the main menu";
                        vorher = "b" + std::to_string(i + 1);
                        break;
                }
            }
            EXPECT_EQ(zvtest::beeps(r.tones), maus && b.grafik ? 0 : b.piepser * bleibt);
            std::set<std::string> dateien;
            for (const auto& e : std::filesystem::directory_iterator(r.dir)) dateien.insert(e.path().filename());
            EXPECT_EQ(dateien, (std::set<std::string>{"STERNE.DAT", "ZV4.INI"})) << "a file was written";
        }
    }
}

}  // namespace

// A click beside every answer of a text screen is no answer: the screen
// asks again, with the beep of a wrong key where it has one.
TEST(AntwortLeser, AClickBesideTheAnswersOfATextScreenIsAskedAgain) {
    for (const Bildschirm& b : kBildschirme) {
        if (b.grafik) continue;
        SCOPED_TRACE(b.name);
        zvtest::Session s;
        s.clock = "2000-01-05T21:00";
        zvtest::MenuRoute weg;
        weg.year = b.jahr;
        s.script =
            zvtest::to_main_menu(mit(b.hin, {"wait 300", "snap vorher", "click 2 2", "wait 300", "snap danach"}), weg);
        const zvtest::Result r = zvtest::run(s);
        EXPECT_TRUE(gleich(r.snap("vorher"), r.snap("danach"), false)) << "the screen changed";
        EXPECT_EQ(zvtest::beeps(r.tones), b.piepser);
    }
}
