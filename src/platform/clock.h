// The fixed start time of scripted sessions (--clock YYYY-MM-DDTHH:MM).
#pragma once
#include <string_view>

namespace pc {

// Seconds since 1970-01-01 00:00 of the given wall-clock time, read as if
// it were UTC; false when the text is not a valid date and time.
bool parse_clock(std::string_view text, long long& seconds);

}  // namespace pc
