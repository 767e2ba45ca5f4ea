/*
 * Fills the upgrade library from a JSON file, one record per upgrade, and looks upgrades up by
 * type.
 */
#include "vending/machines/upgrades/upgrade_data.h"

#include "engine/storage/record_reader.h"
#include "vending/core/find_by.h"

namespace game::vending {
namespace {

void ReadUpgrade(RecordReader& in, MachineUpgradeDataSO& upgrade) {
    in.Required("type", upgrade.type);
    upgrade.icon = Art(in.Get<std::string>("icon"));
    in.Required("cost", upgrade.cost);
    // The one field read as optional; the struct starts it at 0.1, so an upgrade without any
    // effect on sales has to state 0.
    in.Optional("sellChanceIncreaseAmount", upgrade.sellChanceIncreaseAmount);
    in.Required("upgradeName", upgrade.upgradeName);
    in.Required("upgradeDescription", upgrade.upgradeDescription);
}

}  // namespace

MachineUpgradeDataLibrary MachineUpgradeDataLibrary::Load() {
    return {LoadRecords<MachineUpgradeDataSO>("data/vending/upgrades.json", ReadUpgrade)};
}

// Null for a type without a record, so callers have to check.
const MachineUpgradeDataSO* MachineUpgradeDataLibrary::GetUpgradeDataByType(MachineUpgradeType type) const {
    return FindBy(upgradeData, &MachineUpgradeDataSO::type, type);
}

}  // namespace game::vending
