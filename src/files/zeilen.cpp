#include "files/zeilen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace konfig {

namespace {

// Splits bytes into lines as they arrive, until enough lines are there.
class Zeilenteiler {
   public:
    Zeilenteiler(std::size_t max_zeilen, std::size_t max_laenge) : max_zeilen_(max_zeilen), max_laenge_(max_laenge) {}

    // False when no more bytes are needed.
    bool weiter(std::string_view bytes) {
        for (const char c : bytes) {
            if (fertig_) break;
            zeichen(c);
        }
        return !fertig_;
    }

    std::vector<std::string> ergebnis() && {
        if (laenge_ > 0 && zeilen_.size() < max_zeilen_) zeilen_.push_back(std::move(zeile_));
        return std::move(zeilen_);
    }

   private:
    void zeichen(char c) {
        const bool nach_cr = std::exchange(nach_cr_, false);
        if (nach_cr && c == '\n') return;  // the LF of CR LF
        if (c == '\x1a') {
            fertig_ = true;
            return;
        }
        if (c == '\r' || c == '\n') {
            zeilen_.push_back(std::move(zeile_));
            zeile_.clear();
            laenge_ = 0;
            nach_cr_ = c == '\r';
            fertig_ = zeilen_.size() >= max_zeilen_;
            return;
        }
        if (zeile_.size() < max_laenge_) zeile_.push_back(c);
        fertig_ = ++laenge_ > kLangeZeile;
    }

    std::size_t max_zeilen_, max_laenge_;
    std::vector<std::string> zeilen_;
    std::string zeile_;
    std::size_t laenge_ = 0;  // bytes since the last line end, also those not kept
    bool nach_cr_ = false;
    bool fertig_ = false;
};

// A descriptor of pfad when it is a regular file open for reading, else -1.
// O_NONBLOCK: opening a FIFO must not wait for a writer.
int oeffnen(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The file pfad piece by piece to weiter(bytes), until it returns false or
// the file ends.
template <class Weiter>
Lesen stueckweise(const std::string& pfad, Weiter weiter) {
    const int fd = oeffnen(pfad);
    if (fd < 0) return Lesen::nicht_offen;
    Lesen ergebnis = Lesen::gelesen;
    char puffer[65536];
    for (bool mehr = true; mehr;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ergebnis = Lesen::lesefehler;
        mehr = n > 0 && weiter(std::string_view(puffer, static_cast<std::size_t>(n)));
    }
    ::close(fd);
    return ergebnis;
}

}  // namespace

std::vector<std::string> zeilen(std::string_view bytes, std::size_t max_zeilen, std::size_t max_laenge) {
    Zeilenteiler teiler(max_zeilen, max_laenge);
    teiler.weiter(bytes);
    return std::move(teiler).ergebnis();
}

bool lesbar(const std::string& pfad) {
    const int fd = oeffnen(pfad);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

Lesen datei_zeilen(const std::string& pfad, std::size_t max_zeilen, std::size_t max_laenge,
                   std::vector<std::string>& zeilen) {
    zeilen.clear();
    if (max_zeilen == 0) return lesbar(pfad) ? Lesen::gelesen : Lesen::nicht_offen;
    Zeilenteiler teiler(max_zeilen, max_laenge);
    const Lesen ergebnis = stueckweise(pfad, [&teiler](std::string_view stueck) { return teiler.weiter(stueck); });
    zeilen = std::move(teiler).ergebnis();
    return ergebnis;
}

Lesen datei_bytes(const std::string& pfad, std::string& bytes) {
    bytes.clear();
    return stueckweise(pfad, [&bytes](std::string_view stueck) {
        bytes += stueck;
        return true;
    });
}

}  // namespace konfig
