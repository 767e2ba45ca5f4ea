/*
 * Declares the per-machine upgrade state and the lookup from a make and an upgrade type to the
 * object that shows it. The lookup component only answers queries, while the model changes as
 * upgrades are applied and is asked for its sell chance, cooling and heating.
 */
#pragma once

#include "vending/machines/upgrades/upgrade_data.h"

namespace game::vending {

class MachineBaseModel;
struct MachineTypeDataSO;

// Pairs an upgrade with the object that is switched on once it is applied.
struct MachineUpgradeData {
    MachineUpgradeType type = MachineUpgradeType::None;
    Ref<GameObject> upgradeObject;
};

// The entries for one make. The lookup goes by make first, then by type, so the same upgrade can
// look different on each make.
struct MachineUpgradeContainer {
    MachineType machineType = MachineType::None;
    std::vector<MachineUpgradeData> upgrades;
};

/// What shows each upgrade on each make of machine.
class MachineUpgradeDataContainer : public Component {
public:
    std::vector<MachineUpgradeContainer> container;

    GameObject* OnGetUpgrade(MachineType type, MachineUpgradeType upgradeType) const;
};

/// A machine's upgrades, and the sell chance that they add up to. It keeps them for good.
class MachineUpgradeModel : public Component {
public:
    Ref<MachineUpgradeDataContainer> upgradeDataContainer;

    void Initialize(MachineBaseModel& owner);
    void SetData(const MachineTypeDataSO& data);

    float SellChance() const { return sellChance; }
    // Cooling and heating are not stored. They follow from the owned types, so they hold as soon
    // as the upgrade is in the list.
    bool HasCooling() const { return HasUpgradeType(MachineUpgradeType::DrinkCooler); }
    bool HasHeating() const { return HasUpgradeType(MachineUpgradeType::DrinkHeater); }
    // Compares addresses, unlike HasUpgradeType: two data objects of the same type count as
    // different upgrades here.
    bool HasUpgrade(const MachineUpgradeDataSO& upgrade) const { return Contains(ownedUpgrades, &upgrade); }
    bool HasUpgradeType(MachineUpgradeType type) const;
    const UpgradeList& GetOwnedUpgrades() const { return ownedUpgrades; }
    UpgradeList GetAvailableUpgrades() const;

    /// Opens the upgrade screen.
    void TryUpgrade();
    void ApplyUpgrade(const MachineUpgradeDataSO& upgrade);

private:
    void ApplyUpgradeEffects(const MachineUpgradeDataSO& upgrade);
    void UpdateSlotWarnings();

    Ref<MachineBaseModel> machine;
    // Points to data held elsewhere, which must outlive this model.
    UpgradeList ownedUpgrades;
    // The base chance plus the increases so far, from 0 to 1 after an increase.
    float sellChance = 0;
};

}  // namespace game::vending
