// The printer channel: a byte-transparent path to the printer. The
// destination comes from `--printer DEST`:
//   a path          a printer device (/dev/usb/lp0) or a file that collects the bytes;
//   |COMMAND        a command that gets the bytes on its standard input (|lp -o raw);
//   empty           the default destination of the local print spooler, through `lp -o raw`.
// Nothing is translated: the bytes sent are the bytes the printer gets.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace printer {

// The destination of this run (the --printer option).
const std::string& destination();

// True when a hardcopy can go out now: the device or file can be opened for
// writing (a missing file can be created), the command's program exists, or
// the spooler names a default destination. Busy, offline or missing: false.
bool ready(const std::string& destination);
bool ready();

// One hardcopy. The destination is opened on construction and closed on
// finish() or destruction. After the first failed write, later sends are
// dropped and ok() stays false.
class Job {
public:
    explicit Job(const std::string& destination);
    Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    bool ok() const { return ok_; }
    bool send(std::string_view bytes);
    bool send(std::uint8_t byte);
    // Closes the destination; false when anything failed, the command's
    // exit status included.
    bool finish();

private:
    int fd_ = -1;
    std::FILE* pipe_ = nullptr;
    bool ok_ = false;
    bool sigpipe_saved_ = false;
    void (*old_sigpipe_)(int) = nullptr;
};

}  // namespace printer
