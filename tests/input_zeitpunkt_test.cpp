// The input screen of the moment and site, typed from the keyboard: which
// entries each box refuses and what the screen leaves in ZUSTAND.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input/eingabe.h"
#include "input/eingabe_zeitpunkt.h"
#include "input/maus.h"
#include "input_tasten.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "runtime/rng.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/machine.h"
#include "support/session.h"

namespace {

// The fixture starts from a default ZUSTAND plus 1 January 2000, 12.00, so RETURN in each date and
// time box has a known value to keep. The day goes in as KALENDER_TAG, while the tests read the
// result from TAG and TAG_EINGABE. The loops below call SetUp again by hand, because gtest runs it
// once per test and not once per table row.
class Eingabe : public zvtest::MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        ZUSTAND = Zustand{};
        ZUSTAND.JAHR = 2000;
        ZUSTAND.MONAT = 1;
        ZUSTAND.KALENDER_TAG = 1;
        ZUSTAND.ZEIT = 12.0L;
    }
};

// A refused entry is followed by the next attempt at the same box. In "1582\r10\r5\r14\r4\r" the
// days 5 and 14 fall in the calendar gap and are refused, and 4 is taken. 29 February is refused
// in 1900 but taken in 1500 and in the year -1, so the leap years before the gap follow the Julian
// rule and there is no year 0.
TEST_F(Eingabe, EachBoxAsksUntilItsValueIsValid) {
    struct Fall {
        const char* tasten;  // year, month, day, time, N, latitude, longitude, zone
        // These are the values of the last attempt at each box, the one that was accepted.
        int jahr, monat, tag;
        // Times and coordinates carry minutes as two decimals: 23.59 is 23 h 59 min and 52.59 is
        // 52° 59', so 12.60 and 52.60 are refused. Longitudes count positive to the west. The
        // range is half open, so 180 is refused and -180 taken. A time of 0 comes back as
        // 0.000001.
        real zeit, breite, laenge, zone;
    } faelle[] = {
        {"\r\r\r\rN\r\r\r", 2000, 1, 1, 12.0L, 52.0L, -7.0L, 1},  // RETURN keeps everything
        {"-4713\r\r\r\rN\r\r\r", -4713, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"30000\r\r\r\rN\r\r\r", 30000, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"-4714\r30001\r0\r1999\r\r\r\rN\r\r\r", 1999, 1, 1, 12.0L, 52.0L, -7.0L, 1},
        {"\r13\r0\r12\r31\r\rN\r\r\r", 2000, 12, 31, 12.0L, 52.0L, -7.0L, 1},
        {"2000\r2\r30\r29\r\rN\r\r\r", 2000, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"1900\r2\r29\r28\r\rN\r\r\r", 1900, 2, 28, 12.0L, 52.0L, -7.0L, 1},
        {"1500\r2\r29\r\rN\r\r\r", 1500, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"-1\r2\r29\r\rN\r\r\r", -1, 2, 29, 12.0L, 52.0L, -7.0L, 1},
        {"2001\r4\r31\r0\r30\r\rN\r\r\r", 2001, 4, 30, 12.0L, 52.0L, -7.0L, 1},
        {"1582\r10\r5\r14\r4\r\rN\r\r\r", 1582, 10, 4, 12.0L, 52.0L, -7.0L, 1},
        {"1582\r10\r10\r15\r\rN\r\r\r", 1582, 10, 15, 12.0L, 52.0L, -7.0L, 1},
        {"\r\r\r12.60\r24.00\r-1\r23.59\rN\r\r\r", 2000, 1, 1, 23.59L, 52.0L, -7.0L, 1},
        {"\r\r\r15,30\rN\r\r\r", 2000, 1, 1, 15.30L, 52.0L, -7.0L, 1},
        {"\r\r\r0\rN\r\r\r", 2000, 1, 1, 0.000001L, 52.0L, -7.0L, 1},
        {"\r\r\r\rxN52.60\r90.01\r52.59\r180\r-180\r\r", 2000, 1, 1, 12.0L, 52.59L, -180.0L, 1},
        {"\r\r\r\rn-90\r179.59\r13\r-13\r12\r", 2000, 1, 1, 12.0L, -90.0L, 179.59L, 12},
        {"\r\r\r\rN-33.52\r-151.12\r10\r", 2000, 1, 1, 12.0L, -33.52L, -151.12L, 10},
    };
    // Each row needs a fresh ZUSTAND, since the values accepted in one row would otherwise be the
    // defaults that RETURN keeps in the next.
    for (const Fall& f : faelle) {
        SetUp();
        inputtest::tasten(f.tasten);
        EINGABE_ZEITPUNKT();
        const Zustand& z = ZUSTAND;
        // The comparison works in both directions: 39 left would mean that the screen asked for
        // one RETURN more than scripted, 41 that one scripted key was never read. It also empties
        // the buffer, so that nothing is carried into the next row.
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << f.tasten;
        EXPECT_EQ(z.JAHR, f.jahr) << f.tasten;
        EXPECT_EQ(z.JAHR_ANZEIGE, f.jahr) << f.tasten;
        EXPECT_EQ(z.MONAT, f.monat) << f.tasten;
        EXPECT_EQ(z.TAG, f.tag) << f.tasten;
        EXPECT_EQ(z.TAG_EINGABE, f.tag) << f.tasten;
        EXPECT_EQ(z.ZEIT, f.zeit) << f.tasten;
        EXPECT_EQ(z.BREITE, f.breite) << f.tasten;
        EXPECT_EQ(z.LAENGE, f.laenge) << f.tasten;
        EXPECT_EQ(z.ZONEN_DIFFERENZ, f.zone) << f.tasten;
        // Own coordinates have no place name; the field then holds a single blank and not an empty
        // string.
        EXPECT_EQ(z.ORT_NAME, " ") << f.tasten;
        EXPECT_EQ(z.UEBERGABE_ZAHL_STRING, "") << f.tasten;
    }
}

// The zone difference is subtracted from the typed time: 13.00 with zone 1 gives 12.00 UT. Julian
// days begin at noon, so that moment is a whole number.
TEST_F(Eingabe, TimeQuantitiesAreDerived) {
    // 1 January 2000, 13.00 zone time one hour east of Greenwich: 12 h UT.
    inputtest::tasten("2000\r1\r1\r13\rN\r\r1\r");
    EINGABE_ZEITPUNKT();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    // The tolerance of 1e-6 day is about 0.09 seconds.
    EXPECT_NEAR(static_cast<double>(ZUSTAND.JUL_DATUM), 2451545.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(ZUSTAND.WELTZEIT), 12.0, 1e-9);
}

// Four RETURNs keep date and time, the fifth opens the list, and 9 with RETURN picks the site. The
// untouched reserve shows that a listed site ends the screen, without questions for coordinates or
// zone.
TEST_F(Eingabe, SiteFromTheList) {
    ZUSTAND.MONITOR_ART = "Mono ";
    inputtest::tasten("\r\r\r\r\r9\r");  // RETURN at "aus Liste wählen?" means J
    EINGABE_ZEITPUNKT();
    EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
    // Names from the list are padded with blanks to 11 characters, so the comparison must include
    // the blanks.
    EXPECT_EQ(ZUSTAND.ORT_NAME, "Berlin     ");
    EXPECT_EQ(ZUSTAND.BREITE, 52.32L);
    EXPECT_EQ(ZUSTAND.LAENGE, -13.25L);
}

// RETURN in the own-coordinates boxes keeps the site to the minute, also
// after a site from the list and with minutes that need two digits.
TEST_F(Eingabe, ReturnKeepsTheSiteToTheMinute) {
    // The last pair is the delicate one. 0.05 is 5 minutes and loses its value if the default text
    // drops the zero before the 5; -0.01 has zero degrees, so its sign must survive without a
    // degree figure to carry it.
    const struct {
        real breite, laenge;
    } faelle[] = {{52.32L, -13.25L}, {52.59L, -179.59L}, {-33.52L, 151.12L}, {0.05L, -0.01L}};
    for (const auto& f : faelle) {
        // SetUp has to come before the two assignments, because it overwrites the whole ZUSTAND.
        SetUp();
        ZUSTAND.BREITE = f.breite;
        ZUSTAND.LAENGE = f.laenge;
        inputtest::tasten("\r\r\r\rN\r\r\r");
        EINGABE_ZEITPUNKT();
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve) << static_cast<double>(f.breite);
        EXPECT_EQ(ZUSTAND.BREITE, f.breite);
        EXPECT_EQ(ZUSTAND.LAENGE, f.laenge);
    }
}

// Both edges of the gap are tested from inside and outside. The last two lines show that the day
// alone is not enough: month and year must match as well.
TEST(Kalenderluecke, TenDaysOf1582) {
    EXPECT_FALSE(KALENDERLUECKE(1582, 10, 4));
    EXPECT_TRUE(KALENDERLUECKE(1582, 10, 5));
    EXPECT_TRUE(KALENDERLUECKE(1582, 10, 14));
    EXPECT_FALSE(KALENDERLUECKE(1582, 10, 15));
    EXPECT_FALSE(KALENDERLUECKE(1582, 11, 5));
    EXPECT_FALSE(KALENDERLUECKE(1583, 10, 5));
}

// The screen itself, in scripted sessions of the program.
std::vector<std::string> skript(std::initializer_list<const char*> zeilen) {
    // Each script waits before its first key. The wait takes index 0, so script[1] is the first
    // entry typed, which the tests use to label a failure.
    std::vector<std::string> s = {"wait 2000"};
    s.insert(s.end(), zeilen.begin(), zeilen.end());
    return s;
}

TEST(EingabeBildschirm, RefusedYearsAndDaysShowTheirMessage) {
    struct Fall {
        std::vector<std::string> script;
        const char* zeile15;
        const char* zeile16;
    } faelle[] = {
        {skript({"text -4714", "key RETURN", "snap s"}), "Die Eingabe liegt nicht im ", "Berechnungsbereich !"},
        {skript({"text 30001", "key RETURN", "snap s"}), "Die Eingabe liegt nicht im ", "Berechnungsbereich !"},
        {skript({"text 0", "key RETURN", "snap s"}), "Das Jahr Null gab es nicht ", ""},
        {skript({"text 1582", "key RETURN", "text 10", "key RETURN", "text 5", "key RETURN", "snap s"}),
         "Die Tage vom 5.10. - 14.10.1582", " gab es nicht!"},
        {skript({"text 1582", "key RETURN", "text 10", "key RETURN", "text 14", "key RETURN", "snap s"}),
         "Die Tage vom 5.10. - 14.10.1582", " gab es nicht!"},
        {skript({"text 1582", "key RETURN", "text 10", "key RETURN", "text 5", "key RETURN", "text 15", "key RETURN",
                 "snap s"}),
         "", ""},
    };
    // Each row runs the program anew, so no message from an earlier row can be on the screen.
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = f.script;
        zvtest::Result r = zvtest::run(session);
        const zvtest::Snapshot& s = r.snap("s");
        // The expected text is filled up to the 33 cells of the message area, which also proves
        // that nothing older stands behind it: the 31 characters of the 1582 message get two
        // blanks. A text longer than 33 bytes would make the unsigned subtraction wrap round, so
        // table entries must stay within that length.
        const std::string z15 = f.zeile15, z16 = f.zeile16;
        EXPECT_EQ(s.at(41, 15, 33), z15 + std::string(33 - z15.size(), ' ')) << f.script[1];
        EXPECT_EQ(s.at(41, 16, 33), z16 + std::string(33 - z16.size(), ' ')) << f.script[1];
        // The row without a message has no check on tones, because the refused day 5 before the
        // accepted 15 may well have beeped.
        if (!z15.empty()) {
            EXPECT_FALSE(r.tones.empty()) << "the message beeps: " << f.script[1];
        }
    }
}

// The next entry typed right after a refusal, without waiting, is taken:
// the user types it having seen the message. The year 0 leaves row 16 of
// the range message standing (only row 15 is cleared before it).
TEST(EingabeBildschirm, EntryTypedRightAfterARefusalIsTaken) {
    // Snapshot a shows the refusal, snapshot b the state after the next entry. The hint in row 10
    // tells which box is active: after another refusal it is still that of the year, after an
    // accepted entry that of the following box.
    struct Fall {
        std::vector<std::string> script;
        const char* meldung;  // row 15 of a
        int spalte, zeile;    // of the answered box in b
        const char* kasten;
        const char* hinweis;  // row 10 of b
        const char* zeile15;
        const char* zeile16;
    } faelle[] = {
        {skript({"text 30001", "key RETURN", "snap a", "text 0", "key RETURN", "snap b"}),
         "Die Eingabe liegt nicht im ", 20, 9, "[0     ]", "Jahr zwischen -4713 und 30000",
         "Das Jahr Null gab es nicht ", "Berechnungsbereich !"},
        {skript({"text -4714", "key RETURN", "snap a", "text 1999", "key RETURN", "snap b"}),
         "Die Eingabe liegt nicht im ", 20, 9, "[1999  ]", "Eingabe 1 bis 12", "", ""},
        {skript({"text 0", "key RETURN", "snap a", "text 1999", "key RETURN", "snap b"}), "Das Jahr Null gab es nicht ",
         20, 9, "[1999  ]", "Eingabe 1 bis 12", "", ""},
        {skript({"text 1582", "key RETURN", "text 10", "key RETURN", "text 5", "key RETURN", "snap a", "text 15",
                 "key RETURN", "snap b"}),
         "Die Tage vom 5.10. - 14.10.1582", 23, 12, "[15 ]", "Eingabe z.B. 15.30 für 1/2 Vier", "", ""},
    };
    // The 33 cells from (spalte, nummer) hold the text and blanks after it.
    auto zeile = [](const zvtest::Snapshot& s, int spalte, int nummer, const std::string& text) {
        // Searching from the end of the text avoids counting cells by bytes. The hint with "für"
        // has 31 characters but 32 bytes in UTF-8, so padding by size() would come out one blank
        // short. An empty text demands that all 33 cells are blank.
        const std::string zellen = s.at(spalte, nummer, 33);
        return zellen.starts_with(text) && zellen.find_first_not_of(' ', text.size()) == std::string::npos;
    };
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = f.script;
        zvtest::Result r = zvtest::run(session);
        const std::string was = f.script.at(f.script.size() - 4);
        EXPECT_TRUE(zeile(r.snap("a"), 41, 15, f.meldung)) << was << "\n" << r.snap("a").text();
        const zvtest::Snapshot& b = r.snap("b");
        // The box is compared with its brackets and padding, so remains of a longer refused entry,
        // such as 30001 before 1999, would show up.
        EXPECT_EQ(b.at(f.spalte, f.zeile, static_cast<int>(std::string(f.kasten).size())), f.kasten) << was;
        EXPECT_TRUE(zeile(b, 41, 10, f.hinweis)) << was << "\n" << b.text();
        EXPECT_TRUE(zeile(b, 41, 15, f.zeile15)) << was << "\n" << b.text();
        EXPECT_TRUE(zeile(b, 41, 16, f.zeile16)) << was << "\n" << b.text();
    }
}

// Six RETURNs lead through the screen to the main menu, and N opens it again. The second pass
// types a 1, deletes it and presses RETURN seven times; the header lines must still be those of
// the first pass.
TEST(EingabeBildschirm, ReturnEverywhereKeepsMomentAndSite) {
    for (bool maus : {true, false}) {
        zvtest::Session session;
        if (!maus) session.args = {"--no-mouse"};
        session.script = skript({"key RETURN",       "key RETURN",    "key RETURN", "key RETURN",    "key RETURN",
                                 "key RETURN",       "snap menue1",   "key N",      "snap eingabe2", "text 1",
                                 "snap erste_taste", "key BACKSPACE", "key RETURN", "key RETURN",    "key RETURN",
                                 "key RETURN",       "key RETURN",    "key RETURN", "key RETURN",    "snap menue2"});
        zvtest::Result r = zvtest::run(session);
        const zvtest::Snapshot& m1 = r.snap("menue1");
        // With the zone difference of 1 hour, 12.00 Uhr is 11.00 h UTC.
        EXPECT_EQ(m1.at(5, 22, 71), "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)");
        EXPECT_EQ(m1.at(5, 23, 67), "Beobachtungs - Ort    :    52.00°  Nord      7.36°  Ost     Münster");
        for (const char* name : {"eingabe2", "menue2"}) {
            const zvtest::Snapshot& s = r.snap(name);
            // Rows 22 and 23 are compared over the full 80 columns, so changes outside the texts
            // checked above count too.
            EXPECT_EQ(s.at(1, 22, 80), m1.at(1, 22, 80)) << name << " " << maus;
            EXPECT_EQ(s.at(1, 23, 80), m1.at(1, 23, 80)) << name << " " << maus;
        }
        // The first key typed replaces the default text of the box; the
        // click hint is there only with a mouse.
        EXPECT_EQ(r.snap("erste_taste").at(18, 9, 10), "  [1     ]") << maus;
        // Without a mouse the place of the hint must be 29 blanks, the length of the hint itself.
        EXPECT_EQ(r.snap("eingabe2").at(2, 20, 29), maus ? "  Linke Maus-Taste = <RETURN>" : std::string(29, ' '));
    }
}

// Entries typed box by box, refused ones among them; the header lines of
// the main menu show what was taken.
TEST(EingabeBildschirm, HeaderLinesShowTheAcceptedEntries) {
    // UTC is the typed time minus the zone, brought back into one day: 23.59 with zone -12 gives
    // 35.59 and so 11.59, and 0.01 with zone 10 gives 14.01 of the day before. The header shows
    // longitudes without sign, negative ones as Ost, zero as West.
    struct Fall {
        std::vector<const char*> eingaben;  // typed, each followed by RETURN
        const char* zeitpunkt;              // row 22 from column 5
        const char* ort;                    // row 23 from column 5
    } faelle[] = {
        {{"2000", "2", "30", "29", "15,30", "n", "52.60", "52.59", "180", "-180", "0"},
         "Berechnungs-Zeitpunkt :    29.  2.  2000     15.30 Uhr    15.30 h (UTC)",
         "Beobachtungs - Ort    :    52.59°  Nord    180.00°  Ost     "},
        {{"-4714", "30001", "0", "-4713", "1", "1", "12.60", "24.00", "23.59", "n", "90", "179.59", "-12"},
         "Berechnungs-Zeitpunkt :     1.  1. -4713     23.59 Uhr    11.59 h (UTC)",
         "Beobachtungs - Ort    :    90.00°  Nord   179.59°  West     "},
        {{"30000", "12", "31", "0.01", "n", "-33.52", "-151.12", "13", "10"},
         "Berechnungs-Zeitpunkt :    31. 12. 30000      0.01 Uhr    14.01 h (UTC)",
         "Beobachtungs - Ort    :     33.52°  Süd    151.12°  Ost     "},
        {{"1582", "10", "5", "14", "15", "12", "n", "0", "0", "0"},
         "Berechnungs-Zeitpunkt :    15. 10.  1582     12.00 Uhr    12.00 h (UTC)",
         "Beobachtungs - Ort    :     0.00°  Nord     0.00°  West     "},
        {{"1900", "2", "29", "28", "12", "n", "52", "-7", "1"},
         "Berechnungs-Zeitpunkt :    28.  2.  1900     12.00 Uhr    11.00 h (UTC)",
         "Beobachtungs - Ort    :    52.00°  Nord      7.00°  Ost     "},
        {{"-1", "2", "29", "12", "n", "52", "-7", "1"},
         "Berechnungs-Zeitpunkt :    29.  2.    -1     12.00 Uhr    11.00 h (UTC)",
         "Beobachtungs - Ort    :    52.00°  Nord      7.00°  Ost     "},
    };
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = {"wait 2000"};
        for (const char* e : f.eingaben) {
            session.script.push_back(std::string("text ") + e);
            // The list question takes its answer from the single key. A RETURN after n would
            // accept the default latitude and shift every later entry by one box.
            if (std::string(e) != "n") session.script.push_back("key RETURN");
        }
        session.script.push_back("snap menue");
        zvtest::Result r = zvtest::run(session);
        const zvtest::Snapshot& m = r.snap("menue");
        // The menu heading proves that all boxes were answered; a refused last entry would leave
        // the input screen standing.
        EXPECT_EQ(m.at(6, 7, 16), "Datenblatt für :") << f.eingaben[0];
        EXPECT_EQ(m.at(5, 22, 71), f.zeitpunkt) << f.eingaben[0];
        EXPECT_EQ(m.at(5, 23, 60), f.ort) << f.eingaben[0];
    }
}

// Thousands of random keys and clicks over the input screen and both pages
// of the site list: every moment it hands back is valid, and the session
// ends only because the script is used up.
TEST(EingabeBildschirm, RandomKeysAndClicksNeverBreakTheScreen) {
    // RETURN is listed three times among the 24 entries, so that boxes are completed often enough.
    // The numbers 99, 26 and 48 are there to be out of range for some boxes and valid for others.
    const char* tasten[] = {"key RETURN", "key RETURN", "key RETURN", "key BACKSPACE", "key ESC", "key F1",
                            "key PGDN",   "key CTRL-Z", "text 0",     "text 1",        "text 2",  "text 9",
                            "text 5",     "text -",     "text .",     "text ,",        "text j",  "text N",
                            "text x",     "text ä",     "text 99",    "text 26",       "text 48", "key SPACE"};
    // A fixed seed gives the same keys and clicks in each run, so a failure can be repeated.
    rng::randseed(4711);
    std::vector<std::string> script = {"wait 2000"};
    for (int i = 0; i < 3000; ++i) {
        if (rng::random(4) == 0)
            script.push_back("click " + std::to_string(1 + rng::random(80)) + " " +
                             std::to_string(1 + rng::random(25)));
        else
            script.push_back(tasten[rng::random(static_cast<int>(std::size(tasten)))]);
    }
    // The loop inside never returns, so it runs in a child process whose exit code tells how it
    // ended. ZUSTAND, frame and mouse are set up by hand there, with one own site in entry 1 of
    // the list.
    zvtest::ChildResult r = zvtest::run_in_child(script, {"--clock", "2000-01-01T12:00"}, [] {
        Zustand& z = ZUSTAND;
        z.MONITOR_ART = "Color";
        z.HINTERGRUND = 1;
        z.ORTS_NAME[1] = "Eigen      ";
        z.ORTS_LAENGE[1] = "  -7.36";
        z.ORTS_BREITE[1] = " 52.00";
        z.ORTS_ZONE[1] = "  1";
        z.JAHR = 2000;
        z.MONAT = 1;
        z.KALENDER_TAG = 1;
        z.ZEIT = 12;
        RAHMEN_ZEILEN();
        MAUS_START();
        z.MAUS_DA = MAUS_VORHANDEN;
        // The counter is static so that the exit handler, a lambda without captures, can read it.
        static int eingaben = 0;
        // The handler is registered before the endless loop, as no statement after the loop would
        // be reached.
        pc::add_exit_handler([] { std::fprintf(stderr, "Eingaben: %d\n", eingaben); });
        for (;;) {
            BILDSCHIRM_RAHMEN();
            EINGABE_ZEITPUNKT();
            // MONATS_TAGE must be worked out for the month just entered before the day is checked
            // against it.
            MONATS_TAGE_BESTIMMEN();
            // The limits are those of the boxes, including the half-open longitude range.
            // MINUTEN_GUELTIG adds the check on the decimals, since 52.75 would lie within the
            // range and still be no valid latitude.
            const bool gueltig = z.JAHR >= -4713 && z.JAHR <= 30000 && z.JAHR != 0 && z.MONAT >= 1 && z.MONAT <= 12 &&
                                 z.TAG >= 1 && z.TAG <= z.MONATS_TAGE && !KALENDERLUECKE(z.JAHR, z.MONAT, z.TAG) &&
                                 z.ZEIT >= 0 && z.ZEIT < 24 && MINUTEN_GUELTIG(z.ZEIT) && z.BREITE >= -90 &&
                                 z.BREITE <= 90 && MINUTEN_GUELTIG(z.BREITE) && z.LAENGE >= -180 && z.LAENGE < 180 &&
                                 MINUTEN_GUELTIG(z.LAENGE) && z.ZONEN_DIFFERENZ >= -12 && z.ZONEN_DIFFERENZ <= 12;
            // Code 9 marks an invalid moment or site and differs from the 3 expected when the
            // script runs out.
            if (!gueltig) pc::exit(9);
            ++eingaben;
        }
    });
    EXPECT_EQ(r.exit_code, 3) << r.stderr_text;
    // "runtime error" is the wording of the undefined behaviour sanitizer, which by default
    // reports and lets the program go on, so the exit code alone would not show it.
    EXPECT_EQ(r.stderr_text.find("runtime error"), std::string::npos) << r.stderr_text;
    // The keys are chosen so that many inputs get through to the end.
    int eingaben = 0;
    // sscanf matches from the start of the text, so other output on stderr ahead of the count
    // makes this check fail too.
    EXPECT_EQ(std::sscanf(r.stderr_text.c_str(), "Eingaben: %d", &eingaben), 1) << r.stderr_text;
    // Without a minimum the test would also pass if the random keys never got through a single
    // input.
    EXPECT_GE(eingaben, 10);
}

}  // namespace
