// For the tests of the system clock: TZ set for the lifetime of an object,
// the old value (or none) and the real-time clock put back afterwards.
#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace zvtest {

class ScopedTimeZone {
   public:
    ScopedTimeZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    ~ScopedTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        pc::set_system_clock(nullptr);
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static void set(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

   private:
    std::optional<std::string> saved_;
};

// Seconds since 1970 of a UTC date and time.
inline std::time_t utc_seconds(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return timegm(&tm);
}

}  // namespace zvtest
