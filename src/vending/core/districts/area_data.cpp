/*
 * Loads the districts' records and their price tolerances from JSON, and looks them up by district
 * type. Loading turns each preferred item's id into a pointer, so the item library must be filled
 * first. The lookup yields the first matching record or null, and the weighted draw of a preferred
 * item builds on it.
 */
#include "vending/core/districts/area_data.h"

#include "engine/storage/record_reader.h"
#include "vending/core/find_by.h"

namespace game::vending {

// Compares ids rather than pointers. A preference without an item matches nothing.
bool AreaDataSO::Prefers(int itemId) const {
    return std::ranges::any_of(preferredItems, [itemId](const ItemPreference& preference) {
        return preference.itemType && preference.itemType->id == itemId;
    });
}

AreaDataLibrary AreaDataLibrary::Load(const ItemDataLibrary& items) {
    const auto readPreference = [&items](RecordReader& in, ItemPreference& preference) {
        in.Required("item", preference.itemType, ById<int>([&items](int id) { return items.FindItem(id); }));
        in.Required("weight", preference.preferenceWeight);
    };
    return {LoadRecords<AreaDataSO>("data/vending/districts.json", [&](RecordReader& in, AreaDataSO& area) {
        in.Required("areaType", area.areaType);
        in.Required("areaBehaviourType", area.areaBehaviourType);
        in.Optional("isEligibleForFreeUnlock", area.isEligibleForFreeUnlock);
        in.Optional("unlockPrice", area.areaUnlockData.unlockPrice);
        in.Optional("preferredItems", area.preferredItems, AsRecord<ItemPreference>(readPreference));
        in.Optional("buyerTypes", area.buyerTypes);
        in.Optional("maxActiveBuyers", area.maxActiveBuyers);
        in.Optional("minSpawnInterval", area.minSpawnInterval);
        in.Optional("maxSpawnInterval", area.maxSpawnInterval);
        in.Optional("hasGraffitiRisk", area.hasGraffitiRisk);
        in.Optional("allowTruck", area.allowTruck);
        in.Optional("truckPosition", area.truckPosition);
        in.Optional("flipHorizontally", area.flipHorizontally);
        in.Required("areaDescription", area.areaDescription);
        // Has to follow the read of the price, because it tests the stored value. A price of 0
        // passes.
        in.Check(area.areaUnlockData.unlockPrice >= 0, "unlockPrice", "must not be negative");
    })};
}

// The pointer leads into the `areas` vector, so it must not be kept across a change to that
// vector.
const AreaDataSO* AreaDataLibrary::GetDataByType(AreaType type) const {
    return FindBy(areas, &AreaDataSO::areaType, type);
}

const ItemDataSO* AreaDataLibrary::GetRandomPreferredItem(AreaType type) const {
    const AreaDataSO* area = GetDataByType(type);
    if (!area || area->preferredItems.empty()) return nullptr;

    int totalWeight = 0;
    for (const ItemPreference& preference : area->preferredItems) totalWeight += preference.preferenceWeight;
    // The upper bound is never drawn. With weights 1 and 3 the roll is 0 to 3: a 0 falls to -1 at
    // the first item and picks it, while 1, 2 and 3 fall below 0 only at the second, which so wins
    // three times in four.
    int roll = Random::Range(0, totalWeight);
    for (const ItemPreference& preference : area->preferredItems) {
        roll -= preference.preferenceWeight;
        if (roll < 0) return preference.itemType;
    }
    // Reached when no weight took the roll below 0, as when all weights are 0.
    return area->preferredItems.front().itemType;
}

AreaPriceSettingLibrary AreaPriceSettingLibrary::Load() {
    return {LoadRecords<AreaBalanceSO>("data/vending/balance.json", [](RecordReader& in, AreaBalanceSO& balance) {
        in.Required("areaType", balance.areaType);
        in.Optional("preferredItemTolerance", balance.preferredItemTolerance);
        in.Optional("nonPreferredItemTolerance", balance.nonPreferredItemTolerance);
    })};
}

}  // namespace game::vending
