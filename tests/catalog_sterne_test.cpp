// The star catalogue: the line syntax and error rules of the reader, the
// committed STERNE.DAT and its generator, and loading the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalog/sterne.h"
#include "files/datei_suche.h"
#include "files/zeilen.h"
#include "katalog_datei.h"
#include "support/session.h"

namespace {

using himmel_test::katalog;
using himmel_test::kKopf;
using himmel_test::stern_zeile;

// Checks the catalogue reader from a single number up to the real file. The reader's tests feed it
// catalogues made in memory, with chosen lines replaced by faulty ones, and compare the records or
// the error report. The Katalog tests share one reading of the committed file and check its order
// and its columns against each other. The last test runs the generator and compares its output
// with that file byte for byte, which is why files are read in binary here.
std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits the bytes as a catalogue file: the header and kSternZeilen star lines at most, each cut
// to the line buffer, so whatever follows never reaches the reader.
bool lesen(std::string_view bytes, std::vector<STERN>& records, sterne::Lesefehler& fehler) {
    return sterne::lesen(konfig::zeilen(bytes, 1 + kSternZeilen, kZeilenPuffer), records, fehler);
}

TEST(SternFeld, SyntaxOfANumericField) {
    struct Fall {
        const char* text;
        bool gueltig;
        int wert;
    };
    // Leading blanks and one sign are accepted; a trailing blank, a tab or a sign without digits
    // is not. An oversized number is still valid but keeps its low 16 bits: 99999 - 2 * 65536 =
    // -31073.
    const Fall faelle[] = {
        {"1234", true, 1234}, {"  12", true, 12}, {"-1623", true, -1623}, {"+0513", true, 513},
        {"  -5", true, -5},   {"12 ", false, 0},  {"", false, 0},         {"    ", false, 0},
        {"-", false, 0},      {" +", false, 0},   {"1-2", false, 0},      {"+-1", false, 0},
        {"1.5", false, 0},    {" 1a", false, 0},  {"\t12", false, 0},     {"99999", true, -31073},
    };
    for (const Fall& f : faelle) {
        std::int16_t wert = 0;
        EXPECT_EQ(sterne::feld(f.text, wert), f.gueltig) << '"' << f.text << '"';
        // The value is compared for valid fields only; a rejected field promises nothing about it.
        if (f.gueltig) {
            EXPECT_EQ(wert, f.wert) << '"' << f.text << '"';
        }
    }
}

TEST(SternLesen, BuildsTheAnchorAnd6369LinkedRecords) {
    std::vector<STERN> records;
    sterne::Lesefehler fehler;
    ASSERT_TRUE(lesen(katalog(kSternZeilen), records, fehler));
    ASSERT_EQ(records.size(), 1u + kSternSaetze);
    const STERN& anker = records[0];
    EXPECT_EQ(anker.NAME, "Testkatal");
    EXPECT_EQ(anker.REKT_HHMM, 0);
    EXPECT_EQ(anker.HELL_CODE, 0);
    int anzahl = 0;
    const STERN* letzter = nullptr;
    // Follows the links instead of the array, so a broken link shows up as a wrong count. The
    // anchor itself is not counted.
    for (const STERN* s = anker.NAECHSTER; s; s = s->NAECHSTER) letzter = s, ++anzahl;
    EXPECT_EQ(anzahl, kSternSaetze);
    EXPECT_EQ(letzter->NAME, "Stern6369");
    const STERN& s = records[1];
    EXPECT_EQ(s.NAME, "Stern0001");
    EXPECT_EQ(s.REKT_HHMM, 1234);
    EXPECT_EQ(s.DEKL_GGMM, -1623);
    EXPECT_EQ(s.HELL_CODE, 40);
    EXPECT_EQ(s.SIN_DEKL, -28);
    EXPECT_EQ(s.COS_DEKL, 96);
    EXPECT_EQ(s.REKT_CRAD, 329);
    // These two are not in the file and must start at zero.
    EXPECT_EQ(s.BILD_X, 0);
    EXPECT_EQ(s.AZIMUT10, 0);
}

TEST(SternLesen, EightBitFieldsKeepTheirLowBitsAndLinesAreCutAt40) {
    std::vector<STERN> records;
    sterne::Lesefehler fehler;
    // The name takes 9 characters, then come fields of 4, 5, 3, 3, 3 and 3: 1234, -1623, 200, -99,
    // 100, 628. The text after column 30 must not disturb them.
    const std::string lang = "Lang     1234-1623200-99100628 und noch viel mehr Text dahinter: 12 ";
    ASSERT_TRUE(lesen(katalog(kSternZeilen + 5, {{2, lang}, {6372, "kaputt"}}), records, fehler));
    EXPECT_EQ(records[2].NAME, "Lang     ");
    // 200 does not fit a signed byte and wraps to -56.
    EXPECT_EQ(records[2].HELL_CODE, 200 - 256);
    EXPECT_EQ(records[2].SIN_DEKL, -99);
    EXPECT_EQ(records[2].COS_DEKL, 100);
    EXPECT_EQ(records[2].REKT_CRAD, 628);
}

TEST(SternLesen, AFaultyLineNamesTheCounterAndTheLastRecordInTheList) {
    struct Fall {
        const char* was;
        std::string datei;
        int nummer;
        std::string name, daten;
    };
    // The blank inside "12 4" makes the first number invalid.
    const std::string falsch = "Falsch   12 4-1623 40-28 96329";
    const std::string zu_lang = "Falsch   12 4-1623 40-28 96329 noch mehr Text";
    const Fall faelle[] = {
        {"first line", katalog(kSternZeilen, {{1, falsch}}), 1, "Testkatal", falsch},
        {"second line", katalog(kSternZeilen, {{2, falsch}}), 1, "Stern0001", falsch},
        {"third line", katalog(kSternZeilen, {{3, zu_lang}}), 2, "Stern0002", zu_lang.substr(0, 40)},
        {"trailing blank", katalog(kSternZeilen, {{100, stern_zeile(100).substr(0, 29) + " "}}), 99, "Stern0099", ""},
        {"6370th line missing", katalog(kSternZeilen - 1), 6369, "Stern6369", ""},
        {"6370th line faulty", katalog(kSternZeilen, {{6370, falsch}}), 6369, "Stern6369", falsch},
        {"header only", kKopf, 1, "Testkatal", ""},
        {"empty file", "", 1, "", ""},
    };
    for (const Fall& f : faelle) {
        std::vector<STERN> records;
        sterne::Lesefehler fehler;
        ASSERT_FALSE(lesen(f.datei, records, fehler)) << f.was;
        EXPECT_EQ(fehler.nummer, f.nummer) << f.was;
        EXPECT_EQ(fehler.name, f.name) << f.was;
        // An empty text in the table means that the reported line is not compared.
        if (!f.daten.empty()) {
            EXPECT_EQ(fehler.daten, f.daten) << f.was;
        }
    }
}

TEST(SternLesen, FindsTheFileInAnyCaseAndKeepsTheRecords) {
    const std::filesystem::path alt = std::filesystem::current_path();
    // The process number keeps test runs at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sterne_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Sterne.Dat", std::ios::binary) << katalog(kSternZeilen);
    std::filesystem::current_path(dir);
    sterne::Lesefehler fehler;
    EXPECT_EQ(sterne::laden(fehler), sterne::Laden::gelesen);
    // Back to the old directory before the temporary one is removed and before an assertion can
    // leave the test.
    std::filesystem::current_path(alt);
    std::filesystem::remove_all(dir);
    // The records must outlive both the call and the file, and the links must point into the array
    // that STERN_KATALOG refers to.
    ASSERT_NE(STERN_KATALOG, nullptr);
    EXPECT_EQ(STERN_KATALOG->NAECHSTER, &STERN_KATALOG[1]);
    EXPECT_EQ(STERN_KATALOG[kSternSaetze].NAME, "Stern6369");
    EXPECT_EQ(STERN_KATALOG[kSternSaetze].NAECHSTER, nullptr);
}

// The figure flag: an odd code below 50 on a record below number 500.
TEST(SternFigur, OddCodesBelow50OnTheFirst499Records) {
    // The limits are tested from both sides: number 499 counts and 500 does not, 49 counts and 51
    // does not. Negative odd codes count as well.
    struct Fall {
        int code, nummer;
        bool verbunden;
    } faelle[] = {{21, 1, true},    {-11, 1, true}, {-21, 499, true}, {49, 10, true}, {1, 450, true},
                  {21, 500, false}, {20, 1, false}, {-10, 1, false},  {51, 1, false}, {59, 1, false},
                  {99, 1, false},   {61, 1, false}, {0, 1, false}};
    for (const Fall& f : faelle) {
        STERN s;
        s.HELL_CODE = static_cast<std::int8_t>(f.code);
        EXPECT_EQ(verbindet_figur(s, f.nummer), f.verbunden) << "code " << f.code << " record " << f.nummer;
    }
}

// The committed catalogue.
class Katalog : public ::testing::Test {
   protected:
    // Runs once before the first test of the fixture; the tests only read the records.
    static void SetUpTestSuite() {
        sterne::Lesefehler fehler;
        ASSERT_TRUE(lesen(lies(std::string(ZV_SOURCE_DIR) + "/data/STERNE.DAT"), records_, fehler))
            << "line " << fehler.nummer << ": " << fehler.daten;
    }
    // Leaves out the limit on the record number, so the tests can look at records on both sides of
    // it. The bit test also works for negative codes: -21 & 1 is 1, where -21 % 2 would be -1.
    static bool verbunden(int k) { return records_[k].HELL_CODE < 50 && (records_[k].HELL_CODE & 1); }
    static std::vector<STERN> records_;
};
std::vector<STERN> Katalog::records_;

TEST_F(Katalog, FiguresFillTheFirst450RecordsAndNoChainGoesBeyond451) {
    // A flagged record is joined to the next one, so the last star of a chain has no flag and is
    // recognised by its predecessor. For record 1 that is the anchor, whose code 0 is not flagged.
    for (int k = 1; k <= 450; ++k)
        EXPECT_TRUE(verbunden(k) || verbunden(k - 1)) << "record " << k << " belongs to no figure";
    // Record 450 may still be joined to 451, but no line may start from there on.
    for (int k = 451; k < 500; ++k) EXPECT_FALSE(verbunden(k)) << "record " << k << " starts a figure line";
}

TEST_F(Katalog, StarsAfterTheFiguresFollowByBrightness) {
    // -128 is the smallest code a signed byte holds, so the first star always passes.
    int vorher = -128, objekte = 0;
    for (int k = 451; k <= kSternSaetze; ++k) {
        const int c = records_[k].HELL_CODE;
        // Code 99 marks entries that stand outside the order by brightness; they are counted, and
        // vorher stays as it was.
        if (c == 99) {
            ++objekte;
            continue;
        }
        // An odd code here would read as a figure flag.
        EXPECT_FALSE(c < 50 && (c & 1)) << "record " << k;
        EXPECT_GE(c, vorher) << "record " << k << " " << records_[k].NAME;
        vorher = c;
        // The star choices 5 and 6 show the records up to 1545 and 3340.
        EXPECT_TRUE(k > 1545 || c < 50) << "record " << k;
        EXPECT_TRUE(k > 3340 || c < 60) << "record " << k;
    }
    EXPECT_EQ(objekte, 12);
}

TEST_F(Katalog, FastColumnsAgreeWithThePosition) {
    const double pi = std::acos(-1.0);
    for (int k = 1; k <= kSternSaetze; ++k) {
        const STERN& s = records_[k];
        // Division truncates toward zero, so both parts keep the sign: -1623 gives -16 and -23,
        // together -16.38 degrees.
        const int grad = s.DEKL_GGMM / 100, minuten = s.DEKL_GGMM % 100;
        const int stunden = s.REKT_HHMM / 100, rminuten = s.REKT_HHMM % 100;
        ASSERT_TRUE(std::abs(minuten) < 60 && rminuten < 60 && stunden < 24 && std::abs(grad) <= 90) << s.NAME;
        const double dekl = (grad + minuten / 60.0) * pi / 180, rekt = (stunden + rminuten / 60.0) * pi / 12;
        // 0.52 is the half unit lost by rounding plus a little slack. Three characters cannot hold
        // -100, so a stored -99 may be a whole unit off.
        EXPECT_NEAR(s.SIN_DEKL, 100 * std::sin(dekl), s.SIN_DEKL == -99 ? 1.01 : 0.52) << s.NAME;
        EXPECT_NEAR(s.COS_DEKL, 100 * std::cos(dekl), 0.52) << s.NAME;
        // hhmm is rounded to the minute, which is 0.22 hundredths of a radian.
        EXPECT_NEAR(std::remainder(s.REKT_CRAD - 100 * rekt, 200 * pi), 0, 0.73) << s.NAME;
    }
}

TEST(KatalogGenerator, ReproducesTheCommittedFile) {
    const char* bsc = "/usr/share/xplanet/stars/BSC";
    const char* clines = "/usr/share/kstars/clines.dat";
    // Without both source files and python3 the test is skipped, not failed.
    if (!std::filesystem::exists(bsc) || !std::filesystem::exists(clines) ||
        std::system("python3 --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the source packages xplanet and kstars-data are not installed";
    const std::string aus =
        (std::filesystem::temp_directory_path() / ("sterne_gen_" + std::to_string(getpid()))).string();
    const std::string befehl = std::string("python3 ") + ZV_SOURCE_DIR + "/tools/sterne_gen.py --bsc " + bsc +
                               " --clines " + clines + " " + aus;
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
    const std::string erzeugt = lies(aus);
    // Removed before the comparison, so a mismatch leaves no file behind.
    std::remove(aus.c_str());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(erzeugt == lies(std::string(ZV_SOURCE_DIR) + "/data/STERNE.DAT"))
        << "data/STERNE.DAT differs from what tools/sterne_gen.py makes";
}

}  // namespace
