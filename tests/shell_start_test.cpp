// Start-up of zv in scripted sessions: the splash screen in both looks and
// the check for the star catalogue.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "input/eingabe_zeitpunkt.h"
#include "input_tasten.h"
#include "platform/clock.h"
#include "platform/machine.h"
#include "runtime/rng.h"
#include "shell/hauptprogramm.h"
#include "shell/sterndatei.h"
#include "state/zustand.h"
#include "support/inprocess.h"
#include "support/session.h"
#include "support/time_zone.h"

namespace {

// Displayed colours of the EGA palette entries used here.
constexpr std::uint32_t kBlau = 0x0000AA, kCyan = 0x00AAAA, kDunkelgrau = 0x555555, kHellblau = 0x5555FF,
                        kHellcyan = 0x55FFFF, kHellrot = 0xFF5555, kWeiss = 0xFFFFFF, kSchwarz = 0x000000;

// The config of the test support with its display line replaced.
std::string mono_config() {
    zvtest::Session probe;
    probe.script = {"key ESC"};
    std::string text = zvtest::run(probe).file("ZV4.INI");
    const auto pos = text.find("Color\r\n");
    return text.replace(pos, 5, "Mono ");
}

// The splash stands while the catalogue is read; a snapshot due then shows
// it, and a key typed then is dropped with the splash.
zvtest::Result vorspann(bool farbe, std::vector<std::string> script = {"snap splash", "wait 2000", "snap eingabe"}) {
    zvtest::Session s;
    s.script = std::move(script);
    if (!farbe) {
        s.default_config = false;
        s.files["ZV4.INI"] = mono_config();
    }
    return zvtest::run(s);
}

int anzahl(const zvtest::Snapshot& snap, std::uint32_t rgb) {
    int n = 0;
    for (std::uint32_t p : snap.rgb) n += p == rgb;
    return n;
}

struct Punkt {
    int x, y;
    std::uint32_t rgb;
};

TEST(Vorspann, ColourLookWithRaisedPanels) {
    const zvtest::Result r = vorspann(true);
    const zvtest::Snapshot& s = r.snap("splash");
    ASSERT_EQ(s.width, 640);
    const Punkt erwartet[] = {
        {0, 0, kHellcyan},       {1, 1, kHellcyan},     {639, 349, kHellcyan},  {638, 348, kHellcyan},  // screen frame
        {38, 26, kDunkelgrau},   {39, 27, kWeiss},      {602, 87, kDunkelgrau}, {45, 84, kHellblau},    // title panel
        {160, 217, kDunkelgrau}, {163, 279, kCyan},     {477, 220, kCyan},      // subtitle panel
        {190, 320, kDunkelgrau}, {193, 333, kHellcyan}, {447, 323, kHellcyan},  // message panel
    };
    for (const Punkt& p : erwartet) EXPECT_EQ(s.pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    EXPECT_GT(anzahl(s, kHellrot), 100);  // "Die Daten werden gelesen .."
    int schatten = 0;                     // the title's shadow below and right of it
    for (int y = 30; y < 84; ++y)
        for (int x = 42; x < 598; ++x) schatten += s.pixel(x, y) == kDunkelgrau;
    EXPECT_GT(schatten, 100);
}

TEST(Vorspann, StarsComeFromSeed1991) {
    const zvtest::Result r = vorspann(true);
    const zvtest::Snapshot& s = r.snap("splash");
    rng::randseed(1991);
    int geprueft = 0;
    for (int i = 0; i < 2000; ++i) {
        const int x = rng::random(639), y = rng::random(349);
        const bool in_feld = (y >= 24 && y <= 89) || (y >= 215 && y <= 284 && x >= 158 && x <= 482) ||
                             (y >= 318 && x >= 188 && x <= 452) || x < 3 || y < 3 || x > 636 || y > 346;
        if (in_feld) continue;
        EXPECT_EQ(s.pixel(x, y), kWeiss) << "star " << i << " at " << x << "," << y;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 1000);
}

TEST(Vorspann, MonochromeLookWithFramedPanels) {
    const zvtest::Result r = vorspann(false);
    const zvtest::Snapshot& s = r.snap("splash");
    const Punkt erwartet[] = {
        {0, 0, kHellcyan},     {38, 26, kHellcyan},   {39, 27, kHellcyan},  {602, 87, kHellcyan}, {40, 84, kSchwarz},
        {160, 217, kHellcyan}, {161, 218, kHellcyan}, {163, 279, kSchwarz}, {190, 320, kWeiss},   {450, 336, kWeiss},
    };
    for (const Punkt& p : erwartet) EXPECT_EQ(s.pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    EXPECT_EQ(anzahl(s, kHellblau), 0);
    EXPECT_EQ(anzahl(s, kBlau), 0);
    EXPECT_GT(anzahl(s, kHellrot), 100);
    EXPECT_GT(anzahl(s, kWeiss), 2000);  // stars and the bold title
}

// A key typed while the splash shows (before its snapshot) is dropped; one
// typed after the snapshot comes from a user who has seen the splash and
// reaches the year box.
TEST(Vorspann, KeyTypedDuringTheSplashIsDropped) {
    const zvtest::Result r = vorspann(true, {"key SPACE", "snap splash", "wait 2000", "snap eingabe"});
    EXPECT_EQ(r.snap("splash").at(1, 1, 80), std::string(80, ' '));  // still graphics: no text screen yet
    const zvtest::Snapshot& s = r.snap("eingabe");
    EXPECT_EQ(s.at(7, 7, 13), "IHRE EINGABEN");
    EXPECT_EQ(s.at(20, 9, 6), "[2000 ");
    EXPECT_EQ(r.tones, "");  // a blank in the year box would have beeped
}

TEST(Vorspann, KeyTypedAfterTheSplashSnapshotReachesTheYearBox) {
    const zvtest::Result r = vorspann(true, {"snap splash", "text 1999", "snap eingabe"});
    EXPECT_EQ(r.snap("splash").at(1, 1, 80), std::string(80, ' '));
    const zvtest::Snapshot& s = r.snap("eingabe");
    EXPECT_EQ(s.at(7, 7, 13), "IHRE EINGABEN");
    EXPECT_EQ(s.at(20, 9, 6), "[1999 ");
}

std::string sterndatei() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/data/STERNE.DAT", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Sterndatei, FoundWhateverTheCaseOfItsName) {
    zvtest::Session s;
    s.star_catalogue = false;
    s.files["sterne.dat"] = sterndatei();
    s.script = {"wait 2000", "snap eingabe"};
    const zvtest::Result r = zvtest::run(s);
    EXPECT_EQ(r.snap("eingabe").at(7, 7, 13), "IHRE EINGABEN");
    EXPECT_EQ(r.exit_code, 3);
}

zvtest::Result ohne_sterndatei(std::vector<std::string> script) {
    zvtest::Session s;
    s.star_catalogue = false;
    s.script = std::move(script);
    return zvtest::run(s);
}

TEST(Sterndatei, MissingFileShowsTheMessageUntilQ) {
    const zvtest::Result r =
        ohne_sterndatei({"wait 100", "snap erst", "key x", "key RETURN", "wait 100", "snap wieder", "key q"});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.exit_code, 3);
    struct Zeile {
        int spalte, zeile;
        const char* text;
    } zeilen[] = {
        {10, 6, "Die Datei Sterne.dat wurde nicht gefunden."},
        {5, 8, "Wenn Sie den ZENITHOVAR von einem Disketten-Laufwerk gestartet"},
        {5, 9, "haben, legen Sie jetzt bitte die Daten-Diskette in dieses Lauf-"},
        {5, 10, "werk und drücken danach <RETURN> !"},
        {5, 12, "Wenn Sie mit einer Festplatte arbeiten, sorgen Sie bitte dafür,"},
        {5, 13, "daß sich die Dateien ZV.EXE und STERNE.DAT zusammen im aktuellen"},
        {5, 14, "Verzeichnis befinden. In diesem Fall beenden Sie das Programm"},
        {5, 15, "jetzt, kopieren die beiden Dateien in ein Unterverzeichnis Ihrer"},
        {5, 16, "Festplatte und starten dann den ZENITHOVAR neu !"},
        {5, 22, "Weiter = <RETURN>                         Beenden = \"Q\""},
    };
    for (const char* name : {"erst", "wieder"}) {
        const zvtest::Snapshot& s = r.snap(name);
        for (const Zeile& z : zeilen) {
            const std::string text = z.text;
            EXPECT_EQ(s.at(z.spalte, z.zeile, 81 - z.spalte).rfind(text, 0), 0u) << name << " " << text;
            EXPECT_EQ(s.at(z.spalte - 1, z.zeile, 1), " ") << name << " " << text;
        }
        EXPECT_EQ(s.attribute(10, 6), 0x4E) << name;  // yellow on red
        EXPECT_EQ(s.attribute(5, 22), 0x4F) << name;  // white on red
    }
    // The screen is cleared before the background turns red; the second
    // showing is cleared in red.
    EXPECT_EQ(r.snap("erst").attribute(1, 1) & 0x70, 0x00);
    EXPECT_EQ(r.snap("wieder").attribute(1, 1) & 0x70, 0x40);
}

// The file turns up while the message is shown (the script's fault
// command puts it there): the next RETURN goes on with the start-up.
TEST(Sterndatei, ReturnAfterTheFileTurnedUpGoesOn) {
    const zvtest::ChildResult r =
        zvtest::run_in_child({"wait 100", "key RETURN", "wait 100", "snap noch", "fault datei", "key RETURN"}, {}, [] {
            char dir[] = "/tmp/zvtest-sterne-XXXXXX";
            if (!mkdtemp(dir) || chdir(dir) != 0) pc::exit(4);
            pc::set_fault_handler([](std::string_view) { std::ofstream("Sterne.Dat") << "STERNE\r\n"; });
            STERNDATEI_PRUEFEN();
            std::filesystem::remove_all(dir);
        });
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.snap("noch").at(10, 6, 42), "Die Datei Sterne.dat wurde nicht gefunden.");
}

// A directory, a device or a FIFO named STERNE.DAT is no catalogue: the
// message with its retry, not a fatal error, and nothing waits on it.
TEST(Sterndatei, WhatIsNotARegularFileCountsAsMissing) {
    struct Fall {
        const char* was;
        void (*anlegen)(const char* pfad);
    };
    const Fall faelle[] = {
        {"directory", [](const char* p) { std::filesystem::create_directory(p); }},
        {"endless device", [](const char* p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"FIFO", [](const char* p) { mkfifo(p, 0600); }},
    };
    for (const Fall& f : faelle) {
        const zvtest::ChildResult r = zvtest::run_in_child({"wait 100", "snap bild", "key q"}, {}, [&f] {
            char dir[] = "/tmp/zvtest-sterne-XXXXXX";
            if (!mkdtemp(dir) || chdir(dir) != 0) pc::exit(4);
            f.anlegen("STERNE.DAT");
            pc::add_exit_handler([dir] { std::filesystem::remove_all(dir); });
            STERNDATEI_PRUEFEN();
        });
        EXPECT_EQ(r.exit_code, 1) << f.was;
        EXPECT_EQ(r.snap("bild").at(10, 6, 42), "Die Datei Sterne.dat wurde nicht gefunden.") << f.was;
    }
}

TEST(Sterndatei, PresentFileShowsNoMessage) {
    zvtest::Session s;
    s.script = {"wait 2000", "snap eingabe"};
    const zvtest::Result r = zvtest::run(s);
    EXPECT_EQ(r.snap("eingabe").text().find("Sterne.dat"), std::string::npos);
    EXPECT_EQ(r.snap("eingabe").at(7, 7, 13), "IHRE EINGABEN");
}

// The system clock's moment as the first default: the input screen's
// defaults taken with RETURN, at the zone of standard time, give the UT of
// the system clock, in summer as in winter, north and south.
std::time_t g_systemzeit = 0;  // seconds since 1970, UTC
long long systemuhr_ms() { return static_cast<long long>(g_systemzeit) * 1000; }

TEST(Systemzeit, TheDefaultMomentIsTheSystemClocksUtcAtStandardTime) {
    struct Fall {
        const char* tz;
        real zone;  // hours
        std::time_t utc;
    };
    const Fall faelle[] = {
        {"Europe/Berlin", 1, zvtest::utc_seconds(2024, 1, 20, 21, 0)},
        {"Europe/Berlin", 1, zvtest::utc_seconds(2024, 7, 20, 20, 0)},   // wall clock 22.00
        {"Europe/Berlin", 1, zvtest::utc_seconds(2024, 7, 20, 22, 15)},  // wall clock 00.15 on the 21st
        {"Australia/Sydney", 10, zvtest::utc_seconds(2024, 7, 20, 11, 0)},
        {"Australia/Sydney", 10, zvtest::utc_seconds(2024, 1, 20, 11, 0)},  // wall clock 22.00
    };
    zvtest::ScopedTimeZone zurueck;
    pc::set_system_clock(systemuhr_ms);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.tz) + " " + std::to_string(static_cast<long long>(f.utc)));
        pc::reset_machine();
        zvtest::ScopedTimeZone::set(f.tz);
        g_systemzeit = f.utc;
        ZUSTAND = Zustand{};
        ZUSTAND.BREITE = 52.0L;
        ZUSTAND.LAENGE = -7.0L;
        ZUSTAND.ZONEN_DIFFERENZ = f.zone;
        ZEIT_VOM_SYSTEM();
        inputtest::tasten("\r\r\r\rN\r\r\r");
        EINGABE_ZEITPUNKT();
        EXPECT_EQ(inputtest::uebrig(), inputtest::kReserve);
        const real jd = 2440587.5L + static_cast<real>(f.utc) / 86400;
        EXPECT_NEAR(static_cast<double>(ZUSTAND.JUL_DATUM - jd), 0.0, 1e-8);
    }
}

}  // namespace
