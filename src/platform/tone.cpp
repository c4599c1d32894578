/*
 * Logs a frequency only when it differs from the last one logged.
 */
#include "platform/tone.h"

namespace pc {

void ToneLog::change(long long ms, int hz) {
    if (hz == hz_ || !out_.is_open()) return;
    hz_ = hz;
    out_ << ms << ' ' << hz << '\n';
    out_.flush();
}

}  // namespace pc
