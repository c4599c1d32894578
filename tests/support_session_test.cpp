// The support of the screen tests: scripted sessions in a fresh directory
// with the program's files, the way to the main menu, and the golden
// snapshots that a screen is compared with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/session.h"

namespace {

// Tests the helpers that the screen tests rely on, by running real sessions and by comparing
// against golden files made on the spot. The session cases check the files put into the working
// directory and the script that leads to the main menu. The golden cases share a fixture with an
// empty directory, so the first comparison with a file has to write it and fail; only then can
// later ones pass or report differences. Two snapshots of one session, from zwei_bilder, serve as
// the matching and the differing screen.
TEST(Session, RunsTheProgramInAFreshDirectoryWithItsFiles) {
    zvtest::Session session;
    // The valid first line makes sure that the message counts lines from 1 and names the second.
    session.script = {"wait 10", "bad command"};
    session.files["EXTRA.TXT"] = "abc";
    auto result = zvtest::run(session);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.stderr_text.find("Zeile 2: unbekannter Befehl: bad command"), std::string::npos)
        << result.stderr_text;
    EXPECT_EQ(result.file("EXTRA.TXT"), "abc");
    std::string ini = result.file("ZV4.INI");
    // The file is in CP437, where \x81 is "ü". The name is filled up to 11 characters, which with
    // CR and LF makes the 13 bytes compared.
    EXPECT_EQ(ini.substr(0, 13), "M\x81nster    \r\n");
    // East longitudes are negative here: -7.36 is what the menu shows as 7.36° Ost.
    EXPECT_NE(ini.find("\r\n  -7.36\r\n 52.00\r\n  1\r\nSt. Lucia  \r\n"), std::string::npos);
    EXPECT_FALSE(result.file("STERNE.DAT").empty());
}

TEST(Session, TheWayToTheMainMenuAnswersEveryBox) {
    struct Fall {
        zvtest::MenuRoute weg;
        const char* zeitpunkt;  // row 22 of the menu from column 5
        const char* ort;        // row 23 from column 5
    } faelle[] = {
        {{},
         "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)",
         "Beobachtungs - Ort    :    52.00°  Nord      7.36°  Ost     Münster    "},
        {{.year = "1999", .month = "7", .day = "11", .time = "9.30", .site = zvtest::site_from_list(9)},
         "Berechnungs-Zeitpunkt :    11.  7.  1999      9.30 Uhr     8.30 h (UTC)",
         "Beobachtungs - Ort    :    52.32°  Nord     13.25°  Ost     Berlin     "},
        {{.site = zvtest::own_site("-33.52", "", "10")},
         "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr     2.00 h (UTC)",
         "Beobachtungs - Ort    :     33.52°  Süd      7.00°  Ost                "},
    };
    // The last case covers the site typed by hand: -33.52 appears as Süd, the empty longitude
    // takes the default 7.00, and zone 10 turns 12.00 Uhr into 2.00 h UTC. The site name stays
    // blank.
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = zvtest::to_main_menu({"snap menue"}, f.weg);
        const zvtest::Result r = zvtest::run(session);
        const zvtest::Snapshot& m = r.snap("menue");
        // Makes sure that the snapshot shows the menu before its two lower rows are compared.
        EXPECT_EQ(m.at(6, 7, 16), "Datenblatt für :") << f.zeitpunkt;
        EXPECT_EQ(m.at(5, 22, 71), f.zeitpunkt);
        EXPECT_EQ(m.at(5, 23, 71), f.ort);
    }
}

// The golden files of these cases go to a directory of their own.
class Golden : public ::testing::Test {
   protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zv_golden_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that broke off would let the first comparison find a golden file,
        // where the tests expect none.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Two screens of a session to compare: the main menu before and after
// key F has moved the highlight from "an" to "aus".
struct ZweiBilder {
    zvtest::Result sitzung;
    // The reference points into sitzung, so the ZweiBilder object must outlive its use.
    const zvtest::Snapshot& an() const { return sitzung.snap("an"); }
    const zvtest::Snapshot& aus() const { return sitzung.snap("aus"); }
};

ZweiBilder zwei_bilder() {
    zvtest::Session session;
    session.args = {"--no-mouse"};
    // The wait gives the program time to redraw the menu after the key, before the second snapshot
    // is taken.
    session.script = zvtest::to_main_menu({"snap an", "key f", "wait 100", "snap aus"});
    return {zvtest::run(session)};
}

TEST_F(Golden, AMissingFileIsWrittenAndTheTestFailsUntilItIsThere) {
    // SetUp does not create "neu", so the comparison has to make the directory as well.
    const auto text = dir_ / "neu" / "bild.txt";
    const ::testing::AssertionResult erst = zvtest::golden::compare_text("a\nb\n", text);
    EXPECT_FALSE(erst);
    EXPECT_NE(std::string(erst.message()).find("new golden file"), std::string::npos) << erst.message();
    EXPECT_EQ(zvtest::read_file(text.string()), "a\nb\n");
    EXPECT_TRUE(zvtest::golden::compare_text("a\nb\n", text));

    const ZweiBilder b = zwei_bilder();
    const auto png = dir_ / "bild.png";
    EXPECT_FALSE(zvtest::golden::compare_picture(b.an(), png));
    // The golden picture is the PNG of the program byte for byte, not a new encoding of the
    // pixels.
    EXPECT_EQ(zvtest::read_file(png.string()), b.an().png);
    EXPECT_TRUE(zvtest::golden::compare_picture(b.an(), png));
}

TEST_F(Golden, TextMismatchNamesTheFirstRowsAndLeavesTheActualBeside) {
    const auto datei = dir_ / "menue.txt";
    std::string golden, anders;
    for (int i = 1; i <= 9; ++i) {
        golden += "Zeile " + std::to_string(i) + "\n";
        // Rows 2 and 5 to 9 differ, six in all. The line "mehr" added below is the seventh, so
        // five are named (2, 5, 6, 7, 8) and two counted.
        anders += (i == 2 || i >= 5 ? "ZEILE " : "Zeile ") + std::to_string(i) + "\n";
    }
    ASSERT_FALSE(zvtest::golden::compare_text(golden, datei));  // writes the golden file
    const ::testing::AssertionResult r = zvtest::golden::compare_text(anders + "mehr\n", datei);
    ASSERT_FALSE(r);
    const std::string text = r.message();
    EXPECT_NE(text.find("row 2\n  golden: \"Zeile 2\"\n  actual: \"ZEILE 2\""), std::string::npos) << text;
    // The newline after the number keeps a search for one row from matching a longer number that
    // starts alike.
    EXPECT_EQ(text.find("row 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("row 8\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("row 9\n"), std::string::npos) << text;  // five rows named, the rest counted
    EXPECT_NE(text.find("and 2 more rows"), std::string::npos) << text;
    EXPECT_EQ(zvtest::read_file(zvtest::golden::actual_path(datei).string()), anders + "mehr\n");
    // A mismatch must leave the golden file as it was; only the file beside it receives the new
    // text.
    EXPECT_EQ(zvtest::read_file(datei.string()), golden);

    // A row missing at the end; a later pass removes the old -ACTUAL file.
    const ::testing::AssertionResult kurz = zvtest::golden::compare_text("Zeile 1\n", datei);
    EXPECT_NE(std::string(kurz.message()).find("row 2\n  golden: \"Zeile 2\"\n  actual: (none)"), std::string::npos)
        << kurz.message();
    EXPECT_TRUE(zvtest::golden::compare_text(golden, datei));
    EXPECT_FALSE(std::filesystem::exists(zvtest::golden::actual_path(datei)));
}

// Key F changes only the colours of "an" and "aus" in row 15: the text
// matches, the attributes fail and name that row.
TEST_F(Golden, ScreenComparesTheAttributesBesideTheText) {
    const ZweiBilder b = zwei_bilder();
    // Equal texts are the premise of this test: only then must the message leave out menue.txt.
    ASSERT_EQ(b.an().text(), b.aus().text());
    const auto basis = dir_ / "menue";
    // The base name has no extension; one call has to write both files, even though the first is
    // already reported as new.
    EXPECT_FALSE(zvtest::golden::compare_screen(b.an(), basis));  // writes both golden files
    EXPECT_TRUE(std::filesystem::exists(dir_ / "menue.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "menue.attr"));
    EXPECT_TRUE(zvtest::golden::compare_screen(b.an(), basis));
    const ::testing::AssertionResult r = zvtest::golden::compare_screen(b.aus(), basis);
    ASSERT_FALSE(r);
    const std::string text = r.message();
    EXPECT_NE(text.find("menue.attr"), std::string::npos) << text;
    EXPECT_EQ(text.find("menue.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("row 15\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("row 14\n"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "menue-ACTUAL.attr"));
    // Only the part that differs leaves an -ACTUAL file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "menue-ACTUAL.txt"));
}

TEST_F(Golden, PictureMismatchCountsThePixelsAndNamesTheFirst) {
    const ZweiBilder b = zwei_bilder();
    const auto datei = dir_ / "menue.png";
    ASSERT_FALSE(zvtest::golden::compare_picture(b.an(), datei));  // writes the golden file
    int anders = 0;
    std::size_t erstes = 0;
    // Counting down makes the last difference found the one with the lowest index, which is the
    // first in reading order.
    for (std::size_t i = b.an().rgb.size(); i-- > 0;)
        if (b.an().rgb[i] != b.aus().rgb[i]) ++anders, erstes = i;
    ASSERT_GT(anders, 0);
    // The index runs row by row over 640 columns: 1925 would be x 5, y 3.
    const std::string erwartet = std::to_string(anders) + " pixels differ, first at x " + std::to_string(erstes % 640) +
                                 ", y " + std::to_string(erstes / 640) + ": golden ";
    const ::testing::AssertionResult r = zvtest::golden::compare_picture(b.aus(), datei);
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find(erwartet), std::string::npos) << r.message() << "\n" << erwartet;
    EXPECT_EQ(zvtest::read_file(zvtest::golden::actual_path(datei).string()), b.aus().png);

    zvtest::Snapshot schmal = b.aus();
    // 320 x 700 has as many pixels as 640 x 350, namely 224000, so the number of pixels cannot
    // give the mismatch away; width and height themselves must be compared.
    schmal.width = 320;
    schmal.height = 700;
    const std::string groesse = zvtest::golden::compare_picture(schmal, datei).message();
    EXPECT_NE(groesse.find("size 320 x 700, golden 640 x 350"), std::string::npos) << groesse;
    // After two mismatches the golden picture still has to be the first one.
    EXPECT_TRUE(zvtest::golden::compare_picture(b.an(), datei));
}

}  // namespace
