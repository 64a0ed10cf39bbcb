#pragma once

#include <chrono>

#include "LocalClock.h"

// The system clock read as the user's local civil time (the time zone and its
// summer time as the system has them), the one system call behind the game's
// clock. The game itself only subtracts readings.
LocalTime localTimeAt(std::chrono::system_clock::time_point moment);
LocalTime readLocalClock();
