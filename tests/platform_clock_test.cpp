// The system clock in local standard time: the wall clock less the
// summer-time shift, in zones of both hemispheres and across midnight; the
// real-time clock that a test can replace; --clock taken as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "support/inprocess.h"
#include "support/time_zone.h"

namespace {

class ZoneTest : public ::testing::Test {
   protected:
    zvtest::ScopedTimeZone tz_;
    static void zone(const char* tz) { zvtest::ScopedTimeZone::set(tz); }
};

using zvtest::utc_seconds;

struct ZoneCase {
    const char* tz;
    std::time_t moment;     // UTC
    int day, hour, minute;  // the standard time shown
    long offset_s;          // the standard time's offset from UTC
    bool summer;            // summer time in force at the moment
};

const ZoneCase kZoneCases[] = {
    {"Europe/Berlin", utc_seconds(2024, 1, 15, 12, 0), 15, 13, 0, 3600, false},
    {"Europe/Berlin", utc_seconds(2024, 7, 15, 12, 0), 15, 13, 0, 3600, true},    // wall clock 14.00
    {"Europe/Berlin", utc_seconds(2024, 7, 15, 22, 30), 15, 23, 30, 3600, true},  // wall clock 00.30 on the 16th
    {"Australia/Sydney", utc_seconds(2024, 7, 15, 12, 0), 15, 22, 0, 36000, false},
    {"Australia/Sydney", utc_seconds(2024, 1, 15, 12, 0), 15, 22, 0, 36000, true},    // wall clock 23.00
    {"Australia/Sydney", utc_seconds(2024, 1, 15, 13, 30), 15, 23, 30, 36000, true},  // wall clock 00.30 on the 16th
    // A shift of half an hour, as a POSIX rule.
    {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", utc_seconds(2024, 1, 15, 12, 0), 15, 22, 30, 37800, true},
    {"UTC", utc_seconds(2024, 7, 15, 12, 0), 15, 12, 0, 0, false},
};

TEST_F(ZoneTest, StandardTimeIsTheWallClockLessTheSummerShift) {
    for (const ZoneCase& c : kZoneCases) {
        zone(c.tz);
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(static_cast<long long>(c.moment)));
        std::tm wall{};
        localtime_r(&c.moment, &wall);
        ASSERT_EQ(wall.tm_isdst > 0, c.summer) << "time-zone data of " << c.tz << " missing?";
        const std::tm tm = pc::local_standard_time(c.moment);
        EXPECT_EQ(tm.tm_year, 124);
        EXPECT_EQ(tm.tm_mday, c.day);
        EXPECT_EQ(tm.tm_hour, c.hour);
        EXPECT_EQ(tm.tm_min, c.minute);
        EXPECT_EQ(tm.tm_gmtoff, c.offset_s);
        // The fields read as UTC, less the offset, are the moment itself.
        std::tm fields = tm;
        EXPECT_EQ(timegm(&fields) - c.offset_s, c.moment);
    }
}

std::time_t g_moment = 0;
long long fixed_clock_ms() { return static_cast<long long>(g_moment) * 1000 + 250; }

// The console reads the replaceable real-time clock: the wall clock for the
// DOS date and time, standard time for the program's default moment.
TEST_F(ZoneTest, ConsoleReadsTheSystemClockInBothForms) {
    zone("Europe/Berlin");
    g_moment = utc_seconds(2024, 7, 15, 22, 30);
    pc::set_system_clock(fixed_clock_ms);
    const con::DateTime normal = con::standard_date_time();
    EXPECT_EQ(normal.date.day, 15);
    EXPECT_EQ(normal.date.weekday, 1);  // Monday
    EXPECT_EQ(normal.time.hour, 23);
    EXPECT_EQ(normal.time.minute, 30);
    EXPECT_EQ(normal.time.hundredths, 25);
    EXPECT_EQ(con::getdate().day, 16);
    EXPECT_EQ(con::gettime().hour, 0);
}

// --clock is the clock as given, in every zone: no summer time is taken off.
TEST_F(ZoneTest, ClockOptionIsTakenAsItIs) {
    zone("Europe/Berlin");
    auto result = zvtest::run_in_child({"wait 10"}, {"--clock", "2024-07-15T22:00"}, [] {
        const con::DateTime t = con::standard_date_time();
        std::fprintf(stderr, "%d %d:%02d\n", t.date.day, t.time.hour, t.time.minute);
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.stderr_text, "15 22:00\n");
}

}  // namespace
