/*
 * Turns clock text into seconds and supplies the date, time, tones, delays and free disk space.
 * getdate and gettime both go through now(), which adds the backend's millisecond count to the
 * configured start time, or reads the host's local time when that text is empty or invalid. Each
 * call takes a fresh reading, so a date and a time fetched separately may straddle midnight.
 */
#include "platform/clock.h"

#include <sys/statvfs.h>

#include <charconv>
#include <ctime>

#include "platform/backend.h"
#include "platform/console.h"

namespace pc {

bool parse_clock(std::string_view text, long long& seconds) {
    // YYYY-MM-DDTHH:MM
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    auto number = [&](std::size_t at, std::size_t n, int& v) {
        auto r = std::from_chars(text.data() + at, text.data() + at + n, v);
        // from_chars stops at the first non-digit, so the end pointer must match too: "1x" would
        // otherwise pass as 1.
        return r.ec == std::errc{} && r.ptr == text.data() + at + n;
    };
    std::tm tm{};
    int year, month, day, hour, minute;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute))
        return false;
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    seconds = timegm(&tm);
    // timegm normalises out-of-range fields; a valid time comes back unchanged.
    return tm.tm_year == year - 1900 && tm.tm_mon == month - 1 && tm.tm_mday == day && tm.tm_hour == hour &&
           tm.tm_min == minute;
}

}  // namespace pc

namespace con {
namespace {

// The wall-clock time now, broken down, with the milliseconds.
std::tm now(int& millis) {
    std::tm tm{};
    long long base = 0;
    if (!pc::options().clock.empty() && pc::parse_clock(pc::options().clock, base)) {
        long long ms = pc::backend().now_ms();
        // From a 12:00 start, 61500 ms gives 12:01:01 with 500 left in millis.
        std::time_t t = static_cast<std::time_t>(base + ms / 1000);
        millis = static_cast<int>(ms % 1000);
        // UTC here undoes timegm, so the host's time zone never shifts the configured time.
        gmtime_r(&t, &tm);
    } else {
        std::timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        millis = static_cast<int>(ts.tv_nsec / 1000000);
        localtime_r(&ts.tv_sec, &tm);
    }
    return tm;
}

}  // namespace

void sound(int hz) {
    pc::note_pause();
    pc::backend().tone(hz > 0 ? hz : 0);
}

void nosound() {
    pc::note_pause();
    pc::backend().tone(0);
}

void delay(int ms) {
    pc::note_pause();
    pc::backend().delay(ms > 0 ? ms : 0);
}

Date getdate() {
    int millis = 0;
    std::tm tm = now(millis);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

Time gettime() {
    int millis = 0;
    std::tm tm = now(millis);
    return {tm.tm_hour, tm.tm_min, tm.tm_sec, millis / 10};
}

long long diskfree() {
    struct statvfs fs {};
    // -1 marks a failed query, distinct from 0 for a full disk.
    if (statvfs(".", &fs) != 0) return -1;
    return static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
}

}  // namespace con
