#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace printer {

namespace {

constexpr const char* kRawSpooler = "lp -o raw >/dev/null 2>&1";
constexpr const char* kPdfSpooler = "lp -t ZENITHOVAR >/dev/null 2>&1";
constexpr std::string_view kRawSpoolerName = "lp-raw";
constexpr std::string_view kPdfPrefix = "pdf:";

bool is_command(const std::string& dest) { return !dest.empty() && dest[0] == '|'; }
bool is_spooler(const std::string& dest) { return dest.empty() || dest == kRawSpoolerName; }
bool is_pdf_file(const std::string& dest) { return dest.starts_with(kPdfPrefix); }

// The program a shell command line starts: its first word.
std::string first_word(std::string_view command) {
    const auto begin = command.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const auto end = command.find_first_of(" \t", begin);
    return std::string(command.substr(begin, end == std::string_view::npos ? end : end - begin));
}

// True when the shell finds the program: a path to an executable, or a name
// on PATH.
bool program_exists(const std::string& program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (true) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        std::string candidate(dir.empty() ? std::string_view(".") : dir);
        candidate.append("/").append(program);
        if (access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        dirs.remove_prefix(colon + 1);
    }
}

// The spooler has a default destination when `lpstat -d` names one.
bool spooler_has_default() {
    if (!program_exists("lp") || !program_exists("lpstat")) return false;
    std::FILE* answer = popen("lpstat -d 2>/dev/null", "r");
    if (!answer) return false;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, answer)) text += buffer;
    const int status = pclose(answer);
    return status == 0 && text.find("destination:") != std::string::npos;
}

bool path_writable(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // A file that does not exist yet can be created in its directory.
        const auto slash = path.rfind('/');
        const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        return errno == ENOENT && access(dir.c_str(), W_OK | X_OK) == 0;
    }
    // Opening without waiting: a busy or offline device refuses.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Commands left running after a stopped print; reaped when they end.
std::vector<int> g_abandoned;

// The pages of each PDF file of this run, in the order printed.
std::map<std::string, std::vector<Page>>& documents() {
    static std::map<std::string, std::vector<Page>> pages;
    return pages;
}

// Replaces the file by the document in one step: the file is always a
// whole PDF.
bool write_document(const std::string& path, const std::string& pdf) {
    if (pdf.empty()) return false;
    const std::string next = path + ".neu";
    const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::string_view rest = pdf;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    const bool written = ::close(fd) == 0 && rest.empty();
    if (!written || std::rename(next.c_str(), path.c_str()) != 0) {
        ::unlink(next.c_str());
        return false;
    }
    return true;
}

void reap_abandoned() {
    std::erase_if(g_abandoned, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string from_command_line(const std::string& dest) {
    if (dest.empty() || is_command(dest) || dest == kRawSpoolerName) return dest;
    if (is_pdf_file(dest)) return std::string(kPdfPrefix) + from_command_line(dest.substr(kPdfPrefix.size()));
    return std::filesystem::absolute(dest).string();
}

const std::string& destination() { return pc::options().printer; }

bool ready(const std::string& dest) {
    if (is_command(dest)) return program_exists(first_word(std::string_view(dest).substr(1)));
    if (is_spooler(dest)) return spooler_has_default();
    if (is_pdf_file(dest)) return path_writable(dest.substr(kPdfPrefix.size()));
    return path_writable(dest);
}

bool ready() { return ready(destination()); }

Job::Job() : Job(destination()) {}

Job::Job(const std::string& dest) {
    if (dest.empty() || is_pdf_file(dest)) {
        // The page goes out on finish().
        page_.emplace();
        if (!dest.empty()) pdf_file_ = dest.substr(kPdfPrefix.size());
        ok_ = true;
    } else if (is_command(dest) || is_spooler(dest)) {
        start_command(is_spooler(dest) ? kRawSpooler : dest.c_str() + 1);
    } else {
        fd_ = ::open(dest.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        ok_ = fd_ >= 0;
    }
}

Job::~Job() { finish(); }

// sh -c command with the read end of a pipe as its standard input; the
// write end does not block.
void Job::start_command(const std::string& command) {
    // A closed reader must show as a failed write, not end the program.
    old_sigpipe_ = std::signal(SIGPIPE, SIG_IGN);
    sigpipe_saved_ = true;
    reap_abandoned();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(ends[0], STDIN_FILENO);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[0]);
    if (pid < 0) {
        ::close(ends[1]);
        return;
    }
    ::setpgid(pid, pid);
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    fd_ = ends[1];
    pid_ = pid;
    ok_ = true;
}

// Writes what the pipe takes now.
void Job::write_pending() {
    while (!pending_.empty()) {
        const ssize_t n = ::write(fd_, pending_.data(), pending_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            ok_ = false;
            pending_.clear();
            return;
        }
        pending_.erase(0, static_cast<std::size_t>(n));
    }
}

// A few milliseconds for the command to take bytes or to end, while the
// window is served.
void Job::wait_a_moment() {
    constexpr int kWaitMs = 5;
    pollfd room{fd_, POLLOUT, 0};
    ::poll(&room, fd_ >= 0 && !pending_.empty() ? 1 : 0, kWaitMs);
    con::delay(kWaitMs);
}

bool Job::send(std::string_view bytes) {
    // Printing is work, like drawing, even when the destination has failed:
    // a print loop that looks for keys in between is not waiting for the user.
    pc::mark_drawn();
    if (page_) return ok_;
    return deliver(bytes);
}

bool Job::deliver(std::string_view bytes) {
    if (!ok_) return false;
    if (pid_ >= 0) {
        // Up to this much waits in memory before the print loop waits.
        constexpr std::size_t kAhead = 1 << 16;
        pending_.append(bytes);
        write_pending();
        while (ok_ && !stopped_ && pending_.size() > kAhead && kbd::empty()) {
            wait_a_moment();
            write_pending();
        }
        return ok_;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ok_ = false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Job::send(std::uint8_t byte) {
    const char c = static_cast<char>(byte);
    return send(std::string_view(&c, 1));
}

// Waits for the command to take the rest and to end, serving the window.
// A stopped print waits only while the command makes progress: one that
// takes nothing for a while is left to run on its own, its pipe closed.
void Job::end_command() {
    constexpr long long kPatienceMs = 500;
    long long last_progress = pc::backend().now_ms();
    int status = 0;
    pid_t done = 0;
    for (;;) {
        const std::size_t before = pending_.size();
        write_pending();
        if (pending_.empty() && fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (pending_.empty() && (done = ::waitpid(pid_, &status, WNOHANG)) != 0) break;
        const long long now = pc::backend().now_ms();
        if (pending_.size() != before) last_progress = now;
        if (stopped_ && now - last_progress >= kPatienceMs) break;
        wait_a_moment();
        if (!kbd::empty() && con::readkey() == key::ESC) stopped_ = true;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
    if (done == 0) {
        g_abandoned.push_back(pid_);
    } else if (!stopped_ && !(done == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        ok_ = false;
    }
    pid_ = -1;
}

// The page as a new page of the file's document, or as a PDF to the spooler.
bool Job::finish_page() {
    const Page page = std::move(*page_);
    page_.reset();
    if (!pdf_file_.empty()) {
        std::vector<Page>& pages = documents()[pdf_file_];
        pages.push_back(page);
        return write_document(pdf_file_, pdf_document(pages));
    }
    const std::string pdf = pdf_document({page});
    ok_ = false;
    if (!pdf.empty()) start_command(kPdfSpooler);
    return deliver(pdf);
}

bool Job::finish() {
    if (page_ && ok_) ok_ = finish_page();
    page_.reset();
    if (pid_ >= 0) {
        end_command();
    } else if (fd_ >= 0) {
        if (::close(fd_) != 0) ok_ = false;
        fd_ = -1;
    }
    if (sigpipe_saved_) {
        std::signal(SIGPIPE, old_sigpipe_);
        sigpipe_saved_ = false;
    }
    return ok_;
}

}  // namespace printer
