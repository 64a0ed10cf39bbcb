#include "LocalClock.h"

#include <chrono>

LocalTime toLocalTime(const CivilTime &civil)
{
    using namespace std::chrono;
    const year_month_day date{year{civil.year}, month{unsigned(civil.month)}, day{unsigned(civil.day)}};
    const LocalTime days = sys_days{date}.time_since_epoch().count();
    const LocalTime timeOfDay = ((LocalTime(civil.hour) * 60 + civil.minute) * 60 + civil.second) * 1000
                                + civil.millisecond;
    return days * 86'400'000 + timeOfDay;
}
