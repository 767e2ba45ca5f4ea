/*
 * Defines an upgrade as data and the library that owns all loaded ones, while the lists elsewhere
 * only point to them.
 */
#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"
#include "vending/machines/machine_type.h"

namespace game::vending {

struct MachineUpgradeDataSO {
    MachineUpgradeType type = MachineUpgradeType::None;
    SpritePtr icon;
    int cost = 0;
    float sellChanceIncreaseAmount = 0.1f;
    std::string upgradeName;
    std::string upgradeDescription;
};

using UpgradeList = std::vector<const MachineUpgradeDataSO*>;

struct MachineUpgradeDataLibrary {
    // Lookups return addresses into this vector, so growing or replacing it would leave them
    // dangling.
    std::vector<MachineUpgradeDataSO> upgradeData;

    static MachineUpgradeDataLibrary Load();

    const MachineUpgradeDataSO* GetUpgradeDataByType(MachineUpgradeType type) const;
};

}  // namespace game::vending
