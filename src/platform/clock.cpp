/*
 * Supplies the console's date and time, passes tones and delays to the backend, and measures free
 * disk space. Every date or time request goes through now(), which either adds the backend's
 * milliseconds to the parsed --clock start or reads a replaceable clock function held in a global
 * pointer. The --clock path uses only the integer calendar arithmetic here, so no time zone
 * touches it; the real clock is broken down by the C library under its zone rules.
 */
#include "platform/clock.h"

#include <sys/statvfs.h>

#include <charconv>
#include <ctime>

#include "platform/backend.h"
#include "platform/console.h"

namespace pc {
namespace {

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and
// back, in 64 bits: a 32-bit time_t (as in WebAssembly) ends in 2038.
long long days_from_civil(long long y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and
    // 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::tm civil_from_seconds(long long seconds) {
    long long days = seconds / 86400, rest = seconds % 86400;
    // Division truncates towards zero, so a time before 1970 leaves a negative rest. For -1
    // second, day 0 and rest -1 become day -1 and rest 86399: 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::tm tm{};
    tm.tm_hour = static_cast<int>(rest / 3600);
    tm.tm_min = static_cast<int>(rest / 60 % 60);
    tm.tm_sec = static_cast<int>(rest % 60);
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March: 0 to 9 are March to December, 10 and 11 are January and February, which
    // need the extra year added below.
    const long long mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    tm.tm_mday = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    tm.tm_mon = month - 1;
    tm.tm_year = static_cast<int>(yoe + era * 400 + (month <= 2) - 1900);
    return tm;
}

}  // namespace

bool parse_clock(std::string_view text, long long& seconds) {
    // YYYY-MM-DDTHH:MM
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    // Digits only: from_chars would take a leading '-'.
    auto number = [&](std::size_t at, std::size_t n, int& v) {
        if (text[at] < '0' || text[at] > '9') return false;
        auto r = std::from_chars(text.data() + at, text.data() + at + n, v);
        // Parsing stops at the first non-digit without an error, so "1x" is refused only because
        // the end pointer falls short.
        return r.ec == std::errc{} && r.ptr == text.data() + at + n;
    };
    int year, month, day, hour, minute;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute))
        return false;
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59) return false;
    seconds = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60;
    // A day beyond the month's end comes back as another date.
    const std::tm tm = civil_from_seconds(seconds);
    // 2023-02-30 comes back as 2 March, so the month differs and the text is refused. By then
    // seconds has been overwritten; use it only after a true result.
    return tm.tm_year == year - 1900 && tm.tm_mon == month - 1 && tm.tm_mday == day;
}

namespace {

long long real_clock_ms() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

SystemClock g_system_clock = real_clock_ms;

}  // namespace

// Replacing nullptr here keeps the pointer callable, so system_clock_ms needs no check.
void set_system_clock(SystemClock clock) { g_system_clock = clock ? clock : real_clock_ms; }

long long system_clock_ms() { return g_system_clock(); }

std::tm local_standard_time(std::time_t t) {
    std::tm wall{};
    localtime_r(&t, &wall);
    if (wall.tm_isdst <= 0) return wall;
    // The same wall-clock fields read as standard time name a moment later
    // by the summer-time shift.
    std::tm als_normalzeit = wall;
    // mktime may rewrite its argument, so it gets a copy and wall keeps its own offset. With wall
    // time 14:00 at UTC+2 in summer, t is 12:00 UTC; 14:00 read as standard time is 13:00 UTC, so
    // the shift is 3600 and the result 13:00 at offset 3600.
    als_normalzeit.tm_isdst = 0;
    const std::time_t verschiebung = std::mktime(&als_normalzeit) - t;  // seconds
    const std::time_t normalzeit = t + wall.tm_gmtoff - verschiebung;   // seconds, UTC fields = standard time
    std::tm tm{};
    gmtime_r(&normalzeit, &tm);
    tm.tm_gmtoff = wall.tm_gmtoff - verschiebung;
    return tm;
}

}  // namespace pc

namespace con {
namespace {

// The time now, broken down, with the milliseconds: the --clock time as it
// is, or the real-time clock as the wall clock or in standard time.
std::tm now(int& millis, bool normalzeit) {
    std::tm tm{};
    long long base = 0;
    // A --clock text that does not parse falls through to the real-time clock.
    if (!pc::options().clock.empty() && pc::parse_clock(pc::options().clock, base)) {
        long long ms = pc::backend().now_ms();
        millis = static_cast<int>(ms % 1000);
        tm = pc::civil_from_seconds(base + ms / 1000);
    } else {
        // One reading supplies both seconds and milliseconds, so they cannot disagree across a
        // second boundary.
        const long long ms = pc::system_clock_ms();
        const std::time_t t = static_cast<std::time_t>(ms / 1000);
        millis = static_cast<int>(ms % 1000);
        if (normalzeit)
            tm = pc::local_standard_time(t);
        else
            localtime_r(&t, &tm);
    }
    return tm;
}

Date date_of(const std::tm& tm) { return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday}; }

Time time_of(const std::tm& tm, int millis) { return {tm.tm_hour, tm.tm_min, tm.tm_sec, millis / 10}; }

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
    return date_of(now(millis, false));
}

Time gettime() {
    int millis = 0;
    const std::tm tm = now(millis, false);
    return time_of(tm, millis);
}

// Separate getdate and gettime calls can fall on either side of midnight; here both parts come
// from the same tm.
DateTime standard_date_time() {
    int millis = 0;
    const std::tm tm = now(millis, true);
    return {date_of(tm), time_of(tm, millis)};
}

long long diskfree() {
    struct statvfs fs {};
    if (statvfs(".", &fs) != 0) return -1;
    // f_bavail counts blocks of f_frsize bytes; widening both before multiplying keeps large disks
    // from overflowing a 32-bit type. A failed query has already returned -1.
    return static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
}

}  // namespace con
