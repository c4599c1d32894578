// The working directory of an installed program: where it goes, and what it
// prepares there on its first start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/arbeitsort.h"
#include "config/zv4_ini.h"
#include "files/zeilen.h"
#include "platform/pictures.h"

namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh current directory and a data folder with a star file, both under
// a temporary root; the previous directory comes back afterwards.
class Arbeitsort : public ::testing::Test {
   protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        char vorlage[] = "/tmp/zvarbeitsort-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        wurzel_ = vorlage;
        fs::create_directories(wurzel_ / "start");
        fs::create_directories(wurzel_ / "share");
        std::ofstream(wurzel_ / "share/STERNE.DAT") << "Sterne\r\n";
        fs::current_path(wurzel_ / "start");
        u_.home = (wurzel_ / "home").string();
        u_.daten = (wurzel_ / "share").string();
    }
    void TearDown() override {
        fs::current_path(vorher_);
        fs::remove_all(wurzel_);
    }
    fs::path vorher_, wurzel_;
    arbeitsort::Umgebung u_;
};

TEST_F(Arbeitsort, TheDirectoryFollowsTheEnvironment) {
    const std::string home = u_.home;
    struct Fall {
        const char* zv_workdir;
        const char* xdg;
        std::string erwartet;
    } faelle[] = {
        {"", "", home + "/.local/share/zenithovar"},
        {"", "/daten", "/daten/zenithovar"},
        {"", "daten", home + "/.local/share/zenithovar"},  // a relative XDG_DATA_HOME counts as unset
        {"/anders", "/daten", "/anders"},
    };
    for (const Fall& f : faelle) {
        u_.zv_workdir = f.zv_workdir;
        u_.xdg_data_home = f.xdg;
        EXPECT_EQ(arbeitsort::verzeichnis(u_), f.erwartet) << f.zv_workdir << " " << f.xdg;
    }
}

// Files of the program in the current directory win, and a program that
// runs from its build tree (no installed data) stays where it is.
TEST_F(Arbeitsort, TheCurrentDirectoryWinsWhenItHoldsTheFiles) {
    EXPECT_FALSE(arbeitsort::verzeichnis(u_).empty());
    for (const char* name : {"zv4.ini", "STERNE.DAT"}) {
        std::ofstream(name) << "x";
        EXPECT_EQ(arbeitsort::verzeichnis(u_), "") << name;
        fs::remove(name);
    }
    u_.daten.clear();
    EXPECT_EQ(arbeitsort::verzeichnis(u_), "");
}

// Pictures of the installed program go to ZENITHOVAR in the user's pictures
// folder; in a directory with the files and from the build tree they stay
// in the current directory.
TEST_F(Arbeitsort, PicturesGoToTheUsersPicturesFolder) {
    const std::string home = u_.home;
    struct Fall {
        std::string bilder;  // what xdg-user-dir PICTURES answers
        bool installiert;
        std::string erwartet;
    } faelle[] = {
        {"/bilder/Eigene Bilder", true, "/bilder/Eigene Bilder/ZENITHOVAR"},
        {home + "/Bilder", true, home + "/Bilder/ZENITHOVAR"},
        {"", true, home + "/Pictures/ZENITHOVAR"},    // not asked
        {home, true, home + "/Pictures/ZENITHOVAR"},  // no folder of its own set
        {home + "/", true, home + "/Pictures/ZENITHOVAR"},
        {"Bilder", true, home + "/Pictures/ZENITHOVAR"},  // not a path
        {"/bilder", false, ""},                           // the build tree
    };
    const std::string daten = u_.daten;
    for (const Fall& f : faelle) {
        u_.bilder = f.bilder;
        u_.daten = f.installiert ? daten : "";
        EXPECT_EQ(arbeitsort::bilder_ordner(u_), f.erwartet) << f.bilder;
    }
    u_.daten = daten;
    u_.bilder.clear();
    u_.home.clear();  // no home folder, nothing asked: the working directory
    EXPECT_EQ(arbeitsort::bilder_ordner(u_), "");
    u_.home = home;
    std::ofstream("ZV4.INI") << "x";
    EXPECT_EQ(arbeitsort::bilder_ordner(u_), "");
}

TEST_F(Arbeitsort, TheFirstStartPreparesTheDirectoryAndMovesIntoIt) {
    std::string meldung;
    ASSERT_TRUE(arbeitsort::einrichten(u_, 7, meldung)) << meldung;
    const fs::path ziel = wurzel_ / "home/.local/share/zenithovar";
    EXPECT_EQ(fs::current_path(), ziel);
    EXPECT_EQ(lesen(ziel / "STERNE.DAT"), "Sterne\r\n");
    zv4ini::Konfiguration k;
    const std::string ini = lesen(ziel / "ZV4.INI");
    ASSERT_TRUE(zv4ini::lesen(konfig::zeilen(ini, zv4ini::kGelesenZeilen, zv4ini::kZeilenLaenge), k));
    EXPECT_EQ(konfig::zeilen(ini, 100, 80).size(), 20u);
    EXPECT_EQ(k.ORTS_NAME[2], zv4ini::name_zeile("St. Lucia"));
    EXPECT_EQ(k.DRUCKER_ART, "NOPrint");
    EXPECT_EQ(k.MONITOR_ART, "Color");
    EXPECT_EQ(pc::picture_folder(), u_.home + "/Pictures/ZENITHOVAR");

    // A later start keeps what the user has: setup's choices and the files.
    std::ofstream(ziel / "ZV4.INI") << "eigene";
    fs::current_path(wurzel_ / "start");
    ASSERT_TRUE(arbeitsort::einrichten(u_, 8, meldung)) << meldung;
    EXPECT_EQ(lesen(ziel / "ZV4.INI"), "eigene");
}

// What `cksum` prints for a file's bytes.
std::string cksum(const fs::path& datei) {
    const std::string befehl = "cksum < '" + datei.string() + "'";
    FILE* aus = popen(befehl.c_str(), "r");
    std::string text;
    char puffer[128];
    while (aus && std::fgets(puffer, sizeof puffer, aus)) text += puffer;
    if (aus) pclose(aus);
    return text;
}

// A newer catalogue of a later package replaces the copy of an earlier one
// that the user left as it was; a catalogue the user changed, or one from
// before checksums were noted, is kept.
TEST_F(Arbeitsort, ANewerInstalledCatalogueReplacesAnUntouchedCopy) {
    const fs::path ziel = wurzel_ / "home/.local/share/zenithovar";
    const fs::path summe = ziel / ".STERNE.DAT.cksum";
    std::string meldung;
    ASSERT_TRUE(arbeitsort::einrichten(u_, 7, meldung)) << meldung;
    ASSERT_EQ(lesen(summe), cksum(ziel / "STERNE.DAT")) << "the checksum of the first copy";

    struct Fall {
        const char* name;
        const char* im_verzeichnis;  // STERNE.DAT in the working directory
        bool summe_notiert;          // the checksum of the earlier copy is there
        const char* erwartet;
    } faelle[] = {
        {"untouched copy", "Sterne\r\n", true, "Neuere Sterne\r\n"},
        {"changed by the user", "Eigene Sterne\r\n", true, "Eigene Sterne\r\n"},
        {"no checksum noted", "Sterne\r\n", false, "Sterne\r\n"},
    };
    for (const Fall& f : faelle) {
        fs::current_path(wurzel_ / "start");
        std::ofstream(wurzel_ / "share/STERNE.DAT", std::ios::binary) << "Sterne\r\n";
        fs::remove(summe);
        fs::remove(ziel / "STERNE.DAT");
        ASSERT_TRUE(arbeitsort::einrichten(u_, 7, meldung)) << meldung;  // the earlier package's copy
        std::ofstream(ziel / "STERNE.DAT", std::ios::binary) << f.im_verzeichnis;
        if (!f.summe_notiert) fs::remove(summe);
        const std::string notiert = lesen(summe);

        fs::current_path(wurzel_ / "start");
        std::ofstream(wurzel_ / "share/STERNE.DAT", std::ios::binary) << "Neuere Sterne\r\n";
        ASSERT_TRUE(arbeitsort::einrichten(u_, 8, meldung)) << f.name << ": " << meldung;
        EXPECT_EQ(lesen(ziel / "STERNE.DAT"), f.erwartet) << f.name;
        const bool ersetzt = std::string(f.erwartet) == "Neuere Sterne\r\n";
        EXPECT_EQ(lesen(summe), ersetzt ? cksum(ziel / "STERNE.DAT") : notiert) << f.name;
        EXPECT_FALSE(fs::exists(ziel / "STERNE.DAT.neu")) << f.name;
    }
}

// An installed catalogue that cannot be read is reported when there is no
// copy, and leaves an untouched copy as it is; neither becomes an empty file.
TEST_F(Arbeitsort, AnUnreadableInstalledCatalogueIsNotCopied) {
    const fs::path ziel = wurzel_ / "home/.local/share/zenithovar";
    fs::remove(wurzel_ / "share/STERNE.DAT");
    fs::create_directory(wurzel_ / "share/STERNE.DAT");  // opens as no file, also for root
    std::string meldung;
    EXPECT_FALSE(arbeitsort::einrichten(u_, 7, meldung));
    EXPECT_EQ(meldung, "STERNE.DAT kann nicht nach " + ziel.string() + " kopiert werden.");
    EXPECT_FALSE(fs::exists(ziel / "STERNE.DAT"));

    fs::remove(wurzel_ / "share/STERNE.DAT");
    std::ofstream(wurzel_ / "share/STERNE.DAT", std::ios::binary) << "Sterne\r\n";
    fs::current_path(wurzel_ / "start");
    ASSERT_TRUE(arbeitsort::einrichten(u_, 7, meldung)) << meldung;
    fs::remove(wurzel_ / "share/STERNE.DAT");
    fs::create_directory(wurzel_ / "share/STERNE.DAT");
    fs::current_path(wurzel_ / "start");
    EXPECT_TRUE(arbeitsort::einrichten(u_, 8, meldung)) << meldung;
    EXPECT_EQ(lesen(ziel / "STERNE.DAT"), "Sterne\r\n");
}

TEST_F(Arbeitsort, ADirectoryThatCannotBeMadeIsReported) {
    std::ofstream(wurzel_ / "datei") << "x";
    u_.zv_workdir = (wurzel_ / "datei/zv").string();
    std::string meldung;
    EXPECT_FALSE(arbeitsort::einrichten(u_, 7, meldung));
    EXPECT_NE(meldung.find("Das Arbeitsverzeichnis " + u_.zv_workdir + " kann nicht angelegt werden"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(fs::current_path(), wurzel_ / "start");
}

}  // namespace
