/*
 * Declares what is stored about bought upgrades and the two singletons around it: one keeps the
 * records on file, the other runs the purchase screen. The screen writes through the save
 * controller, and the save controller reads the upgrade library from the screen's controller, so
 * each relies on the other's instance.
 */
#pragma once

#include "common/core/base/singletons.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "vending/machines/upgrades/upgrade_data.h"

namespace game::vending {

class MachineBaseModel;
class MachineUpgradePanel;

// Upgrades are stored as types rather than as data, so cost, texts and effects come from the
// library at load time.
struct MachineUpgradeRecord {
    std::string machineGUID;
    std::vector<MachineUpgradeType> ownedUpgrades;

    // Since self can be const or not, one listing of the members serves both directions.
    static void Describe(auto& self, auto member) {
        member("machineGUID", self.machineGUID);
        member("ownedUpgrades", self.ownedUpgrades);
    }
};

struct MachineUpgradeSaveDataModel {
    std::vector<MachineUpgradeRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

class MachineUpgradeSaveController
    : public BaseSaveController<MachineUpgradeSaveDataModel, MachineUpgradeSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::MachineUpgradeSaveData; }
    /// Adds to what the machine has on file.
    void SaveUpgrades(const std::string& machineGUID, const std::vector<MachineUpgradeType>& upgrades);
    // Needs the machines to exist and the library to be filled.
    void LoadAllUpgrades();
};

/// The screen on which upgrades are picked and bought together.
class MachineUpgradeController : public Singleton<MachineUpgradeController> {
public:
    Ref<MachineUpgradePanel> machineUpgradePanel;
    MachineUpgradeDataLibrary machineUpgradeLibrary;

    void Initialize() override;

    bool IsPanelOpen() const { return isPanelOpen; }
    void OnOpen(MachineBaseModel& machine);
    void OnUpgradeToggle(const MachineUpgradeDataSO& upgrade, bool isSelected);
    int CalculateTotalSelectedCost() const;
    void OnConfirm();
    void OnClose();

private:
    Routine LoadDelayed();

    // Set only while the panel is open.
    Ref<MachineBaseModel> targetMachine;
    UpgradeList selectedUpgrades;
    bool isPanelOpen = false;
};

}  // namespace game::vending
