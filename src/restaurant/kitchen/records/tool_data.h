#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/fwd.h"

namespace game {

struct IngredientData;
struct SideDishData;

/// The designer's record of one kitchen tool that can be bought, and of what comes with it.
struct ToolData {
    std::string toolID;  ///< Its grill or pan carries the same id.
    std::string toolName;
    engine::SpritePtr toolSprite;
    bool unlockedByDefault = false;
    int unlockCost = 500;
    int requiredDay = 1;
    std::string shopDescription;
    std::vector<const IngredientData*> requiredIngredients;  ///< Must be unlocked before it can be bought.
    std::vector<const IngredientData*> unlocksIngredients;
    std::vector<const SideDishData*> unlocksSideDishes;
    engine::Color toolColor{1, 1, 1, 1};

    bool AreRequirementsMet() const { return GetMissingRequirements().empty(); }
    std::vector<const IngredientData*> GetMissingRequirements() const;
    void UnlockRelatedIngredients() const;
    void UnlockRelatedSideDishes() const;
};

}  // namespace game
