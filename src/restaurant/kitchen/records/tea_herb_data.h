#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/fwd.h"

namespace game {

enum class TeaType { Matcha, Hibiscus, Chamomile, Exotic };

/// The designer's record of one tea herb, which is also the drink that customers order.
struct TeaHerbData {
    std::string herbName = "Tea Herb";
    std::string herbID = "herb_01";
    TeaType teaType = TeaType::Matcha;
    engine::SpritePtr herbSprite;
    engine::SpritePtr teaSprite;  ///< The tea in the cup, tinted with `teaColor`.
    engine::Color herbColor{0, 1, 0, 1};
    engine::Color teaColor{0, 1, 0, 1};
    int basePrice = 50;

    int startingStock = 10;
    int maxStock = 99;
    int restockPrice = 10;  ///< Yen for `restockAmount` units.
    int restockAmount = 10;
    bool canGoNegative = true;  ///< May be used at zero stock, against a penalty.

    bool unlockedByDefault = true;
    int unlockCost = 0;
    int requiredDay = 1;
    std::string shopDescription;

    engine::Clip pickupSound = nullptr;
    engine::Clip dropSound = nullptr;
};

}  // namespace game
