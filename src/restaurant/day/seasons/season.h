#pragma once

#include <array>

namespace game {

enum class Season { Spring, Summer, Autumn, Winter };

inline constexpr std::array ALL_SEASONS{Season::Spring, Season::Summer, Season::Autumn, Season::Winter};

/// One value for each season, from spring to winter.
template <class T>
struct PerSeason {
    std::array<T, ALL_SEASONS.size()> values{};

    const T& operator[](Season season) const { return values.at(static_cast<std::size_t>(season)); }
};

/// Days count from 1, and the year repeats for ever.
constexpr Season SeasonOfDay(int day, int daysPerSeason) {
    return static_cast<Season>((day - 1) / daysPerSeason % static_cast<int>(ALL_SEASONS.size()));
}

}  // namespace game
