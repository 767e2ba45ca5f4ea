#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "restaurant/day/seasons/season.h"

namespace game {

enum class IngredientType { Base, Spread, Fish, Vegetable, Sauce, Garnish };

/// The designer's record of one ingredient, bought or cooked.
struct IngredientData {
    int ingredientID = 0;  ///< Stock, saves and recipe matching key on this.
    std::string ingredientName;
    engine::SpritePtr ingredientSprite;
    engine::SpritePtr cursorSprite;
    engine::SpritePtr stationSprite;  ///< Its tub. Only ingredients that have one get a station in the kitchen.
    IngredientType ingredientType = IngredientType::Base;
    bool requiresSpread = false;
    float spreadTime = 1;

    bool canBePurchased = true;  ///< False for what is made at a station.
    bool canGoNegative = true;   ///< May be used at zero stock, against a penalty.
    int startingStock = 10;      ///< Also one restock batch. Below 0 stands for the stock manager's default.
    int startingMaxStock = 99;   ///< 0 or less for no ceiling.
    int restockPrice = 5;        ///< Yen for a full batch.

    bool canBeGrilled = false;
    const IngredientData* grilledVersion = nullptr;
    float grillTime = 3;
    std::vector<engine::SpritePtr> grillStageSprites;
    bool canBeFried = false;
    const IngredientData* friedVersion = nullptr;
    float fryTime = 5;
    std::vector<engine::SpritePtr> fryStageSprites;

    engine::Vec2 placedScale{1, 1};
    float zOffset = -0.1f;
    engine::SpritePtr orderTicketSprite;
    float orderTicketScale = 0;
    engine::Vec2 colliderSize{1, 1};
    engine::Vec2 insideOutScale{0.7f, 0.7f};
    engine::Vec2 insideOutColliderSize{0.7f, 0.7f};
    engine::Clip hoverSound = nullptr;
    engine::Clip placeSound = nullptr;
    engine::Clip selectSound = nullptr;

    bool unlockedByDefault = true;
    int unlockCost = 0;
    int requiredDay = 1;
    std::string shopDescription;

    bool isSeasonalIngredient = false;  ///< The four flags below count only when this is set.
    bool availableInSpring = true;
    bool availableInSummer = true;
    bool availableInAutumn = true;
    bool availableInWinter = true;

    /// The picture for tickets, order bubbles and the recipe book.
    const engine::SpritePtr& TicketSprite() const { return orderTicketSprite ? orderTicketSprite : ingredientSprite; }

    bool IsProcessedIngredient() const { return !canBePurchased; }
    bool IsGrilledIngredient() const;
    bool IsFriedIngredient() const;
    bool IsRawFryable() const { return canBeFried && friedVersion; }
    bool IsMainIngredient() const;

    bool IsAvailableInSeason(Season season) const;
    bool IsAvailableInCurrentSeason() const;
    int GetCurrentStock() const;
    bool HasStock() const;
};

}  // namespace game
