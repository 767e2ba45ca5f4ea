#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

enum class ItemType { Default, Snack, Drink, Toy };
enum class RarityType { Default, Common, Rate, Epic };  ///< `Rate` is the rare grade.
enum class QualityType { Default, Bad, Good, Perfect };

/// Halves go to the even cent.
float RoundToCents(float dollars);

/// One kind of goods.
struct ItemDataSO {
    std::string name;  ///< Of the record, such as "Item_Cola".
    int id = 0;
    SpritePtr icon;  ///< Pivoted at the middle of its bottom edge.
    ItemType itemType = ItemType::Default;
    std::string itemName;  ///< In English.
    float visualParentScaleMultiplier = 1;
    float basePrice = 0;
    float minBuyPriceFactor = 0.75f;
    float maxBuyPriceFactor = 1.25f;
    bool hasDefaultRarity = false;
    RarityType rarity = RarityType::Default;
    bool hasDefaultQuality = false;
    QualityType quality = QualityType::Default;
    bool requiresCooling = false;
    bool requiresHeating = false;
};

/// Every kind of goods, in the order in which the market lists them.
struct ItemDataLibrary {
    std::vector<ItemDataSO> items;

    static ItemDataLibrary Load();
    /// Null for an unknown id.
    const ItemDataSO* FindItem(int id) const;
    /// An unknown id gives the first item, with a warning. Null only when there are no items.
    const ItemDataSO* GetItemById(int id) const;
    /// The smallest id from 1 up that is not taken.
    int GenerateUniqueID() const;
};

/// What quality, rarity, price and storage do to the chance of a sale.
struct ItemSellChanceModifierSO {
    float badQualityBonus = -0.1f;
    float goodQualityBonus = 0.1f;
    float perfectQualityBonus = 0.2f;
    float commonRarityBonus = 0;
    float rareRarityBonus = 0.1f;
    float epicRarityBonus = 0.2f;
    float lowPriceThreshold = 0.5f;  ///< As a share of the base price.
    float lowPriceBonus = 0.95f;     ///< The whole chance below that threshold.
    float undercutBonus = 0.2f;
    float wrongStoragePenaltyMultiplier = 0.2f;

    float GetQualityBonus(QualityType quality) const;
    float GetRarityBonus(RarityType rarity) const;
};

/// How much a district likes one kind of goods.
struct ItemPreference {
    const ItemDataSO* itemType = nullptr;
    int preferenceWeight = 0;
};

}  // namespace game::vending
