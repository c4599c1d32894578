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
#include "platform/pictures.h"

namespace arbeitsort {

namespace fs = std::filesystem;

namespace {

std::string variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

bool schreiben(const fs::path& ziel, const std::vector<std::string>& zeilen) {
    const fs::path neu = ziel.string() + ".neu";
    {
        std::ofstream out(neu, std::ios::binary);
        for (const std::string& z : zeilen) out << z << zv4ini::kZeilenEnde;
        if (!out.flush()) return false;
    }
    std::error_code fehler;
    fs::rename(neu, ziel, fehler);
    return !fehler;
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
    if (konfig::datei_finden("sterne.dat").empty() &&
        !fs::copy_file(fs::path(u.daten) / "STERNE.DAT", "STERNE.DAT", fehler)) {
        meldung = "STERNE.DAT kann nicht nach " + ziel + " kopiert werden: " + fehler.message();
        return false;
    }
    if (konfig::datei_finden("zv4.ini").empty() && !schreiben(zv4ini::kDateiName, zv4ini::vorgabe_zeilen(saat))) {
        meldung = "ZV4.INI kann in " + ziel + " nicht geschrieben werden.";
        return false;
    }
    return true;
}

}  // namespace arbeitsort
