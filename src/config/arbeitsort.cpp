#include "config/arbeitsort.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "config/zv4_ini.h"
#include "config/zv4_vorgaben.h"
#include "files/datei_suche.h"
#include "files/zeilen.h"
#include "platform/pictures.h"

namespace arbeitsort {

namespace fs = std::filesystem;

namespace {

std::string variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

// Writes through a new file that takes the old one's place at the end.
bool schreiben_roh(const fs::path& ziel, const std::string& inhalt) {
    const fs::path neu = ziel.string() + ".neu";
    {
        std::ofstream out(neu, std::ios::binary);
        out << inhalt;
        if (!out.flush()) return false;
    }
    std::error_code fehler;
    fs::rename(neu, ziel, fehler);
    return !fehler;
}

bool schreiben(const fs::path& ziel, const std::vector<std::string>& zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen) {
        inhalt += z;
        inhalt += zv4ini::kZeilenEnde;
    }
    return schreiben_roh(ziel, inhalt);
}

// The checksum of the catalogue as it was copied from the data folder, in
// the form `cksum` prints it ("CRC LENGTH"), so a changed copy is told
// from an untouched one.
constexpr const char* kPruefsummenDatei = ".STERNE.DAT.cksum";

// The file's bytes; empty where it is missing or cannot be read.
std::string lesen(const std::string& pfad) {
    std::string bytes;
    return konfig::datei_bytes(pfad, bytes) == konfig::Lesen::gelesen ? bytes : std::string{};
}

// The POSIX cksum: CRC-32 (polynomial 0x04C11DB7, most significant bit
// first) over the bytes and then the length, least significant byte first.
std::string pruefsumme(const std::string& daten) {
    std::uint32_t crc = 0;
    auto byte = [&crc](unsigned char b) {
        crc ^= static_cast<std::uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    };
    for (char c : daten) byte(static_cast<unsigned char>(c));
    for (std::size_t n = daten.size(); n != 0; n >>= 8) byte(static_cast<unsigned char>(n & 0xFF));
    return std::to_string(~crc) + ' ' + std::to_string(daten.size()) + '\n';
}

// Copies the installed catalogue into the current directory and notes its
// checksum: where it is missing, or where the copy there is still the one an
// earlier copy put there (a later package may bring a newer one). A
// catalogue the user changed, or one without a noted checksum, is kept.
bool katalog_abgleichen(const Umgebung& u, const std::string& ziel, std::string& meldung) {
    const std::string vorhanden = konfig::datei_finden("sterne.dat");
    const std::string notiert = lesen(kPruefsummenDatei);
    if (!vorhanden.empty() && (notiert.empty() || notiert != pruefsumme(lesen(vorhanden)))) return true;
    const std::string kopierfehler = "STERNE.DAT kann nicht nach " + ziel + " kopiert werden.";
    std::string installiert;
    if (konfig::datei_bytes((fs::path(u.daten) / "STERNE.DAT").string(), installiert) != konfig::Lesen::gelesen) {
        // A copy stays as it is; without one there is nothing to work with.
        if (!vorhanden.empty()) return true;
        meldung = kopierfehler;
        return false;
    }
    const std::string summe = pruefsumme(installiert);
    if (!vorhanden.empty() && summe == notiert) return true;
    if (!schreiben_roh("STERNE.DAT", installiert) || !schreiben_roh(kPruefsummenDatei, summe)) {
        meldung = kopierfehler;
        return false;
    }
    return true;
}

}  // namespace

Umgebung umgebung() {
    Umgebung u{variable("ZV_WORKDIR"), variable("XDG_DATA_HOME"), variable("HOME"), {}, {}};
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    if (fehler) return u;
    const fs::path daten = (programm.parent_path() / ZV_DATEN_RELATIV).lexically_normal();
    if (!fs::is_regular_file(daten / "STERNE.DAT", fehler)) return u;
    u.daten = daten.string();
    if (std::FILE* antwort = popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
        char zeile[4096];
        if (std::fgets(zeile, sizeof zeile, antwort)) u.bilder = zeile;
        if (pclose(antwort) != 0) u.bilder.clear();
        while (!u.bilder.empty() && u.bilder.back() == '\n') u.bilder.pop_back();
    }
    return u;
}

std::string verzeichnis(const Umgebung& u) {
    if (u.daten.empty()) return {};
    if (!konfig::datei_finden("zv4.ini").empty() || !konfig::datei_finden("sterne.dat").empty()) return {};
    if (!u.zv_workdir.empty()) return u.zv_workdir;
    if (!u.xdg_data_home.empty() && u.xdg_data_home.front() == '/') return u.xdg_data_home + "/zenithovar";
    return u.home + "/.local/share/zenithovar";
}

std::string bilder_ordner(const Umgebung& u) {
    if (verzeichnis(u).empty()) return {};
    // Without a home folder (the browser page) there is no pictures folder:
    // pictures stay in the working directory.
    if (u.bilder.empty() && u.home.empty()) return {};
    // xdg-user-dir answers with the home directory for a folder not set.
    const bool eigener = u.bilder.starts_with('/') && fs::path(u.bilder).lexically_relative(u.home) != ".";
    return (eigener ? u.bilder : u.home + "/Pictures") + "/ZENITHOVAR";
}

bool einrichten(const Umgebung& u, std::uint32_t saat, std::string& meldung) {
    const std::string ziel = verzeichnis(u);
    if (ziel.empty()) return true;
    pc::set_picture_folder(bilder_ordner(u));
    std::error_code fehler;
    fs::create_directories(ziel, fehler);
    if (fehler || ::chdir(ziel.c_str()) != 0) {
        meldung = "Das Arbeitsverzeichnis " + ziel +
                  " kann nicht angelegt werden: " + (fehler ? fehler.message() : std::strerror(errno));
        return false;
    }
    if (!katalog_abgleichen(u, ziel, meldung)) return false;
    if (konfig::datei_finden("zv4.ini").empty() && !schreiben(zv4ini::kDateiName, zv4ini::vorgabe_zeilen(saat))) {
        meldung = "ZV4.INI kann in " + ziel + " nicht geschrieben werden.";
        return false;
    }
    return true;
}

}  // namespace arbeitsort
