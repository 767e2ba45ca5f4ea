#pragma once

#include <cstdint>
#include <ctime>

namespace game {

/// The player's wall-clock time at so many seconds after 1970 began in UTC; all zeros beyond the calendar's range.
inline std::tm LocalTime(std::int64_t timestamp) {
    const auto seconds = static_cast<std::time_t>(timestamp);
    std::tm local{};
    return localtime_r(&seconds, &local) ? local : std::tm{};
}

}  // namespace game
