/*
 * Reads the catalogue of goods from its data file and answers lookups by id, along with the
 * rounding of prices and the bonuses for quality and rarity. FindItem is the strict lookup;
 * GetItemById builds on it and falls back to the first item.
 */
#include "vending/trade/item_data.h"

#include "engine/storage/record_reader.h"
#include "vending/core/find_by.h"

namespace game::vending {

namespace {

void ReadItem(RecordReader& in, ItemDataSO& item) {
    in.Required("id", item.id);
    in.Required("name", item.name);
    in.Required("itemName", item.itemName);
    item.icon = Art(in.Get<std::string>("icon"));
    in.Required("itemType", item.itemType);
    in.Optional("visualParentScaleMultiplier", item.visualParentScaleMultiplier);
    in.Required("basePrice", item.basePrice);
    in.Optional("minBuyPriceFactor", item.minBuyPriceFactor);
    in.Optional("maxBuyPriceFactor", item.maxBuyPriceFactor);
    // Presence is noted apart from the value, so a record that leaves the field out can be told
    // from one that names Default.
    item.hasDefaultRarity = in.Has("rarity");
    in.Optional("rarity", item.rarity);
    item.hasDefaultQuality = in.Has("quality");
    in.Optional("quality", item.quality);
    in.Optional("requiresCooling", item.requiresCooling);
    in.Optional("requiresHeating", item.requiresHeating);
    in.Check(item.basePrice > 0, "basePrice", "must be positive");
}

}  // namespace

float RoundToCents(float dollars) {
    // In the default rounding mode 0.125 becomes 12.5 cents and then 0.12, while 0.375 becomes
    // 37.5 and then 0.38.
    return std::nearbyint(dollars * 100) / 100;
}

ItemDataLibrary ItemDataLibrary::Load() {
    ItemDataLibrary library{LoadRecords<ItemDataSO>("data/vending/items.json", ReadItem)};
    Log::Info("itemlib created");
    return library;
}

const ItemDataSO* ItemDataLibrary::FindItem(int id) const {
    return FindBy(items, &ItemDataSO::id, id);
}

const ItemDataSO* ItemDataLibrary::GetItemById(int id) const {
    if (const ItemDataSO* item = FindItem(id)) return item;
    Log::Warning("Item ID {0} not found!", id);
    // Callers that must notice an unknown id need FindItem instead. The pointer leads into items,
    // so it does not survive a change that moves the vector's elements.
    return items.empty() ? nullptr : &items.front();
}

int ItemDataLibrary::GenerateUniqueID() const {
    // With ids 1, 2 and 4 taken the result is 3. Nothing is reserved: a second call gives the same
    // id until an item with it is in the list.
    int id = 1;
    while (FindItem(id)) ++id;
    return id;
}

float ItemSellChanceModifierSO::GetQualityBonus(QualityType quality) const {
    switch (quality) {
        case QualityType::Bad: return badQualityBonus;
        case QualityType::Good: return goodQualityBonus;
        case QualityType::Perfect: return perfectQualityBonus;
        // Default, the value of an item without a set quality, neither helps nor hurts the chance.
        default: return 0;
    }
}

float ItemSellChanceModifierSO::GetRarityBonus(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Common: return commonRarityBonus;
        case RarityType::Rate: return rareRarityBonus;
        case RarityType::Epic: return epicRarityBonus;
        default: return 0;
    }
}

}  // namespace game::vending
