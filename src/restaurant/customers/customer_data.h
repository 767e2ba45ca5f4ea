#pragma once

#include <string>
#include <vector>

#include "common/core/prelude.h"

namespace game {

struct SushiRecipeData;

/// The designer's record of one kind of customer: its looks, patience, tips and tastes.
struct CustomerData {
    std::string id;
    std::string customerName = "Customer";
    SpritePtr customerSprite;
    SpritePtr happySprite;   ///< While eating and leaving content.
    SpritePtr upsetSprite;   ///< When patience runs low.
    float prepareTime = 75;  ///< Seconds of patience.

    float tipChance = 0.7f;
    int minTipBase = 0;
    int maxTipBase = 100;
    float earlyMultiplier = 1.9f;  ///< On the tip, with all patience left.
    float lateMultiplier = 1.1f;   ///< With none left.

    std::vector<const SushiRecipeData*> preferredRecipes;
    /// These count only on a day that has no configuration.
    float drinkOrderChance = 0.3f;
    int maxDrinkCount = 1;
    float wasabiChance = 0.4f;
    float soySauceChance = 0.3f;

    Color customerColor;
    Vec2 spriteScale{1, 1};
    float yPositionOffset = 0;

    /// The game's own types, from `data/customers.json`.
    static const std::vector<const CustomerData*>& Shipped();
    /// A shipped type, or null.
    static const CustomerData* Find(std::string_view id);

    int CalculateTip(float remainingTimePercent) const;
    bool ShouldOrderDrink() const { return Random::Chance(drinkOrderChance); }
    bool ShouldOrderWasabi() const { return Random::Chance(wasabiChance); }
    bool ShouldOrderSoySauce() const { return Random::Chance(soySauceChance); }
};

}  // namespace game
