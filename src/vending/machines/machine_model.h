#pragma once

#include <span>

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "vending/machines/machine_type.h"

namespace game::vending {

class ItemModel;
class MachineBaseModel;
class MachineConditionModel;
class MachineOwnershipModel;
class MachineUpgradeModel;
class SlotModel;
struct MachineTypeDataSO;

/// The cash box of a machine.
class MachineStorageModel : public Component {
public:
    void Initialize(MachineBaseModel& owner);

    float StoredMoney() const { return storedMoney; }
    /// With automatic collection the money goes to the balance instead.
    void AddMoney(float amount);
    void ClearStoredMoney() { storedMoney = 0; }

private:
    Ref<MachineBaseModel> machine;
    float storedMoney = 0;
};

/// A machine's spot in a street. It has no make until it is rented or bought; its four parts do the rest.
class MachineBaseModel : public ObjectModel {
public:
    std::string Guid;  ///< The key of all its saved records.
    Ref<MachineConditionModel> conditionModel;
    Ref<MachineOwnershipModel> ownershipModel;
    Ref<MachineUpgradeModel> upgradeModel;
    Ref<MachineStorageModel> storageModel;

    void Initialize() override;

    const std::string& GUID() const { return Guid; }
    MachineConditionModel& ConditionModel() const { return *conditionModel; }
    MachineOwnershipModel& OwnershipModel() const { return *ownershipModel; }
    MachineUpgradeModel& UpgradeModel() const { return *upgradeModel; }
    MachineStorageModel& StorageModel() const { return *storageModel; }

    const MachineTypeDataSO* Data() const { return data; }
    void SetData(const MachineTypeDataSO& typeData) { data = &typeData; }
    MachineType GetMachineType() const;
    MachineLockState LockState() const { return currentLockState; }
    void SetLockState(MachineLockState state) { currentLockState = state; }
    bool IsUnlocked() const { return currentLockState == MachineLockState::Unlocked; }
    MachineStatus Status() const { return currentStatus; }
    void SetMachineStatus(MachineStatus status) { currentStatus = status; }
    MachineSetupState SetupState() const { return setupState; }
    void SetSetupState(MachineSetupState state) { setupState = state; }
    /// Paid for, but still to be bolted down.
    bool NeedsInstallation() const;

    /// Those of the layout in use; none before it has a make.
    std::span<const Ref<SlotModel>> Slots() const;
    /// Whether it can keep the item as warm or as cold as it must be.
    virtual bool CanAcceptItem(const ItemModel& item) const;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnNewDay();

    const MachineTypeDataSO* data = nullptr;
    MachineLockState currentLockState = MachineLockState::Locked;
    MachineStatus currentStatus = MachineStatus::Active;
    MachineSetupState setupState = MachineSetupState::Boxed;
};

class VendingMachineModel : public MachineBaseModel {
public:
    std::vector<Ref<GameObject>> buyerEntryPoint;

    std::vector<SlotModel*> GetFilledSlots() const;
    GameObject& GetEntryPoint() const { return *Random::Pick(buyerEntryPoint); }
};

using MachineList = std::vector<Ref<MachineBaseModel>>;

/// Null when none of them has that GUID.
template <class Machine>
Machine* FindMachine(const std::vector<Ref<Machine>>& machines, std::string_view guid) {
    const auto found = std::ranges::find_if(machines, [guid](const auto& machine) { return machine->GUID() == guid; });
    return found == machines.end() ? nullptr : found->Get();
}

}  // namespace game::vending
