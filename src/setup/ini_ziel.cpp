/*
 * Collects lines in a temporary file and puts it in place by renaming. anlegen must succeed first,
 * as zeile does nothing without an open file; a failed write is only remembered until uebernehmen
 * checks it.
 */
#include "setup/ini_ziel.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "config/datei_suche.h"
#include "config/zv4_ini.h"
#include "platform/machine.h"

namespace setup_prog {

IniZiel FZIEL;

bool IniZiel::anlegen() {
    if (datei_) std::fclose(datei_);
    datei_ = std::fopen(kTemporaer, "wb");
    fehler_ = false;
    return datei_ != nullptr;
}

void IniZiel::zeile(std::string_view text) {
    if (!datei_) return;
    const std::string z = std::string(text) + std::string(zv4ini::kZeilenEnde);
    if (std::fwrite(z.data(), 1, z.size(), datei_) != z.size()) fehler_ = true;
}

bool IniZiel::uebernehmen() {
    if (!datei_) return false;
    // fclose stands first so that the file is closed even after a failed write; its result counts
    // because it flushes buffered lines.
    const bool geschrieben = std::fclose(datei_) == 0 && !fehler_;
    datei_ = nullptr;
    std::string ziel = konfig::datei_finden(zv4ini::kDateiName);
    if (ziel.empty()) ziel = zv4ini::kDateiName;
    if (geschrieben && std::rename(kTemporaer, ziel.c_str()) == 0) return true;
    verwerfen();
    return false;
}

void IniZiel::verwerfen() {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
    // After a successful rename this name is gone, so the call from the exit handler removes
    // nothing.
    std::remove(kTemporaer);
}

namespace {

// Uses only unlink and _exit, which a signal handler may call. SIGINT (2) gives status 130.
void abgebrochen(int signal) {
    ::unlink(kTemporaer);
    _exit(128 + signal);
}

}  // namespace

void IniZiel::aufraeumen_bei_abbruch() {
    pc::add_exit_handler([this] { verwerfen(); });
    struct sigaction sa {};
    sa.sa_handler = abgebrochen;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
}

}  // namespace setup_prog
