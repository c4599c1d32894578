// The star catalogue at start-up: the screens of a missing or faulty
// STERNE.DAT.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "katalog_datei.h"
#include "shell/sterndatei.h"
#include "support/inprocess.h"
#include "support/session.h"

namespace {

using himmel_test::katalog;
using himmel_test::stern_zeile;

// Error screens of a real start-up.
zvtest::Result starten(const std::string& datei) {
    // The snapshot is taken after three seconds whether or not an error screen stands, so a case
    // that expects no error can search it too. RETURN is the key that ends an error screen.
    zvtest::Session s;
    s.files["STERNE.DAT"] = datei;
    s.script = {"wait 3000", "snap fehler", "key RETURN"};
    return zvtest::run(s);
}

TEST(SternDateiFehler, ScreenShowsCounterNameAndLine) {
    struct Fall {
        const char* was;
        std::string datei;
        std::string nummer, name, daten;
    };
    const std::string falsch = "Falsch   12 4-1623 40-28 96329";
    const Fall faelle[] = {
        {"6370th line missing", katalog(kSternZeilen - 1), "6369", "Stern6369", ""},
        {"first line faulty", katalog(kSternZeilen, {{1, falsch}}), "1", "Testkatal", falsch},
        {"third line faulty", katalog(kSternZeilen, {{3, falsch + " und noch mehr Text"}}), "2", "Stern0002",
         (falsch + " und noch mehr Text").substr(0, 40)},
    };
    for (const Fall& f : faelle) {
        const zvtest::Result r = starten(f.datei);
        EXPECT_EQ(r.exit_code, 1) << f.was;
        const zvtest::Snapshot& snap = r.snap("fehler");
        EXPECT_EQ(snap.at(10, 3, 33), "Fehler bei der Datei STERNE.DAT !") << f.was;
        EXPECT_EQ(snap.at(10, 6, 21 + 6), "Stern-Nummer     =   " + f.nummer + std::string(6 - f.nummer.size(), ' '))
            << f.was;
        EXPECT_EQ(snap.at(10, 8, 30), "Stern-Name       =   " + f.name) << f.was;
        // At most 40 characters of the line are shown: the third case has 30 + 19 = 49 and is cut
        // after "und noch ". The 41st column must be blank, which catches a longer cut.
        EXPECT_EQ(snap.at(10, 10, 12 + 41), "Daten   =   " + f.daten + std::string(41 - f.daten.size(), ' ')) << f.was;
        EXPECT_EQ(snap.at(10, 14, 40), "Jeder Tastendruck beendet das Programm !") << f.was;
    }
}

// The 40 characters limit what the error screen prints, not how long a line of the catalogue may
// be.
TEST(SternDateiFehler, ALineLongerThan40CharactersIsAccepted) {
    const zvtest::Result r =
        starten(katalog(kSternZeilen, {{5, stern_zeile(5) + " mit einem langen Kommentar dahinter, 12 ab"}}));
    EXPECT_EQ(r.snap("fehler").text().find("Fehler bei der Datei"), std::string::npos);
    EXPECT_NE(r.exit_code, 1);
}

// No file, or something that is not a regular file in its place.
TEST(SternDateiFehler, AFileThatCannotBeOpenedStopsWithItsScreen) {
    for (const char* was : {"none", "directory"}) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("sterne_leer_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        if (std::string_view(was) == "directory") std::filesystem::create_directories(dir / "STERNE.DAT");
        // LIES_STERNE is called directly because in a full session the message with its retry
        // appears first when the file is missing, and this screen would not be reached.
        const zvtest::ChildResult r = zvtest::run_in_child({"wait 500", "snap bild", "key RETURN"}, {}, [&] {
            std::filesystem::current_path(dir);
            LIES_STERNE();
        });
        std::filesystem::remove_all(dir);
        EXPECT_EQ(r.exit_code, 1) << was;
        const zvtest::Snapshot s = r.snap("bild");
        // The widths count characters, not UTF-8 bytes: ß and Ä take one column each.
        EXPECT_EQ(s.at(10, 10, 49), "Die Datei Sterne.dat muß sich ohne Änderungen im ") << was;
        EXPECT_EQ(s.at(10, 12, 48), "gleichen Verzeinis wie der ZENITHOVAR befinden !") << was;
        EXPECT_EQ(s.at(10, 15, 35), "Bitte Korrigieren und neu starten !") << was;
    }
}

}  // namespace
