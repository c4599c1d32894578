// The system clock: the fixed start time of scripted sessions (--clock
// YYYY-MM-DDTHH:MM), the real-time clock, and local standard time.
#pragma once
#include <ctime>
#include <string_view>

namespace pc {

// Seconds since 1970-01-01 00:00 of the given wall-clock time, read as if
// it were UTC; false when the text is not a valid date and time.
bool parse_clock(std::string_view text, long long& seconds);

// The real-time clock: milliseconds since 1970-01-01 00:00 UTC. A test may
// put another clock in its place; nullptr brings the real one back.
using SystemClock = long long (*)();
void set_system_clock(SystemClock clock);
long long system_clock_ms();

// The zone's standard time at the moment t (seconds since 1970, UTC), after
// the C library's zone rules (TZ): the wall clock less the summer-time shift
// while summer time is in force, the wall clock itself otherwise.
std::tm local_standard_time(std::time_t t);

}  // namespace pc
