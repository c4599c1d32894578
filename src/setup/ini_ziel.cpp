#include "setup/ini_ziel.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "config/zv4_ini.h"
#include "files/datei_suche.h"
#include "platform/machine.h"

namespace setup_prog {

IniZiel FZIEL;

namespace {

// A file without a name in the working directory, or -1 where the file
// system has none.
int unbenannt_oeffnen() { return ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); }

// Gives the unnamed file fd the name kTemporaer: through /proc, else (for
// a privileged process without /proc) by the empty path.
bool benennen(int fd) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, kTemporaer, AT_SYMLINK_FOLLOW) == 0 ||
           ::linkat(fd, "", AT_FDCWD, kTemporaer, AT_EMPTY_PATH) == 0;
}

}  // namespace

bool IniZiel::anlegen() {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
    fehler_ = false;
    // What a killed run left under the name; anything that cannot be
    // removed would block the name at the end.
    if (::unlink(kTemporaer) != 0 && errno != ENOENT) return false;
    int fd = unbenannt_oeffnen();
    benannt_ = fd < 0;
    if (benannt_) fd = ::open(kTemporaer, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    datei_ = ::fdopen(fd, "wb");
    if (!datei_) ::close(fd);
    return datei_ != nullptr;
}

void IniZiel::zeile(std::string_view text) {
    if (!datei_) return;
    const std::string z = std::string(text) + std::string(zv4ini::kZeilenEnde);
    if (std::fwrite(z.data(), 1, z.size(), datei_) != z.size()) fehler_ = true;
}

bool IniZiel::uebernehmen() {
    if (!datei_) return false;
    bool geschrieben = std::fflush(datei_) == 0 && !fehler_;
    if (geschrieben && !benannt_) geschrieben = benennen(::fileno(datei_));
    geschrieben = std::fclose(datei_) == 0 && geschrieben;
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
