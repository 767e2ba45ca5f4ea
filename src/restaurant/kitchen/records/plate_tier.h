#pragma once

#include <array>
#include <cstddef>

#include "engine/base/color.h"

namespace game {

/// The price class of a plate, and of the food that belongs on it.
enum class PlateTier { Green, Red, Purple, Gold };

inline constexpr std::array ALL_PLATE_TIERS{PlateTier::Green, PlateTier::Red, PlateTier::Purple, PlateTier::Gold};

/// One value for each tier: `PerTier<int> prices{{100, 200, 300, 400}}`.
template <class T>
struct PerTier {
    std::array<T, ALL_PLATE_TIERS.size()> values{};

    T& operator[](PlateTier tier) { return values.at(static_cast<std::size_t>(tier)); }
    const T& operator[](PlateTier tier) const { return values.at(static_cast<std::size_t>(tier)); }
};

inline constexpr PerTier<engine::Color> TIER_TINTS{
    {{{0.3f, 0.8f, 0.3f, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.6f, 0.2f, 0.8f, 1}, {1, 0.85f, 0.2f, 1}}}};

}  // namespace game
