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

TEST(Session, RunsTheProgramInAFreshDirectoryWithItsFiles) {
    zvtest::Session session;
    session.script = {"wait 10", "bad command"};
    session.files["EXTRA.TXT"] = "abc";
    auto result = zvtest::run(session);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.stderr_text.find("line 2"), std::string::npos) << result.stderr_text;
    EXPECT_EQ(result.file("EXTRA.TXT"), "abc");
    std::string ini = result.file("ZV4.INI");
    EXPECT_EQ(ini.substr(0, 13), "M\x81nster    \r\n");
    EXPECT_NE(ini.find("\r\n  -7.36\r\n 52.00\r\n  1\r\nSt. Lucia  \r\n"), std::string::npos);
    EXPECT_FALSE(result.file("STERNE.DAT").empty());
}

TEST(Session, TheWayToTheMainMenuAnswersEveryBox) {
    struct Fall {
        zvtest::MenuRoute weg;
        const char* zeitpunkt;  // row 22 of the menu from column 5
        const char* ort;        // row 23 from column 5
    } faelle[] = {
        {{}, "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr    11.00 h (UTC)",
         "Beobachtungs - Ort    :    52.00°  Nord      7.36°  Ost     Münster    "},
        {{.year = "1999", .month = "7", .day = "11", .time = "9.30", .site = zvtest::site_from_list(9)},
         "Berechnungs-Zeitpunkt :    11.  7.  1999      9.30 Uhr     8.30 h (UTC)",
         "Beobachtungs - Ort    :    52.32°  Nord     13.25°  Ost     Berlin     "},
        {{.site = zvtest::own_site("-33.52", "", "10")},
         "Berechnungs-Zeitpunkt :     1.  1.  2000     12.00 Uhr     2.00 h (UTC)",
         "Beobachtungs - Ort    :     33.52°  Süd      7.00°  Ost                "},
    };
    for (const Fall& f : faelle) {
        zvtest::Session session;
        session.script = zvtest::to_main_menu({"snap menue"}, f.weg);
        const zvtest::Result r = zvtest::run(session);
        const zvtest::Snapshot& m = r.snap("menue");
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
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(Golden, AMissingFileIsWrittenAndTheTestFailsUntilItIsThere) {
    const auto datei = dir_ / "neu" / "bild.txt";
    const ::testing::AssertionResult erst = zvtest::golden::compare_text("a\nb\n", datei);
    EXPECT_FALSE(erst);
    EXPECT_NE(std::string(erst.message()).find("new golden file"), std::string::npos) << erst.message();
    EXPECT_EQ(zvtest::read_file(datei.string()), "a\nb\n");
    EXPECT_TRUE(zvtest::golden::compare_text("a\nb\n", datei));

    const auto png = dir_ / "bild.png";
    EXPECT_FALSE(zvtest::golden::compare_picture(2, 1, {0x123456, 0xFFFFFF}, png));
    EXPECT_TRUE(zvtest::golden::compare_picture(2, 1, {0x123456, 0xFFFFFF}, png));
}

TEST_F(Golden, TextMismatchNamesTheFirstRowsAndLeavesTheActualBeside) {
    const auto datei = dir_ / "menue.txt";
    std::string golden, anders;
    for (int i = 1; i <= 9; ++i) {
        golden += "Zeile " + std::to_string(i) + "\n";
        anders += (i == 2 || i >= 5 ? "ZEILE " : "Zeile ") + std::to_string(i) + "\n";
    }
    zvtest::golden::write_text(datei, golden);
    const ::testing::AssertionResult r = zvtest::golden::compare_text(anders + "mehr\n", datei);
    ASSERT_FALSE(r);
    const std::string text = r.message();
    EXPECT_NE(text.find("row 2\n  golden: \"Zeile 2\"\n  actual: \"ZEILE 2\""), std::string::npos) << text;
    EXPECT_NE(text.find("row 8\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("row 9\n"), std::string::npos) << text;  // five rows named, the rest counted
    EXPECT_NE(text.find("and 2 more rows"), std::string::npos) << text;
    EXPECT_EQ(text.find("row 3\n"), std::string::npos) << text;
    EXPECT_EQ(zvtest::read_file((dir_ / "menue-ACTUAL.txt").string()), anders + "mehr\n");
    EXPECT_EQ(zvtest::read_file(datei.string()), golden);

    // A row missing at the end, and a later pass removes the old -ACTUAL file.
    const ::testing::AssertionResult kurz = zvtest::golden::compare_text("Zeile 1\n", datei);
    EXPECT_NE(std::string(kurz.message()).find("row 2\n  golden: \"Zeile 2\"\n  actual: (none)"),
              std::string::npos)
        << kurz.message();
    EXPECT_TRUE(zvtest::golden::compare_text(golden, datei));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "menue-ACTUAL.txt"));
}

TEST_F(Golden, PictureMismatchCountsThePixelsAndNamesTheFirst) {
    const auto datei = dir_ / "bild.png";
    const std::vector<std::uint32_t> golden(4 * 3, 0x0000AA);
    ASSERT_TRUE(pc::write_png(datei.string(), 4, 3, golden));
    std::vector<std::uint32_t> anders = golden;
    anders[6] = 0xFF5555;   // x 2, y 1
    anders[11] = 0xFFFFFF;  // x 3, y 2
    const ::testing::AssertionResult r = zvtest::golden::compare_picture(4, 3, anders, datei);
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("2 pixels differ, first at x 2, y 1: golden 0000AA, actual FF5555"),
              std::string::npos)
        << r.message();
    int w = 0, h = 0;
    std::vector<std::uint32_t> actual;
    ASSERT_TRUE(zvtest::read_png((dir_ / "bild-ACTUAL.png").string(), w, h, actual));
    EXPECT_EQ(actual, anders);

    const ::testing::AssertionResult groesse = zvtest::golden::compare_picture(2, 6, anders, datei);
    EXPECT_NE(std::string(groesse.message()).find("size 2 x 6, golden 4 x 3"), std::string::npos)
        << groesse.message();
}

}  // namespace
