// Hardcopy: the printer channel, the dot-matrix and laser byte streams
// decoded back into the picture they carry, and the print dialog and its
// outcomes in scripted sessions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "hardcopy_sitzung.h"
#include "output/druck_raster.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "state/zustand.h"
#include "support/session.h"
#include "support/view_test.h"

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes; text mode could alter CR LF on some systems. A file that cannot be
// opened gives an empty string, so the comparison in the test fails instead of throwing.
std::string lesen(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The process id keeps test programs running side by side apart. What an earlier run left behind
// is removed first, because a print file is added to and old bytes would stand before the new
// stream. Each caller removes the directory at its end.
fs::path temp_dir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("zv_druck_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// A spooler on PATH whose default destination is "Fake": lp keeps its
// arguments and its input as jobN.args and jobN.pdf in its own directory.
std::string falscher_spooler(const fs::path& d) {
    const fs::path bin = d / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "lpstat") << "#!/bin/sh\necho 'system default destination: Fake'\n";
    std::ofstream(bin / "lp") << "#!/bin/sh\nd=$(dirname \"$0\")\nn=$(ls \"$d\" | grep -c '\\.pdf$')\n"
                                 "printf '%s\\n' \"$@\" > \"$d/job$n.args\"\ncat > \"$d/job$n.pdf\"\n";
    for (const char* name : {"lp", "lpstat"})
        fs::permissions(bin / name, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    return bin.string() + ":" + std::getenv("PATH");
}

// What a command writes on its standard output.
std::string ausgabe(const std::string& befehl) {
    std::string text;
    std::FILE* p = popen(befehl.c_str(), "r");
    if (!p) return text;
    char puffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
    pclose(p);
    return text;
}

// ---- The printer channel -------------------------------------------------

TEST(DruckerKanal, ReadyWhenTheDestinationCanTakeBytes) {
    const fs::path d = temp_dir("bereit");
    struct Fall {
        std::string ziel;
        bool bereit;
    };
    const Fall faelle[] = {
        {(d / "neu.prn").string(), true},            // a file that does not exist yet
        {"/dev/null", true},                         // a device
        {d.string(), false},                         // a directory takes no bytes
        {"/nonexistent-zv-dir/drucker.prn", false},  // nowhere to create it
        {"|cat >/dev/null", true},
        {"|/bin/true", true},
        {"|no-such-spooler-zv -o raw", false},
        {"|", false},
        {"pdf:" + (d / "neu.pdf").string(), true},
        {"pdf:/nonexistent-zv-dir/x.pdf", false},
        {"pdf:" + d.string(), false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(printer::ready(f.ziel), f.bereit) << f.ziel;
    EXPECT_FALSE(fs::exists(d / "neu.prn")) << "the ready test must not create the file";
    fs::remove_all(d);
}

TEST(DruckerKanal, FilesCollectAndCommandsReceiveTheBytes) {
    const fs::path d = temp_dir("senden");
    // The length is given because the second byte is NUL; without it the string would end after
    // the A.
    const std::string roh("A\0\x1b\xff\r\n", 6);  // every byte passes unchanged
    // Two separate jobs go to one file. The second must add to the first and not replace it, which
    // is why roh is expected twice below.
    for (int i = 0; i < 2; ++i) {
        printer::Job job((d / "sammel.prn").string());
        EXPECT_TRUE(job.send(roh));
        EXPECT_TRUE(job.finish());
    }
    EXPECT_EQ(lesen(d / "sammel.prn"), roh + roh);

    // The quotes keep the path one word for the shell that runs the command.
    printer::Job spooler("|cat > '" + (d / "spool.prn").string() + "'");
    EXPECT_TRUE(spooler.send(roh));
    EXPECT_TRUE(spooler.finish());
    // The file is read straight after finish(), so this holds only if finish() waits until the
    // command has written everything and ended.
    EXPECT_EQ(lesen(d / "spool.prn"), roh);
    fs::remove_all(d);
}

TEST(DruckerKanal, FailuresAreReportedNotFatal) {
    // /dev/full can be opened but refuses every write for lack of space, so the error comes from
    // send() and not from opening. It must stay visible in ok() and finish() afterwards.
    printer::Job voll("/dev/full");
    EXPECT_FALSE(voll.send("x"));
    EXPECT_FALSE(voll.ok());
    EXPECT_FALSE(voll.finish());

    // A spooler that refuses the job: exit status 1 (and a closed pipe).
    printer::Job abgelehnt("|exit 1");
    // 200000 bytes are more than a pipe normally holds, so the write meets the end that exit has
    // closed. The process must survive that signal. The result of send() is left open here;
    // finish() has to report the refusal.
    abgelehnt.send(std::string(200000, 'x'));
    EXPECT_FALSE(abgelehnt.finish());

    printer::Job nirgends("/nonexistent-zv-dir/x.prn");
    // The failure to open is known as soon as the job is made, before anything is sent.
    EXPECT_FALSE(nirgends.ok());
    EXPECT_FALSE(nirgends.finish());
}

// ---- Byte streams over the page buffer ----------------------------------

// A picture with every colour, single pixels, lines and empty areas; pixels
// of colour 0 print white, all others black.
void muster_zeichnen() {
    pc::Display& d = pc::display();
    for (int y = 0; y < pc::kHeight; ++y)
        for (int x = 0; x < pc::kWidth; ++x) {
            int f = 0;
            if (y < 40)
                f = (x / 7) % 16;  // stripes of all colours
            else if (y < 120)
                f = ((x * 31 + y * 17) % 23 == 0) ? 1 + (x % 15) : 0;  // scattered dots
            else if (x == y || x == 639 || y == 349)
                f = 9;  // a diagonal and the edges
            else if (y > 300 && x < 100)
                f = 15;  // a block
            d.pages[0][y][x] = static_cast<std::uint8_t>(f);
        }
}

bool schwarz(int x, int y) { return pc::display().pages[0][y][x] != 0; }

void drucker_einstellen(const std::string& art) {
    Zustand& z = ZUSTAND;
    z.DRUCKER_ART = art;
    z.DRUCKGRAFIK = art == "Nadel_9" ? "\x1bZ" : "\x1b*'";
    z.ZEILENABSTAND =
        "\x1b"
        "3\x13";
    z.NORMABSTAND =
        "\x1b"
        "2";
}

// The stream of NADEL_RASTER cut into bands.
struct NadelStrom {
    std::vector<std::string> baender;  // the column bytes of each band
    std::vector<int> spalten;          // the column count each band announces
    std::string rest;                  // what follows the last band
};

// Walks the stream band by band and stops at the first bytes that are not a graphics command;
// those go into rest. fehler is written only when something is wrong, so the caller must pass it
// in empty.
NadelStrom nadel_zerlegen(const std::string& s, int pins, std::string& fehler) {
    NadelStrom ergebnis;
    const Zustand& z = ZUSTAND;
    std::size_t pos = 0;
    if (s.compare(0, z.ZEILENABSTAND.size(), z.ZEILENABSTAND) != 0) fehler = "no line spacing first";
    pos += z.ZEILENABSTAND.size();
    while (s.compare(pos, z.DRUCKGRAFIK.size(), z.DRUCKGRAFIK) == 0) {
        pos += z.DRUCKGRAFIK.size();
        // The column count comes low byte first: 0xA0 0x05 is 160 + 256 * 5 = 1440. The casts
        // matter because a signed char would make 0xA0 negative.
        const int n = static_cast<unsigned char>(s[pos]) + 256 * static_cast<unsigned char>(s[pos + 1]);
        pos += 2;
        // One bit for each pin in each column: 1440 columns of 24 pins are 4320 bytes, 1600
        // columns of 8 pins are 1600.
        const std::size_t laenge = static_cast<std::size_t>(n * pins / 8);
        // The end of a band is found by its length and not by searching for CR LF, since picture
        // bytes can have the same values. The size is tested first so that compare() never starts
        // beyond the end.
        if (pos + laenge + 2 > s.size() || s.compare(pos + laenge, 2, "\r\n") != 0) {
            fehler = "band " + std::to_string(ergebnis.baender.size()) + " does not end in CR LF";
            return ergebnis;
        }
        ergebnis.spalten.push_back(n);
        ergebnis.baender.push_back(s.substr(pos, laenge));
        pos += laenge + 2;
    }
    ergebnis.rest = s.substr(pos);
    return ergebnis;
}

// The screen turned: dot column j of a band is screen row trunc((n-1-j)/b'),
// pixel i of the band is pins r*i .. r*i+r-1, the upper pin in the highest bit.
int nadel_vergleichen(const NadelStrom& strom, int pins, int r, real zeilen_faktor, int max_x, int max_y,
                      const std::function<bool(int, int)>& bild) {
    // Counts every wrong dot but reports only the first five, so a shifted picture does not flood
    // the log with hundreds of thousands of lines.
    int falsch = 0;
    // Screen columns in a band: 24 pins in groups of 4 give 6, 8 pins in groups of 1 give 8.
    const int breite = pins / r;
    for (std::size_t c = 0; c < strom.baender.size(); ++c) {
        const std::string& band = strom.baender[c];
        const int n = strom.spalten[c];
        for (int j = 0; j < n; ++j) {
            // Printing starts at the bottom of the screen. With b = 3 and an aspect of 7292 to
            // 10000 the factor is about 4.114, so of 1440 columns j = 0 gives 1439 / 4.114 =
            // 349.8, row 349, and j = 1439 gives row 0.
            const int y = trunc32((n - 1 - j) / zeilen_faktor);
            for (int pin = 0; pin < pins; ++pin) {
                // A column takes pins / 8 bytes, the top one first. For 24 pins, column 2 and pin
                // 13 this is byte 2 * 3 + 1 = 7, and the line below takes bit 7 - 5 = 2 of it.
                const auto byte = static_cast<unsigned char>(band[static_cast<std::size_t>(j * pins / 8 + pin / 8)]);
                const bool punkt = (byte >> (7 - pin % 8)) & 1;
                // With 6 screen columns a band and 4 pins a pixel, pin 13 of band 1 belongs to x =
                // 6 + 3 = 9.
                const int x = static_cast<int>(c) * breite + pin / r;
                // The last band can reach past the screen: 107 bands of 6 columns make 642, so x =
                // 640 and 641 must stay blank. The range tests come first because bild may index
                // the page without checking.
                const bool soll = x <= max_x && y <= max_y && bild(x, y);
                if (punkt != soll && falsch++ < 5)
                    ADD_FAILURE() << "band " << c << " column " << j << " pin " << pin << " (x " << x << ", y " << y
                                  << ")";
            }
        }
    }
    return falsch;
}

TEST(NadelFormat, EnlargementChoosesTheDotGroups) {
    struct Fall {
        real a;
        int q, r;
        int maske1, maske2;
    };
    const Fall faelle[] = {
        {0.1L, 8, 1, 0xFF, 0x01},     // k = 1
        {0.1875L, 4, 1, 0xF0, 0x01},  // k = 1.5 rounds to the even 2
        {0.5L, 3, 1, 0xE0, 0x01},     // k = 4
        {1.3L, 1, 1, 0x80, 0x01},     // k = 10
        {1.6L, 1, 2, 0x80, 0x03},     // k = 13
        {3.1L, 1, 4, 0x80, 0x0F},     // k = 25
        {7.0L, 1, 8, 0x80, 0xFF},     // k = 56
    };
    for (const Fall& f : faelle) {
        const NadelFormat n = NADEL_FORMAT(f.a, 1, true, 7292, 10000, 349);
        EXPECT_EQ(n.q, f.q) << f.a;
        EXPECT_EQ(n.r, f.r) << f.a;
        EXPECT_EQ(n.maske1, f.maske1) << f.a;
        EXPECT_EQ(n.maske2, f.maske2) << f.a;
    }
    // However large the vertical enlargement, a band has at most 1440 or 1920 columns.
    for (real b : {1.0L, 3.0L, 10.0L, 100.0L}) {
        EXPECT_LE(NADEL_FORMAT(3.1L, b, true, 7292, 10000, 349).spalten, 1440) << b;
        EXPECT_LE(NADEL_FORMAT(1.3L, b, false, 7292, 10000, 349).spalten, 1920) << b;
    }
    EXPECT_EQ(NADEL_FORMAT(3.1L, 100, true, 7292, 10000, 349).spalten, 1440);
    EXPECT_EQ(NADEL_FORMAT(1.3L, 100, false, 7292, 10000, 349).spalten, 1920);
}

// The rasters print page 0 of a freshly reset machine.
using NadelRaster = zvtest::ViewTest;
using HpRaster = zvtest::ViewTest;

TEST_F(NadelRaster, BandsCarryTheScreenTurned) {
    struct Fall {
        const char* art;
        real a, b;
        int pins, r, baender, spalten;
    };
    const Fall faelle[] = {
        {"Nadel24", 3.1L, 3.0L, 24, 4, 107, 1440},  // Normal: 6 screen columns a band
        {"Nadel24", 2.0L, 2.0L, 24, 2, 54, 960},    // Klein
        {"Nadel24", 5.0L, 3.0L, 24, 4, 107, 1440},  // Gross
        {"Nadel_9", 1.3L, 1.0L, 8, 1, 80, 1600},    // Normal and Klein: 8 columns
        {"Nadel_9", 1.6L, 1.0L, 8, 2, 160, 1600},   // Gross
    };
    muster_zeichnen();
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    const fs::path d = temp_dir("nadel");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " a = " + std::to_string(static_cast<double>(f.a)));
        drucker_einstellen(f.art);
        const fs::path datei = d / "nadel.prn";
        fs::remove(datei);
        printer::Job job(datei.string());
        NADEL_RASTER(f.a, f.b, job);
        ASSERT_TRUE(job.finish());
        std::string fehler;
        const NadelStrom strom = nadel_zerlegen(lesen(datei), f.pins, fehler);
        ASSERT_EQ(fehler, "");
        EXPECT_EQ(strom.baender.size(), static_cast<std::size_t>(f.baender));
        for (int n : strom.spalten) EXPECT_EQ(n, f.spalten);
        EXPECT_EQ(strom.rest,
                  "\x1b"
                  "2\r\f");
        real faktor = f.b * yasp / xasp;
        if (f.pins == 8) faktor /= 0.3L;
        EXPECT_EQ(nadel_vergleichen(strom, f.pins, f.r, faktor, 639, 349, schwarz), 0);
    }
    fs::remove_all(d);
}

TEST_F(NadelRaster, EscStopsAfterTheBandAndStillEndsThePage) {
    muster_zeichnen();
    drucker_einstellen("Nadel24");
    const fs::path d = temp_dir("esc");
    kbd::push(27);
    printer::Job job((d / "esc.prn").string());
    NADEL_RASTER(3.1L, 3.0L, job);
    ASSERT_TRUE(job.finish());
    std::string fehler;
    const NadelStrom strom = nadel_zerlegen(lesen(d / "esc.prn"), 24, fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(strom.baender.size(), 1u);
    EXPECT_EQ(strom.rest,
              "\x1b"
              "2\r\f");
    // Another key is read and printing goes on.
    kbd::push('x');
    printer::Job weiter((d / "weiter.prn").string());
    NADEL_RASTER(3.1L, 3.0L, weiter);
    ASSERT_TRUE(weiter.finish());
    EXPECT_EQ(nadel_zerlegen(lesen(d / "weiter.prn"), 24, fehler).baender.size(), 107u);
    EXPECT_TRUE(kbd::empty());
    fs::remove_all(d);
}

// The stream of HP_RASTER: the resolution and the rows.
struct HpStrom {
    std::string dpi;
    std::vector<std::string> zeilen;
    std::string rest;
};

// Takes the stream apart in its fixed order: resolution, start of graphics, rows, and the
// remainder in rest. As with nadel_zerlegen(), fehler must come in empty.
HpStrom hp_zerlegen(const std::string& s, std::string& fehler) {
    HpStrom h;
    if (s.compare(0, 3, "\x1b*t") != 0) fehler = "no resolution";
    const std::size_t r = s.find('R');
    // The digits lie between the 3 bytes of the prefix and the R: in ESC *t75R the R is at index
    // 5, which leaves two characters.
    h.dpi = s.substr(3, r - 3);
    std::size_t pos = r + 1;
    if (s.compare(pos, 5, "\x1b*r0A") != 0) fehler = "no start of graphics";
    pos += 5;
    while (s.compare(pos, 6, "\x1b*b80W") == 0) {
        // The 6 bytes of the row command are followed by 80 bytes of picture, 640 pixels at 8 a
        // byte, so each row takes 86 bytes. Counting them keeps picture bytes from being read as
        // commands.
        h.zeilen.push_back(s.substr(pos + 6, 80));
        pos += 86;
    }
    h.rest = s.substr(pos);
    return h;
}

TEST_F(HpRaster, RowsRepeatToKeepTheProportions) {
    muster_zeichnen();
    drucker_einstellen("HPLaser");
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    const fs::path d = temp_dir("hp");
    struct Fall {
        int verlangt;
        const char* dpi;
    };
    const Fall faelle[] = {{75, "75"}, {100, "100"}, {60, "75"}, {76, "100"}, {120, "150"}, {600, "300"}};
    for (const Fall& f : faelle) {
        const fs::path datei = d / (std::to_string(f.verlangt) + ".prn");
        printer::Job job(datei.string());
        HP_RASTER(f.verlangt, job);
        ASSERT_TRUE(job.finish());
        std::string fehler;
        const HpStrom h = hp_zerlegen(lesen(datei), fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(h.dpi, f.dpi);
        EXPECT_EQ(h.rest, "\x1b*rB\f");
        // Row k is screen row nearest(k * xasp / yasp): 480 rows for 350.
        ASSERT_EQ(h.zeilen.size(), 480u);
        int falsch = 0;
        for (std::size_t k = 0; k < h.zeilen.size(); ++k) {
            const int y = round_even(static_cast<real>(k) * xasp / yasp);
            for (int x = 0; x < 640; ++x) {
                const bool punkt =
                    (static_cast<unsigned char>(h.zeilen[k][static_cast<std::size_t>(x / 8)]) >> (7 - x % 8)) & 1;
                if (punkt != schwarz(x, y) && falsch++ < 5) ADD_FAILURE() << "row " << k << " x " << x;
            }
        }
        EXPECT_EQ(falsch, 0);
    }
    // A waiting key stops after the row and stays in the buffer.
    kbd::push('x');
    printer::Job job((d / "taste.prn").string());
    HP_RASTER(75, job);
    ASSERT_TRUE(job.finish());
    std::string fehler;
    const HpStrom h = hp_zerlegen(lesen(d / "taste.prn"), fehler);
    EXPECT_EQ(h.zeilen.size(), 1u);
    EXPECT_EQ(h.rest, "\x1b*rB\f");
    EXPECT_FALSE(kbd::empty());
    fs::remove_all(d);
}

// ---- The dialog and the whole hardcopy in scripted sessions -------------

using hardcopy_test::jupiter_sitzung;

constexpr std::uint32_t kRot = 0xAA0000;      // colour 4
constexpr std::uint32_t kMagenta = 0xFF55FF;  // colour 13
constexpr std::uint32_t kCyan = 0x00AAAA;     // colour 3

// Counts the pixels of one colour in a rectangle; both corners belong to it.
int zaehlen(const zvtest::Snapshot& s, int x1, int y1, int x2, int y2, std::uint32_t farbe) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == farbe;
    return n;
}

TEST(DruckDialog, StatusLineTellsWhetherThePrinterIsReady) {
    struct Fall {
        const char* name;
        const char* monitor;
        const char* drucker;
        std::uint32_t feld;  // the panel behind the status line, 0 for none
        bool rot;            // the text in colour 4
        bool ton;            // the error beep
    };
    const Fall faelle[] = {
        {"nicht bereit", "Color", "/nonexistent-zv/drucker.prn", kMagenta, true, true},
        {"bereit, Farbe", "Color", "drucker.prn", kCyan, true, false},
        {"bereit, einfarbig", "Mono ", "drucker.prn", 0, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = zvtest::run(
            jupiter_sitzung({"snap bild", "key p", "wait 500", "snap dialog", "key ESC", "wait 500", "snap zurueck"},
                            "Nadel24", f.monitor, 0, 0, 0, f.drucker));
        const zvtest::Snapshot& d = r.snap("dialog");
        const int m = 320;
        EXPECT_EQ(zaehlen(d, m - 160, 228, m + 160, 241, kRot) > 40, f.rot);
        if (f.feld != 0) {
            EXPECT_EQ(d.pixel(m - 105, 230), f.feld);
        } else {
            // Plain rectangles; the text in the colour of the dialog's frame.
            EXPECT_GT(zaehlen(d, m - 160, 228, m + 160, 241, d.pixel(m - 170, 150)), 40);
        }
        EXPECT_EQ(r.tones.find(" 440") != std::string::npos, f.ton);
        // The title line is there, and ESC gives the picture back untouched.
        EXPECT_GT(zaehlen(d, m - 160, 163, m + 160, 171, 0xFFFFFF), 100);
        EXPECT_EQ(r.snap("zurueck").rgb, r.snap("bild").rgb);
    }
}

// The stream of a session: heading, reset, the picture, reset.
std::string ohne_kopf(const std::string& strom, std::string& kopf) {
    // The heading is everything up to and including the first CR LF. It has to come off first,
    // because both stream parsers expect printer commands at the very start.
    const auto ende = strom.find("\r\n");
    kopf = strom.substr(0, ende + 2);
    return strom.substr(ende + 2);
}

TEST(DruckAusgabe, DotMatrixPrintCarriesTheScreen) {
    struct Fall {
        const char* art;
        const char* taste;
        std::string abstand;  // line spacing sent before the picture
        real b;
        int pins, r, baender;
    };
    const Fall faelle[] = {
        {"Nadel24", "key n",
         "\x1b"
         "3\x13",
         3.0L, 24, 4, 107},  // the configured spacing
        {"Nadel24", "key k",
         "\x1b"
         "3\x18",
         2.0L, 24, 2, 54},
        {"Nadel_9", "key n",
         "\x1b"
         "3\x13",
         1.0L, 8, 1, 80},
        {"Nadel_9", "key k",
         "\x1b"
         "3\x15",
         1.0L, 8, 1, 80},
        {"Nadel24", "key g",
         "\x1b"
         "3\x18",
         3.0L, 24, 4, 107},  // Gross: ESC 3 24, whatever is configured
        {"Nadel_9", "key g",
         "\x1b"
         "3\x13",
         1.0L, 8, 2, 160},  // Gross: the configured spacing, 2 pins a pixel
    };
    int xasp = 0, yasp = 0;
    gr::getaspectratio(xasp, yasp);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.taste);
        const auto r = zvtest::run(
            jupiter_sitzung({"snap bild", "key p", "wait 500", f.taste, "wait 500", "snap danach"}, f.art, "Color"));
        std::string kopf;
        const std::string strom = ohne_kopf(r.file("drucker.prn"), kopf);
        EXPECT_EQ(kopf.rfind("ZENITHOVAR", 0), 0u) << kopf;
        ASSERT_EQ(strom.substr(0, 2), "\x1b@");
        drucker_einstellen(f.art);
        ZUSTAND.ZEILENABSTAND = f.abstand;
        std::string fehler;
        const NadelStrom baender = nadel_zerlegen(strom.substr(2), f.pins, fehler);
        ASSERT_EQ(fehler, "");
        EXPECT_EQ(baender.baender.size(), static_cast<std::size_t>(f.baender));
        EXPECT_EQ(baender.rest,
                  "\x1b"
                  "2\r\f\x1b@");
        const zvtest::Snapshot& bild = r.snap("bild");
        const std::uint32_t hintergrund = bild.pixel(0, 0);
        real faktor = f.b * yasp / xasp;
        if (f.pins == 8) faktor /= 0.3L;
        EXPECT_EQ(nadel_vergleichen(baender, f.pins, f.r, faktor, 639, 349,
                                    [&](int x, int y) { return bild.pixel(x, y) != hintergrund; }),
                  0);
        // The palette is back after the print.
        EXPECT_EQ(r.snap("danach").rgb, bild.rgb);
    }
}

TEST(DruckAusgabe, DeskJetPrintsAsLaserJetFromThenOn) {
    const std::vector<std::string> zweimal = {"key p", "wait 500", "key n", "wait 500",
                                              "key p", "wait 500", "key k", "wait 500"};
    const auto laser = zvtest::run(jupiter_sitzung(zweimal, "HPLaser"));
    const auto jet = zvtest::run(jupiter_sitzung(zweimal, "HP_Jet "));
    const std::string strom = laser.file("drucker.prn");
    EXPECT_EQ(jet.file("drucker.prn"), strom);
    // Normal at 75 dpi, then Klein at 100 dpi: the heading precedes each.
    std::string kopf;
    const std::string erster = ohne_kopf(strom, kopf);
    EXPECT_EQ(erster.rfind("\x1b*t75R\x1b*r0A", 0), 0u);
    const auto zweiter = erster.find(kopf);
    ASSERT_NE(zweiter, std::string::npos);
    EXPECT_EQ(erster.substr(zweiter + kopf.size()).rfind("\x1b*t100R", 0), 0u);
    std::string fehler;
    const HpStrom h = hp_zerlegen(erster.substr(0, zweiter), fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(h.zeilen.size(), 480u);
    EXPECT_EQ(h.rest, "\x1b*rB\f");
}

TEST(DruckAusgabe, NothingGoesToAPrinterThatIsNotReady) {
    // The destination lies in a directory that does not exist. Choosing Normal in the dialog must
    // neither create it nor start a print.
    const auto r = zvtest::run(jupiter_sitzung({"key p", "wait 500", "key n", "wait 500", "snap danach"}, "Nadel24",
                                               "Color", 0, 0, 0, "unerreichbar/drucker.prn"));
    EXPECT_FALSE(fs::exists(r.dir + "/unerreichbar"));
    EXPECT_EQ(zaehlen(r.snap("danach"), 200, 228, 440, 241, kRot), 0) << "no failure message: the dialog said it";
}

// A printer command that takes nothing does not hold the program: ESC
// stops the print, no failure is reported, and the view goes on.
TEST(DruckAusgabe, EscStopsAPrintToACommandThatDoesNotRead) {
    const auto start = std::chrono::steady_clock::now();
    const auto r = zvtest::run(jupiter_sitzung({"snap bild", "key p", "wait 500", "key n", "wait 300", "key ESC",
                                                "wait 1500", "snap danach", "key x", "wait 500"},
                                               "Nadel24", "Color", 0, 0, 0, "|sleep 20"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The command sleeps for 20 seconds and the scripted waits add up to under 3, so staying below
    // 15 proves that nobody waited for it to end.
    EXPECT_LT(seconds, 15) << "the program waited for the command";
    EXPECT_EQ(r.exit_code, 3) << r.stderr_text;
    EXPECT_EQ(zaehlen(r.snap("danach"), 200, 228, 440, 241, kRot), 0) << "a stopped print is no failure";
    EXPECT_TRUE(hardcopy_test::gleiche_ansicht(r.snap("danach"), r.snap("bild")));
}

TEST(DruckAusgabe, AFailedPrintIsReportedAndTheViewGoesOn) {
    // The command false exists, so the printer counts as ready and the print starts; the failure
    // shows only in its exit status.
    const auto r = zvtest::run(jupiter_sitzung({"snap bild", "key p", "wait 500", "key n", "wait 500", "snap fehler",
                                                "key x", "wait 500", "snap weiter", "key x", "wait 500"},
                                               "Nadel24", "Color", 0, 0, 0, "|false"));
    const zvtest::Snapshot& f = r.snap("fehler");
    EXPECT_EQ(f.pixel(320 - 105, 230), kMagenta);
    EXPECT_GT(zaehlen(f, 200, 228, 440, 241, kRot), 40);
    // The first key only clears the message and brings the view back; it is the second that acts
    // on the view.
    EXPECT_EQ(r.snap("weiter").rgb, r.snap("bild").rgb);
    EXPECT_FALSE(hardcopy_test::gleiche_ansicht(r.snap("end"), r.snap("bild"))) << "the second key leaves the view";
}

// ---- PDF pages for the spooler and for files -----------------------------

// What a printer puts on paper for a byte stream: dots on a grid, the top
// left dot where the picture starts below the heading line.
struct Papier {
    double dpi_x = 0, dpi_y = 0;
    std::vector<std::vector<bool>> zeilen;
    void setzen(int x, int y) {
        if (y >= static_cast<int>(zeilen.size())) zeilen.resize(static_cast<std::size_t>(y) + 1);
        auto& z = zeilen[static_cast<std::size_t>(y)];
        if (x >= static_cast<int>(z.size())) z.resize(static_cast<std::size_t>(x) + 1);
        z[static_cast<std::size_t>(x)] = true;
    }
    bool punkt(int x, int y) const {
        if (y < 0 || y >= static_cast<int>(zeilen.size())) return false;
        const auto& z = zeilen[static_cast<std::size_t>(y)];
        return x >= 0 && x < static_cast<int>(z.size()) && z[static_cast<std::size_t>(x)];
    }
};

// One hardcopy's stream after its heading: ESC @, the line spacing, bands.
// ESC Z prints 240 dots an inch, ESC * 39 180; a 9-pin printer feeds n/216
// in for ESC 3 n and its pins are 1/72 in apart, a 24-pin one n/180 and 1/180.
Papier nadel_papier(const std::string& strom, int pins, std::string& fehler) {
    Papier p;
    const bool neun = pins == 8;
    p.dpi_x = ZUSTAND.DRUCKGRAFIK == "\x1bZ" ? 240 : 180;
    p.dpi_y = neun ? 216 : 180;
    const int pin_hoehe = neun ? 3 : 1;
    ZUSTAND.ZEILENABSTAND = strom.substr(2, 3);
    if (strom.compare(2, 2,
                      "\x1b"
                      "3") != 0)
        fehler = "no ESC 3 line spacing";
    const int vorschub = static_cast<unsigned char>(strom[4]);
    const NadelStrom baender = nadel_zerlegen(strom.substr(2), pins, fehler);
    for (std::size_t c = 0; c < baender.baender.size(); ++c)
        for (std::size_t i = 0; i < baender.baender[c].size(); ++i)
            for (int bit = 0; bit < 8; ++bit)
                if ((static_cast<unsigned char>(baender.baender[c][i]) >> (7 - bit)) & 1) {
                    const int pin = static_cast<int>(i % static_cast<std::size_t>(pins / 8)) * 8 + bit;
                    for (int k = 0; k < pin_hoehe; ++k)
                        p.setzen(static_cast<int>(i) / (pins / 8),
                                 static_cast<int>(c) * vorschub + pin * pin_hoehe + k);
                }
    return p;
}

// Laser rows follow each other at the resolution ESC * t announces.
Papier hp_papier(const std::string& strom, std::string& fehler) {
    const HpStrom h = hp_zerlegen(strom, fehler);
    Papier p;
    p.dpi_x = p.dpi_y = std::stod(h.dpi);
    for (std::size_t k = 0; k < h.zeilen.size(); ++k)
        for (int x = 0; x < 640; ++x)
            if ((static_cast<unsigned char>(h.zeilen[k][static_cast<std::size_t>(x / 8)]) >> (7 - x % 8)) & 1)
                p.setzen(x, static_cast<int>(k));
    return p;
}

// The hardcopies of a raw stream, each from its heading on.
std::vector<std::string> hardcopies(const std::string& strom, std::string& kopf) {
    std::vector<std::string> teile;
    kopf = strom.substr(0, strom.find("\r\n") + 2);
    for (std::size_t pos = 0; pos < strom.size();) {
        const std::size_t weiter = strom.find(kopf, pos + kopf.size());
        teile.push_back(strom.substr(pos + kopf.size(), weiter - pos - kopf.size()));
        pos = weiter;
    }
    return teile;
}

// Page `seite` of the PDF rendered at the paper's resolution without
// smoothing, compared dot by dot with the paper below the heading line; the
// picture starts a quarter inch from the left edge and a quarter inch plus
// one line of 1/6 in from the top, on whole dots.
int pdf_vergleichen(const std::string& pdf, int seite, const Papier& p) {
    const std::string bild = pdf + ".pgm";
    const std::string befehl = "pdftoppm -gray -aa no -aaVector no -singlefile -f " + std::to_string(seite) + " -l " +
                               std::to_string(seite) + " -rx " + std::to_string(p.dpi_x) + " -ry " +
                               std::to_string(p.dpi_y) + " '" + pdf + "' '" + pdf + "'";
    if (std::system(befehl.c_str()) != 0) {
        ADD_FAILURE() << befehl;
        return -1;
    }
    std::ifstream in(bild, std::ios::binary);
    std::string art;
    int breite = 0, hoehe = 0, hoechst = 0;
    in >> art >> breite >> hoehe >> hoechst;
    in.get();
    std::vector<unsigned char> grau(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    in.read(reinterpret_cast<char*>(grau.data()), static_cast<std::streamsize>(grau.size()));
    EXPECT_EQ(art, "P5");
    const int x0 = static_cast<int>(std::lround(0.25 * p.dpi_x));
    const int y0 = static_cast<int>(std::lround((0.25 + 1.0 / 6) * p.dpi_y));
    EXPECT_GT(breite, x0 + static_cast<int>(p.zeilen.empty() ? 0 : p.zeilen[0].size()));
    EXPECT_GT(hoehe, y0 + static_cast<int>(p.zeilen.size()));
    int falsch = 0;
    for (int y = y0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const bool schwarz_dort =
                grau[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)] <
                128;
            if (schwarz_dort != p.punkt(x - x0, y - y0) && falsch++ < 5)
                ADD_FAILURE() << "page " << seite << ": dot " << x - x0 << ", " << y - y0;
        }
    return falsch;
}

TEST(DruckerKanal, CommandLinePathsBecomeAbsolute) {
    const std::string hier = fs::current_path().string();
    struct Fall {
        std::string ziel, danach;
    };
    const Fall faelle[] = {
        {"", ""},
        {"lp-raw", "lp-raw"},
        {"|lp -d Laser", "|lp -d Laser"},
        {"druck.prn", hier + "/druck.prn"},
        {"/dev/usb/lp0", "/dev/usb/lp0"},
        {"pdf:seiten.pdf", "pdf:" + hier + "/seiten.pdf"},
        {"pdf:/tmp/seiten.pdf", "pdf:/tmp/seiten.pdf"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(printer::from_command_line(f.ziel), f.danach) << f.ziel;
}

// Each hardcopy to a PDF file adds a page; the file is a whole document
// after each one. Printer bytes sent meanwhile do not go into it.
TEST(DruckerKanal, APdfFileGainsAPageForEachHardcopy) {
    const fs::path d = temp_dir("pdf_datei");
    const std::string ziel = "pdf:" + (d / "seiten.pdf").string();
    for (int i = 1; i <= 3; ++i) {
        printer::Job job(ziel);
        ASSERT_NE(job.page(), nullptr);
        job.page()->heading = "Seite " + std::to_string(i);
        job.page()->grid(72, 72, 100);
        for (int x = 0; x < 10 * i; ++x) job.page()->set(x, 5);
        EXPECT_TRUE(job.send("\x1b@ keine Druckerbytes"));
        ASSERT_TRUE(job.finish());
        const std::string info = ausgabe("pdfinfo '" + (d / "seiten.pdf").string() + "'");
        EXPECT_NE(info.find("Pages:           " + std::to_string(i)), std::string::npos) << info;
    }
    const std::string text = ausgabe("pdftotext '" + (d / "seiten.pdf").string() + "' -");
    EXPECT_LT(text.find("Seite 1"), text.find("Seite 3"));
    EXPECT_EQ(text.find("keine"), std::string::npos);
    // A file that cannot be written is a failed print.
    printer::Job nirgends("pdf:" + (d / "fehlt" / "x.pdf").string());
    EXPECT_FALSE(nirgends.finish());
    fs::remove_all(d);
}

// lp-raw hands the printer bytes to the spooler in raw mode; a byte
// destination has no page.
TEST(DruckerKanal, LpRawSendsTheBytesToTheSpoolerUnchanged) {
    const fs::path d = temp_dir("lp_raw");
    const std::string pfad = std::getenv("PATH");
    setenv("PATH", falscher_spooler(d).c_str(), 1);
    EXPECT_TRUE(printer::ready("lp-raw"));
    EXPECT_TRUE(printer::ready(""));
    const std::string roh("\x1b@\0\xff\r\n", 6);
    printer::Job job("lp-raw");
    EXPECT_EQ(job.page(), nullptr);
    EXPECT_TRUE(job.send(roh));
    EXPECT_TRUE(job.finish());
    setenv("PATH", pfad.c_str(), 1);
    EXPECT_EQ(lesen(d / "bin" / "job0.pdf"), roh);
    EXPECT_EQ(lesen(d / "bin" / "job0.args"), "-o\nraw\n");
    fs::remove_all(d);
}

// The spooler gets a PDF page for each hardcopy, without raw mode, that
// carries the dots the printer bytes of the same hardcopy carry.
TEST(DruckPdf, TheSpoolerGetsTheSameDotsAsAPage) {
    struct Fall {
        const char* art;
        int pins;  // 0: laser
    };
    const Fall faelle[] = {{"Nadel_9", 8}, {"Nadel24", 24}, {"HPLaser", 0}};
    const std::vector<std::string> drei = {"key p", "wait 500", "key k", "wait 500", "key p", "wait 500",
                                           "key n", "wait 500", "key p", "wait 500", "key g", "wait 500"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const fs::path d = temp_dir(std::string("pdf_") + f.art);
        zvtest::Session roh = jupiter_sitzung(drei, f.art);
        zvtest::Session spooler = roh;
        spooler.args = {"--no-mouse"};
        spooler.env["PATH"] = falscher_spooler(d);
        const auto r_roh = zvtest::run(roh);
        const auto r_pdf = zvtest::run(spooler);
        std::string kopf;
        const std::vector<std::string> teile = hardcopies(r_roh.file("drucker.prn"), kopf);
        ASSERT_EQ(teile.size(), 3u);
        drucker_einstellen(f.art);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("hardcopy " + std::to_string(i));
            const std::string job = (d / "bin" / ("job" + std::to_string(i))).string();
            ASSERT_TRUE(fs::exists(job + ".pdf"));
            EXPECT_EQ(lesen(job + ".args").find("raw"), std::string::npos) << lesen(job + ".args");
            EXPECT_NE(ausgabe("pdfinfo '" + job + ".pdf'").find("Pages:           1"), std::string::npos);
            EXPECT_NE(ausgabe("pdftotext '" + job + ".pdf' -").find("ZENITHOVAR 5.0 - Astronomische Datenbank"),
                      std::string::npos);
            std::string fehler;
            const Papier p = f.pins ? nadel_papier(teile[static_cast<std::size_t>(i)], f.pins, fehler)
                                    : hp_papier(teile[static_cast<std::size_t>(i)], fehler);
            ASSERT_EQ(fehler, "");
            ASSERT_GT(p.zeilen.size(), 100u);
            EXPECT_EQ(pdf_vergleichen(job + ".pdf", 1, p), 0);
        }
        EXPECT_FALSE(fs::exists(d / "bin" / "job3.pdf"));
        fs::remove_all(d);
    }
}

}  // namespace
