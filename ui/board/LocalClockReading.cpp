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
    const bool converted = localtime_s(&local, &seconds) == 0;
#else
    const bool converted = localtime_r(&seconds, &local) != nullptr;
#endif
    // Windows converts no moment before 1970. Such a moment is read in
    // universal time: still the right time, only in another zone, where the
    // fields left unset would read as a day of 1899.
    if (!converted)
        return LocalTime(seconds) * 1000 + millisecond;
    return toLocalTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, millisecond});
}

LocalTime readLocalClock()
{
    return localTimeAt(std::chrono::system_clock::now());
}
