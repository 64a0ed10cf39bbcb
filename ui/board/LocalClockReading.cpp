#include "LocalClockReading.h"

#include <ctime>

LocalTime localTimeAt(std::chrono::system_clock::time_point moment)
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(moment.time_since_epoch()).count();
    // Floor division, so a moment before 1970 still splits into seconds and milliseconds.
    auto seconds = std::time_t(sinceEpoch / 1000);
    int millisecond = int(sinceEpoch % 1000);
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return toLocalTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, millisecond});
}

LocalTime readLocalClock()
{
    return localTimeAt(std::chrono::system_clock::now());
}
