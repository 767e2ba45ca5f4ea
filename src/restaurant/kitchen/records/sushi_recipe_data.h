#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/records/plate_tier.h"
#include "restaurant/kitchen/records/recipe_pattern.h"

namespace game {

enum class RollType { Standard, InsideOut, Nigiri, Onigiri };

/// The designer's record of one sushi: how it is laid on the mat, and what it is worth.
struct SushiRecipeData {
    int recipeID = 0;  ///< Saves key on this; 0 is no id.
    std::string recipeName;
    std::string authenticName;
    RollType rollType = RollType::Standard;
    engine::SpritePtr recipeSprite;
    engine::SpritePtr uncutRollSprite;
    std::string recipeDescription;
    IngredientGrid slots{};
    FlexibleRows flexibleRows{};
    bool requiresExactOrder = false;  ///< In autumn, flexible rows must still be laid as written.
    PlateTier plateTier = PlateTier::Green;
    int basePrice = 100;
    int popularity = 50;  ///< The recipe book lists higher values first.

    /// In reading order; an ingredient that fills two cells is listed twice.
    std::vector<const IngredientData*> GetIngredients() const { return FilledCells(slots); }
    int IngredientCount() const { return static_cast<int>(GetIngredients().size()); }
    const IngredientData* GetSlot(int index) const { return index >= 0 && index < GRID_CELLS ? slots[index] : nullptr; }
    const IngredientGrid& GetAllSlots() const { return slots; }
    bool IsRowFlexible(int row) const { return row >= 0 && row < GRID_SIDE && flexibleRows[row]; }
    PatternData Pattern() const { return ExtractPattern(slots, flexibleRows); }

    /// The mat holds this recipe, anywhere, and nothing else.
    bool DoesMatch(const IngredientGrid& plateSlots) const;
    /// Every place where the recipe lies on the mat, in reading order. They may overlap.
    std::vector<Placement> FindAllMatches(const IngredientGrid& plateSlots) const;

    bool IsRollType() const { return rollType == RollType::Standard || rollType == RollType::InsideOut; }
    bool IsHandFormedType() const { return rollType == RollType::Nigiri || rollType == RollType::Onigiri; }

    /// All its ingredients are unlocked. Whether the player has learned the recipe is the progression's to say.
    bool IsUnlocked() const { return GetLockedIngredients().empty(); }
    std::vector<const IngredientData*> GetLockedIngredients() const;

    bool IsAvailableInSeason(Season season) const;
    bool IsAvailableInCurrentSeason() const { return GetUnavailableIngredients().empty(); }
    std::vector<const IngredientData*> GetUnavailableIngredients() const;
    std::vector<Season> GetAvailableSeasons() const;

    /// Food may go on a plate of its own tier or a cheaper one.
    bool CanBePlacedOnTier(PlateTier tier) const { return plateTier >= tier; }
    bool IsExactTierMatch(PlateTier tier) const { return plateTier == tier; }
};

}  // namespace game
