// The system clock in local standard time: the wall clock less the
// summer-time shift, in zones of both hemispheres and across midnight; the
// real-time clock that a test can replace; --clock taken as it is, its dates
// read and counted on in 64 bits, before 1901 and after 2038 too.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "support/inprocess.h"
#include "support/session.h"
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

TEST(Clock, ParsesDatesAcrossTheCalendar) {
    struct Case {
        const char* text;
        bool valid;
        long long seconds;
    };
    const Case cases[] = {
        {"1970-01-01T00:00", true, 0},
        {"2024-03-01T21:00", true, 1709326800},
        {"2038-01-19T03:15", true, 2147483700},    // past the end of a 32-bit time_t
        {"1901-12-13T20:45", true, -2147483700},   // before its start
        {"1600-02-29T12:00", true, -11670955200},  // a leap day of a century divisible by 400
        {"0001-01-01T00:00", true, -62135596800},
        {"9999-12-31T23:59", true, 253402300740},
        {"1900-02-29T00:00", false, 0},  // 1900 is no leap year
        {"2023-02-29T00:00", false, 0},
        {"2024-04-31T00:00", false, 0},
        {"2024-13-01T00:00", false, 0},
        {"2024-00-10T00:00", false, 0},
        {"2024-03-01T24:00", false, 0},
        {"2024-03-01T12:60", false, 0},
        {"2024-03-01 12:00", false, 0},
        {"2000-01-01T10:-5", false, 0},  // a sign in a number part
        {"2000-01-01T-0:00", false, 0},
        {"2000-01-01T+1:00", false, 0},
        {"-001-01-01T00:00", false, 0},
    };
    for (const Case& c : cases) {
        long long seconds = 0;
        EXPECT_EQ(pc::parse_clock(c.text, seconds), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(seconds, c.seconds) << c.text;
        }
    }
}

// The date and time the program reads, --clock start plus the session's time.
TEST(Clock, TheProgramReadsTheDateFarFromToday) {
    struct Case {
        const char* clock;
        const char* expected;  // year-month-day weekday hour:minute:second
    };
    const Case cases[] = {
        {"2100-02-28T23:59", "2100-3-1 1 0:0:30\n"},    // 2100 is no leap year; a Monday
        {"1850-12-31T23:59", "1851-1-1 3 0:0:30\n"},    // a Wednesday
        {"2040-06-15T12:00", "2040-6-15 5 12:1:30\n"},  // a Friday
    };
    for (const Case& c : cases) {
        auto result = zvtest::run_in_child({"wait 10"}, {"--clock", c.clock}, [] {
            con::delay(90000);
            const auto d = con::getdate();
            const auto t = con::gettime();
            std::ofstream(pc::options().snapshot_dir + "/report.txt")
                << d.year << "-" << d.month << "-" << d.day << " " << d.weekday << " " << t.hour << ":" << t.minute
                << ":" << t.second << "\n";
        });
        EXPECT_EQ(result.exit_code, 0) << c.clock;
        EXPECT_EQ(result.file("report.txt"), c.expected) << c.clock;
    }
}

}  // namespace
