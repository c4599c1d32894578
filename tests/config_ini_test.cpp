// The ZV4.INI format: the reader's line rules and number checks, and the
// lines the writer produces.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/zv4_ini.h"
#include "files/zeilen.h"
#include "runtime/cp437.h"
#include "support/ini_datei.h"

namespace {

// Checks how ZV4.INI text is read and how its lines are written. Sample text comes from ini_datei,
// which takes replacements by line number; konfig::zeilen splits it and zv4ini::lesen fills a
// Konfiguration, returning false for a defective file. This helper joins both steps under the same
// limits for the reader tests. The writer tests compare lines as strings, and the last test feeds
// written lines back to the reader.
bool lesen(std::string_view bytes, zv4ini::Konfiguration& k) {
    return zv4ini::lesen(konfig::zeilen(bytes, zv4ini::kGelesenZeilen, zv4ini::kZeilenLaenge), k);
}

using zvtest::ini_datei;

TEST(Zv4IniLesen, ReadsAllFieldsOfAFileAsSetupWritesIt) {
    zv4ini::Konfiguration k;
    ASSERT_TRUE(lesen(ini_datei(), k));
    // Names fill 11 bytes. In CP437 ü is one byte, so Münster takes 7 and four blanks follow; in
    // UTF-8 it would take 8 and the comparison would fail.
    EXPECT_EQ(k.ORTS_NAME[1], "Münster    "_cp);
    EXPECT_EQ(k.ORTS_LAENGE[1], "  -7.36");
    EXPECT_EQ(k.ORTS_BREITE[1], " 52.00");
    EXPECT_EQ(k.ORTS_ZONE[1], "  1");
    EXPECT_EQ(k.ORTS_NAME[2], "St. Lucia  ");
    EXPECT_EQ(k.ORTS_ZONE[2], " -4");
    EXPECT_EQ(k.DRUCKGRAFIK, "\x1b*'");
    // The literal is split because a hex escape runs on through following hex digits: \x1b3 would
    // be one escape. The characters * and @ are no hex digits, so those strings stay whole.
    EXPECT_EQ(k.ZEILENABSTAND,
              "\x1b"
              "3\x13");
    EXPECT_EQ(k.NORMABSTAND,
              "\x1b"
              "2");
    EXPECT_EQ(k.PRINTERRESET, "\x1b@");
    EXPECT_EQ(k.DRUCKER_ART, "NOPrint");
    EXPECT_EQ(k.MONITOR_ART, "Color");
}

TEST(Zv4IniLesen, NumberLinesAndTheirRangesDecideWhetherTheFileIsDefective) {
    struct Fall {
        int zeile;
        std::string text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {2, "     -7.36", true},
        {2, "-7,36", false},
        {2, "", false},
        {2, "-7.36 ", false},
        {3, "+52", true},
        {3, "52x", false},
        {6, "1e2", true},
        {7, "-", false},
        {4, "-12", true},
        {4, "1.0", false},
        {4, "32768", false},
        {8, "", false},
        {8, "  -32768", false},
        {1, "", true},
        {9, "", true},
        {14, "x", true},
        // Values setup never writes: outside the ranges, or not finite.
        {2, "-180.00", true},
        {6, " 180", true},
        {2, "180.01", false},
        {6, "1e30", false},
        {3, "1e5000", false},
        {7, "-1e5000", false},
        {3, "90", true},
        {7, "-90.01", false},
        {4, " 12", true},
        {8, "-12", true},
        {4, "13", false},
        {8, "-13", false},
        // Lines are cut before the check: the digit in column 12 is never seen.
        {2, "         1x", false},
        {2, "          1x", true},
    };
    // One line is replaced in a file that otherwise reads well, so the result hangs on that line.
    // The last two rows fix the cut: after nine blanks and 1 the x stands in column 11 and spoils
    // the number, after ten it stands in column 12 and is dropped.
    for (const Fall& f : faelle) {
        zv4ini::Konfiguration k;
        EXPECT_EQ(lesen(ini_datei({{f.zeile, f.text}}), k), f.gueltig) << "line " << f.zeile << " \"" << f.text << "\"";
    }
}

TEST(Zv4IniLesen, CutsLinesToTheirMaximumLengthAndKeepsBlanks) {
    zv4ini::Konfiguration k;
    ASSERT_TRUE(
        lesen(ini_datei({{1, "Recklinghausen-Süd"}, {5, ""}, {13, "HP_Jet "}, {14, "Mono"}, {9, "\x1bZ12345"}}), k));
    EXPECT_EQ(k.ORTS_NAME[1], "Recklinghau");
    EXPECT_EQ(k.ORTS_NAME[2], "");
    EXPECT_EQ(k.DRUCKER_ART, "HP_Jet ");
    EXPECT_EQ(k.MONITOR_ART, "Mono");
    EXPECT_EQ(k.DRUCKGRAFIK, "\x1bZ1");
    // The same k is read again, so the new values must replace the old. Short text is not padded:
    // HP_Jet has six characters here, and seven above with its blank.
    ASSERT_TRUE(lesen(ini_datei({{13, "HP_Jet"}, {14, "Colorful"}}), k));
    EXPECT_EQ(k.DRUCKER_ART, "HP_Jet");
    EXPECT_EQ(k.MONITOR_ART, "Color");
}

TEST(Zv4IniLesen, LinesAfterTheFourteenthDoNotMatter) {
    const std::string voll = ini_datei();
    std::string vierzehn;
    for (const std::string& z : konfig::zeilen(voll, 14, 80)) vierzehn += std::string(z) + "\r\n";
    zv4ini::Konfiguration k;
    EXPECT_TRUE(lesen(vierzehn, k));
    EXPECT_TRUE(lesen(vierzehn + "kein Zahl\r\n\x01\x02\r\n", k));
    EXPECT_TRUE(lesen(vierzehn.substr(0, vierzehn.size() - 2), k)) << "no line end after line 14";
}

TEST(Zv4IniLesen, AFileEndingAfterLineEightReadsTheRestAsEmpty) {
    const std::string voll = ini_datei();
    const std::string acht = voll.substr(0, voll.find("\x1b*'"));
    zv4ini::Konfiguration k;
    // Preset so that the empty value below proves the reader clears a field whose line is absent
    // instead of leaving the old content.
    k.MONITOR_ART = "Color";
    ASSERT_TRUE(lesen(acht, k));
    EXPECT_EQ(k.DRUCKER_ART, "");
    EXPECT_EQ(k.MONITOR_ART, "");
    // Ending within the site lines leaves a number line empty: defective.
    EXPECT_FALSE(lesen(acht.substr(0, acht.find(" -4")), k));
    EXPECT_FALSE(lesen("", k));
}

TEST(Zv4IniLesen, LineEndsOfAnyDosOrUnixKind) {
    zv4ini::Konfiguration k;
    for (const char* ende : {"\r\n", "\n", "\r"}) {
        // If \r\n counted as two line ends, an empty line would follow the name where the first
        // number is expected, and the read would fail.
        ASSERT_TRUE(lesen(ini_datei({}, ende), k)) << "line end " << int(ende[0]);
        EXPECT_EQ(k.ORTS_LAENGE[2], "  61.00");
        EXPECT_EQ(k.MONITOR_ART, "Color");
    }
}

// Names are padded on the right to 11 characters or cut there; numbers are padded on the left.
// -180.00, -90.00 and -12 fill their widths of 7, 6 and 3 exactly, so the lowest permitted values
// still fit.
TEST(Zv4IniSchreiben, LinesInTheirExactWidths) {
    EXPECT_EQ(zv4ini::name_zeile("Münster"_cp), "Münster    "_cp);
    EXPECT_EQ(zv4ini::name_zeile("Recklinghausen"), "Recklinghau");
    EXPECT_EQ(zv4ini::name_zeile(""), "           ");
    EXPECT_EQ(zv4ini::laengen_zeile(-7.36L), "  -7.36");
    EXPECT_EQ(zv4ini::laengen_zeile(-180), "-180.00");
    EXPECT_EQ(zv4ini::laengen_zeile(0.000001L), "   0.00");
    EXPECT_EQ(zv4ini::breiten_zeile(52), " 52.00");
    EXPECT_EQ(zv4ini::breiten_zeile(-90), "-90.00");
    EXPECT_EQ(zv4ini::zonen_zeile(1), "  1");
    EXPECT_EQ(zv4ini::zonen_zeile(-12), "-12");
    EXPECT_EQ(zv4ini::fuell_zeile(9998), "  9998");
    EXPECT_EQ(zv4ini::fuell_zeile(0), "     0");
}

TEST(Zv4IniSchreiben, PrinterLinesByKey) {
    using Z = std::array<std::string, 5>;
    const Z nadel9_1 = {"\x1bZ",
                        "\x1b"
                        "3\x18",
                        "\x1b"
                        "2",
                        "\x1b@", "Nadel_9"};
    const Z nadel9_2 = {"\x1bZ",
                        "\x1b"
                        "3\x15",
                        "\x1b"
                        "2",
                        "\x1b@", "Nadel_9"};
    auto standard = [](const char* art) {
        return Z{"\x1b*'",
                 "\x1b"
                 "3\x13",
                 "\x1b"
                 "2",
                 "\x1b@", art};
    };
    EXPECT_EQ(zv4ini::drucker_zeilen(1), nadel9_1);
    EXPECT_EQ(zv4ini::drucker_zeilen(2), nadel9_2);
    for (int taste : {3, 4, 5, 6, 7}) EXPECT_EQ(zv4ini::drucker_zeilen(taste), standard("Nadel24")) << taste;
    EXPECT_EQ(zv4ini::drucker_zeilen(8), standard("HPLaser"));
    EXPECT_EQ(zv4ini::drucker_zeilen(9), standard("HP_Jet "));
    EXPECT_EQ(zv4ini::drucker_zeilen(0), standard("NOPrint"));
}

TEST(Zv4IniSchreiben, WrittenLinesReadBackWithoutError) {
    std::string text;
    for (const std::string& z :
         {zv4ini::name_zeile("Quito"), zv4ini::laengen_zeile(78.3L), zv4ini::breiten_zeile(-0.13L),
          zv4ini::zonen_zeile(-5), zv4ini::name_zeile("Longyearbyen"), zv4ini::laengen_zeile(-15.38L),
          zv4ini::breiten_zeile(78.13L), zv4ini::zonen_zeile(12)})
        text += z + std::string(zv4ini::kZeilenEnde);
    zv4ini::Konfiguration k;
    ASSERT_TRUE(lesen(text, k));
    EXPECT_EQ(k.ORTS_NAME[2], "Longyearbye");
    EXPECT_EQ(k.ORTS_BREITE[1], " -0.13");
    EXPECT_EQ(k.ORTS_ZONE[2], " 12");
}

}  // namespace
