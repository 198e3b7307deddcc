/*
 * Reads three separate system sources: the steady clock for measuring waits, the local time of day
 * for the seconds since midnight and the system clock for the epoch, so now() has no fixed
 * relation to the other two.
 */
#include "platform/Clock.h"

#include <QTime>
#include <thread>

namespace pelbry {

std::chrono::microseconds SystemClock::now() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

double SystemClock::secondsSinceMidnight() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::int64_t SystemClock::secondsSinceEpoch() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SystemClock::sleep(std::chrono::microseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace pelbry
