#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

struct IngredientData;
struct ToolData;

/// The designer's record of one cooked dish that is served on a plate of its own.
struct SideDishData {
    enum class PreparationType { Fried, Grilled, Steamed, Raw, Boiled };

    int sideDishID = 0;
    std::string sideDishName;
    engine::SpritePtr sideDishSprite;
    engine::SpritePtr orderIcon;  ///< Preferred over `sideDishSprite` in order bubbles.
    int basePrice = 50;
    int bonusPrice = 10;
    PlateTier plateTier = PlateTier::Green;
    const IngredientData* sourceIngredient = nullptr;  ///< The cooked ingredient, not the raw one.
    PreparationType preparationType = PreparationType::Fried;

    bool unlockedByDefault = false;
    int requiredDay = 1;
    int unlockCost = 0;
    const ToolData* requiredTool = nullptr;
    bool hasSeasonRestriction = false;
    std::vector<Season> availableSeasons;  ///< Empty for all year.

    bool IsUnlocked() const;
    bool IsAvailableInSeason(Season season) const;
    bool IsAvailableInCurrentSeason() const;
    /// Unlocked, in season, and its tool is owned.
    bool IsAvailable() const;

    /// Food may go on a plate of its own tier or a cheaper one.
    bool CanBePlacedOnTier(PlateTier tier) const { return plateTier >= tier; }
    bool IsExactTierMatch(PlateTier tier) const { return plateTier == tier; }
};

}  // namespace game
