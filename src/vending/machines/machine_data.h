#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"
#include "vending/machines/machine_type.h"
#include "vending/machines/upgrades/upgrade_data.h"

namespace game::vending {

/// One way to hold a machine: for some days, or for good.
struct MachineRentData {
    static constexpr int FOREVER = -1;

    int dayCount = 0;
    int rentingCost = 0;
    bool hasDiscount = false;
    int discountedAmount = 0;  ///< For a purchase, its price.

    bool IsPurchase() const { return dayCount == FOREVER; }
    int Price() const { return IsPurchase() || hasDiscount ? discountedAmount : rentingCost; }
    bool operator==(const MachineRentData&) const = default;
};

/// What the designer says about one make of machine.
struct MachineTypeDataSO {
    MachineType type = MachineType::None;
    SpritePtr previewSprite;
    SpritePtr lockedSprite;
    float baseSellChance = 0.4f;
    int setupCost = 0;
    int buyCost = 0;
    std::vector<MachineRentData> rentData;
    std::vector<const MachineUpgradeDataSO*> availableUpgrades;

    /// The rent offers, then the purchase.
    std::vector<MachineRentData> Offers() const;
};

struct MachineDataLibrarySO {
    std::vector<MachineTypeDataSO> machines;

    /// The records point into `upgrades`, which must outlive them.
    static MachineDataLibrarySO Load(const MachineUpgradeDataLibrary& upgrades);

    const MachineTypeDataSO* GetMachineDataByType(MachineType type) const;
};

}  // namespace game::vending
