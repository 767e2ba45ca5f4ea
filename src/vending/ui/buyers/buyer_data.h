#pragma once

#include <vector>

#include "engine/graphics/sprite.h"

namespace game::vending {

/// Shown to the player by name.
enum class BuyerType {
    Default,
    Salarymen,
    Interns,
    Yakuza,
    Gansters,
    Bodyguards,
    Parents,
    Children,
    Elderly,
    Otakus,
    Teens,
    Gamers,
    Tourists,
    Monks,
    Artists,
    Students,
    Professors,
    Traders,
    Seamen,
    Locals,
    Chefs,
    Gourmands,
};

struct BuyerDataModel {
    BuyerType type = BuyerType::Default;
    engine::SpritePtr sprite;
};

struct BuyerDataLibrary {
    std::vector<BuyerDataModel> buyerDataModels;

    /// The first entry stands in for a type without a picture.
    engine::SpritePtr GetBuyerSpriteByType(BuyerType type) const;
};

}  // namespace game::vending
