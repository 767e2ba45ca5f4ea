#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"
#include "vending/trade/item_data.h"
#include "vending/ui/buyers/buyer_data.h"

namespace game::vending {

enum class AreaBehaviorType { None, Storage, VendingMachine };

struct AreaUnlockData {
    int unlockPrice = 0;
};

/// What the designer says about one district.
struct AreaDataSO {
    AreaType areaType = AreaType::None;
    AreaBehaviorType areaBehaviourType = AreaBehaviorType::None;
    bool isEligibleForFreeUnlock = false;
    AreaUnlockData areaUnlockData;
    std::vector<ItemPreference> preferredItems;  ///< The pool of its hot items.
    std::vector<BuyerType> buyerTypes;
    int maxActiveBuyers = 5;
    float minSpawnInterval = 4;
    float maxSpawnInterval = 8;
    bool hasGraffitiRisk = true;
    bool allowTruck = true;
    Vec3 truckPosition{-14, -5.4f, 0};
    bool flipHorizontally = false;
    std::string areaDescription;

    bool Prefers(int itemId) const;
};

struct AreaDataLibrary {
    std::vector<AreaDataSO> areas;

    /// The records point into `items`, which must outlive them.
    static AreaDataLibrary Load(const ItemDataLibrary& items);

    const AreaDataSO* GetDataByType(AreaType type) const;
    /// A draw by weight; null for a district that prefers nothing.
    const ItemDataSO* GetRandomPreferredItem(AreaType type) const;
};

/// The most that a district pays, as a factor on an item's base price.
struct AreaBalanceSO {
    AreaType areaType = AreaType::None;
    float preferredItemTolerance = 1.2f;  ///< For the categories of its hot items.
    float nonPreferredItemTolerance = 1.05f;
};

struct AreaPriceSettingLibrary {
    std::vector<AreaBalanceSO> areaBalances;

    static AreaPriceSettingLibrary Load();
};

}  // namespace game::vending
