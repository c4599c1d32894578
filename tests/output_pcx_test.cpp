// Picture files: header, run-length code, free names, failures, and the
// decoded picture against the screen.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hardcopy_sitzung.h"
#include "output/pcx.h"
#include "platform/display.h"
#include "platform/pictures.h"
#include "support/machine.h"
#include "support/session.h"

namespace fs = std::filesystem;

namespace {

// Runs each test on a reset machine in a fresh empty directory.
class PcxTest : public zvtest::MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        alt_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("zv_pcx_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(alt_);
        fs::remove_all(dir_);
    }
    static std::string lesen(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void anlegen(const std::string& name) { std::ofstream(name) << "x"; }
    static std::string zeile(int y, int xmin = 0, int xmax = 639) {
        std::string code;
        PCX_ZEILE(y, xmin, xmax, code);
        return code;
    }
    fs::path alt_, dir_;
};

std::string bytes(std::initializer_list<int> werte) {
    std::string s;
    for (int w : werte) s += static_cast<char>(w);
    return s;
}

TEST_F(PcxTest, HeaderFields) {
    const auto k = PCX_KOPF(3, 10, 639, 349);
    struct Feld {
        int offset;
        std::vector<int> werte;
    };
    const Feld felder[] = {
        {0, {0x0A, 5, 1, 1}},
        {4, {3, 0, 10, 0, 0x7F, 2, 0x5D, 1}},                   // xmin, ymin, xmax, ymax
        {12, {0x80, 2, 0x5D, 1}},                               // 640 and 349
        {16, {0, 0, 0, 0, 0, 170}},                             // colours 0 and 1
        {16 + 3 * 6, {170, 85, 0, 170, 170, 170, 85, 85, 85}},  // brown, light grey, dark grey
        {16 + 3 * 12, {255, 85, 85}},                           // light red
        {16 + 3 * 15, {255, 255, 255}},
        {64, {0, 4, 80, 0, 1, 0}},  // planes; bytes per plane line; colour
        {70, std::vector<int>(24, 0)},
        {94, std::vector<int>(34, ' ')},
    };
    for (const Feld& f : felder)
        for (std::size_t i = 0; i < f.werte.size(); ++i)
            EXPECT_EQ(k[static_cast<std::size_t>(f.offset) + i], f.werte[i]) << "offset " << f.offset + i;
    // A rectangle that does not start on a byte boundary includes the whole first byte.
    const auto schmal = PCX_KOPF(13, 0, 30, 0);
    EXPECT_EQ(schmal[66], 3);  // bytes 1 to 3
    EXPECT_EQ(schmal[4], 13);  // the given xmin
}

TEST_F(PcxTest, RunLengthCode) {
    // A black row: 320 zero bytes in five runs of 63 and one of 5.
    EXPECT_EQ(zeile(0), bytes({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xC5, 0}));
    // White everywhere: the runs go on across the planes of the row.
    for (auto& p : pc::display().pages[0][1]) p = 15;
    EXPECT_EQ(zeile(1), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xC5, 0xFF}));
    // Pixels 0 and 1 in colour 1 give plane 0 byte C0h: written as a run of one.
    // Pixel 8 in colour 2 gives plane 1 byte 80h, below C0h: written alone.
    // Planes: C0 00 / 00 80 / 00 00 / 00 00.
    auto& z = pc::display().pages[0][2];
    z[0] = z[1] = 1;
    z[8] = 2;
    EXPECT_EQ(zeile(2, 0, 15), bytes({0xC1, 0xC0, 0xC2, 0x00, 0x80, 0xC4, 0x00}));
    // Only the shown page counts.
    pc::display().pages[1][3][0] = 15;
    EXPECT_EQ(zeile(3, 0, 7), bytes({0xC4, 0}));
    pc::display().visual_page = 1;
    EXPECT_EQ(zeile(3, 0, 7), bytes({0xC4, 0x80}));
}

TEST_F(PcxTest, NamesFromTheDate) {
    EXPECT_EQ(PCX_DATEINAME(5, 1), "05_01_01.PCX");
    EXPECT_EQ(PCX_DATEINAME(31, 12), "31_12_01.PCX");
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "01");
    const std::string datei = lesen("05_01_01.PCX");
    EXPECT_EQ(datei.size(), 128u + 350u * 12u);
}

TEST_F(PcxTest, TakesTheFirstFreeCounter) {
    for (const char* n : {"05_01_01.PCX", "05_01_02.PCX", "05_01_03.pcx", "05_01_04.PCX", "05_01_06.PCX"}) anlegen(n);
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "05");
    EXPECT_TRUE(fs::exists("05_01_05.PCX"));
    // Past 09 the tens digit counts on.
    for (int i = 7; i <= 9; ++i) anlegen(PCX_DATEINAME(5, 1).replace(6, 2, "0" + std::to_string(i)));
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "10");
}

// A counter is taken by a picture of its stem, PCX or PNG in any case; in a
// picture folder of its own, the names are counted and written there.
TEST_F(PcxTest, APngTakesTheCounterTooAndTheFolderIsMadeWhenMissing) {
    for (const char* n : {"05_01_01.png", "05_01_02.PNG", "05_01_03.pcx", "05_01_04.txt"}) anlegen(n);
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "04");
    pc::set_picture_folder((dir_ / "Bilder" / "ZENITHOVAR").string());
    anlegen("05_01_05.PCX");  // the current directory no longer counts
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "01");
    EXPECT_TRUE(fs::exists(dir_ / "Bilder" / "ZENITHOVAR" / "05_01_01.PCX"));
    std::ofstream(dir_ / "Bilder" / "ZENITHOVAR" / "05_01_02.png") << "x";
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "05_01_01.PCX"), "03");
    pc::set_picture_folder("");
}

TEST_F(PcxTest, FailsWithoutLeavingAFile) {
    // All 99 names of the day exist: nothing is written.
    for (int i = 1; i <= 99; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "07_03_%02d.PCX", i);
        anlegen(n);
    }
    const auto vorher = std::distance(fs::directory_iterator("."), fs::directory_iterator());
    EXPECT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "07_03_01.PCX"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), vorher);

    // The disk fills while writing: the partial file is removed.
    struct rlimit alt {};
    getrlimit(RLIMIT_FSIZE, &alt);
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit klein = alt;
    klein.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &klein);
    const std::string zaehler = PCX_SCHREIBEN(0, 0, 639, 349, "08_03_01.PCX");
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);
    EXPECT_EQ(zaehler, "");
    EXPECT_FALSE(fs::exists("08_03_01.PCX"));
}

TEST_F(PcxTest, ImageMagickDecodesTheScreen) {
    if (std::system("convert -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick missing";
    // All sixteen colours, in stripes, dots and runs that end inside bytes.
    auto& seite = pc::display().pages[0];
    for (int y = 0; y < pc::kHeight; ++y)
        for (int x = 0; x < pc::kWidth; ++x)
            seite[y][x] = static_cast<std::uint8_t>(y < 100 ? x / 40 : y < 200 ? (x * y) % 16 : (x % 7 == 0) * 15);
    ASSERT_EQ(PCX_SCHREIBEN(0, 0, 639, 349, "01_02_01.PCX"), "01");
    ASSERT_EQ(std::system("convert 01_02_01.PCX -depth 8 rgb:bild.rgb"), 0);
    const std::string rgb = lesen("bild.rgb");
    ASSERT_EQ(rgb.size(), 3u * pc::kWidth * pc::kHeight);
    int falsch = 0;
    for (int y = 0; y < pc::kHeight; ++y)
        for (int x = 0; x < pc::kWidth; ++x) {
            const std::uint32_t soll = pc::ega_rgb(PCX_PALETTE[seite[y][x]]);
            const std::size_t i = 3u * static_cast<std::size_t>(y * pc::kWidth + x);
            const std::uint32_t ist = static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[i]) << 16 |
                                                                 static_cast<unsigned char>(rgb[i + 1]) << 8 |
                                                                 static_cast<unsigned char>(rgb[i + 2]));
            if (ist != soll && falsch++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << ist;
        }
    EXPECT_EQ(falsch, 0);
}

// The pixels of a picture file as ImageMagick decodes them; empty on failure.
std::vector<std::uint32_t> dekodieren(const std::string& datei) {
    const std::string rgb_datei = datei + ".rgb";
    if (std::system(("convert '" + datei + "' -depth 8 'rgb:" + rgb_datei + "'").c_str()) != 0) return {};
    std::ifstream in(rgb_datei, std::ios::binary);
    const std::string rgb{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::uint32_t> pixel;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        pixel.push_back(static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[i]) << 16 |
                                                   static_cast<unsigned char>(rgb[i + 1]) << 8 |
                                                   static_cast<unsigned char>(rgb[i + 2])));
    return pixel;
}

TEST(PcxSitzung, TheFileHoldsTheScreenInTheConstantPalette) {
    if (std::system("convert -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick missing";
    // 5 January (--clock): the first name of the day.
    const auto r = zvtest::run(
        hardcopy_test::jupiter_sitzung({"snap bild", "key p", "wait 500", "key d", "wait 500", "snap danach"}));
    ASSERT_TRUE(fs::exists(r.dir + "/05_01_01.PCX"));
    const auto pixel = dekodieren(r.dir + "/05_01_01.PCX");
    const zvtest::Snapshot& bild = r.snap("bild");
    ASSERT_EQ(pixel.size(), bild.rgb.size());
    // The display shows colour 0 in the background colour (blue); the file
    // keeps the default palette, where colour 0 is black.
    const std::uint32_t blau = pc::ega_rgb(1);
    int falsch = 0;
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        const std::uint32_t soll = bild.rgb[i] == blau ? 0 : bild.rgb[i];
        if (pixel[i] != soll && falsch++ < 5) ADD_FAILURE() << "pixel " << i % 640 << "," << i / 640;
    }
    EXPECT_EQ(falsch, 0);
    EXPECT_EQ(r.snap("danach").rgb, bild.rgb);
}

// Beside the PCX, D writes the picture in the colours the screen shows:
// the PNG decodes to the screen's pixels, and the pair shares its counter.
TEST(PcxSitzung, APngBesideItShowsTheScreensColours) {
    auto s = hardcopy_test::jupiter_sitzung({"snap bild", "key p", "wait 500", "key d", "wait 500", "snap danach"});
    s.files["05_01_01.png"] = "x";
    const auto r = zvtest::run(s);
    EXPECT_TRUE(fs::exists(r.dir + "/05_01_02.PCX"));
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgb;
    ASSERT_TRUE(zvtest::read_png(r.dir + "/05_01_02.png", w, h, rgb));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 350);
    EXPECT_EQ(rgb, r.snap("bild").rgb);
}

TEST(PcxSitzung, CounterAndFailureInTheSession) {
    auto s = hardcopy_test::jupiter_sitzung(
        {"snap bild", "key p", "wait 500", "key d", "wait 500", "snap danach", "key x", "wait 500", "snap weiter"});
    for (const char* n : {"05_01_01.PCX", "05_01_02.PCX", "05_01_03.PCX", "05_01_04.PCX"}) s.files[n] = "x";
    const auto r = zvtest::run(s);
    EXPECT_TRUE(fs::exists(r.dir + "/05_01_05.PCX"));
    EXPECT_EQ(r.file("05_01_01.PCX"), "x");

    // All 99 names taken: nothing is written, the message shows until a key.
    for (int i = 5; i <= 99; ++i)
        s.files[PCX_DATEINAME(5, 1).replace(6, 2, (i < 10 ? "0" : "") + std::to_string(i))] = "x";
    const auto voll = zvtest::run(s);
    int rot = 0;
    const zvtest::Snapshot& meldung = voll.snap("danach");
    for (int y = 228; y <= 241; ++y)
        for (int x = 200; x <= 440; ++x) rot += meldung.pixel(x, y) == 0xAA0000;
    EXPECT_GT(rot, 40) << "Ausgabe fehlgeschlagen !";
    EXPECT_EQ(voll.snap("weiter").rgb, voll.snap("bild").rgb);
    EXPECT_EQ(voll.file("05_01_99.PCX"), "x");
}

}  // namespace
