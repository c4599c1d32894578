// The printer channel. The destination comes from `--printer DEST`:
//   a path          a printer device (/dev/usb/lp0) or a file that collects the bytes;
//   |COMMAND        a command that gets the bytes on its standard input (|lp -o raw);
//   lp-raw          the default destination of the local print spooler, through `lp -o raw`;
//   pdf:FILE        a PDF document, a page for each hardcopy of this run;
//   empty           the default destination of the local print spooler, a PDF page
//                   through `lp`, which any printer the spooler knows can print.
// The first four get printer bytes, untranslated: the bytes sent are the
// bytes the printer gets. The PDF destinations get the page instead.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/print_page.h"

namespace printer {

// DEST as given on the command line, with a path made absolute, since the
// program may change its directory later.
std::string from_command_line(const std::string& dest);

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
//
// A command is never waited for blindly: its bytes go through a pipe that
// does not block, and while the command does not take them the window
// keeps being served (repaints, closing it ends the program). send()
// returns early when a key waits, so that the print loop can look at it.
class Job {
   public:
    explicit Job(const std::string& destination);
    Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    bool ok() const { return ok_; }
    // The page to draw for a destination that takes a PDF page; null for one
    // that takes printer bytes. Sends to a page job carry no bytes: they
    // only tell that the program is at work.
    Page* page() { return page_ ? &*page_ : nullptr; }
    bool send(std::string_view bytes);
    bool send(std::uint8_t byte);
    // The user stopped the print: sends no longer wait, and finish() waits
    // for the command only while it takes bytes.
    void stop() { stopped_ = true; }
    // A page job first hands its page on: a new page of the document, or
    // a PDF to the spooler. Closes the destination; false when anything failed, the command's
    // exit status included (not after a stop). Waits, serving the window,
    // until the command has taken its bytes and ended; ESC meanwhile stops
    // the print. A command that takes nothing after a stop is left to end
    // on its own.
    bool finish();

   private:
    void start_command(const std::string& command);
    bool deliver(std::string_view bytes);
    bool finish_page();
    void write_pending();
    void wait_a_moment();
    void end_command();

    int fd_ = -1;
    int pid_ = -1;         // the command, in its own process group
    std::string pending_;  // bytes the command has not taken yet
    bool ok_ = false;
    bool stopped_ = false;
    bool sigpipe_saved_ = false;
    void (*old_sigpipe_)(int) = nullptr;
    std::optional<Page> page_;
    std::string pdf_file_;  // the document of a pdf:FILE destination
};

}  // namespace printer
