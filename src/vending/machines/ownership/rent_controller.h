/*
 * Describes the terms on which machines are held, in two forms: a register in memory and records
 * for the save. MachineRentInfo derives a rental's state from its start day and duration, so
 * nothing has to be counted down. MachineUnlockRecord adds what is needed to rebuild the machine
 * after a load. Changes of terms go through RentController, which updates both forms.
 */
#pragma once

#include "common/core/base/area_type.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"
#include "vending/machines/machine_data.h"
#include "vending/machines/machine_model.h"

namespace game::vending {

struct MachineRentInfo {
    int rentedOnDayIndex = 0;
    int rentedDuration = 0;  ///< Days, or `MachineRentData::FOREVER`.

    bool IsPurchased() const { return rentedDuration == MachineRentData::FOREVER; }
    bool IsRentedOnly() const { return !IsPurchased(); }
    bool IsExpired(int currentDay) const {
        // The start day counts as the first: 7 days from day 3 cover days 3 to 9, and the rental
        // expires on day 10. The sum is made in 64 bits because two large ints could overflow. A
        // purchase is ruled out first, so FOREVER never enters the sum.
        return IsRentedOnly() && currentDay >= std::int64_t{rentedOnDayIndex} + rentedDuration;
    }
};

/// The register of the machines that the player holds. It takes back those whose rental has run out.
class RentController : public Singleton<RentController> {
public:
    void Initialize() override;

    void RentMachine(MachineBaseModel& machine, int rentedDuration, int currentDay);
    // Null for a machine that is not held. The result belongs to the register, so do not keep it
    // across a change there.
    const MachineRentInfo* GetRentInfo(const MachineBaseModel& machine) const { return rentedMachines.Find(&machine); }
    bool IsMachineOwned(const MachineBaseModel& machine) const { return GetRentInfo(machine) != nullptr; }
    bool IsMachinePurchased(const MachineBaseModel& machine) const;
    bool IsMachineRentedOnly(const MachineBaseModel& machine) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckRentExpirations(int currentDay);
    void LockMachine(MachineBaseModel& machine);

    OrderedMap<Ref<MachineBaseModel>, MachineRentInfo> rentedMachines;
};

// Derives from the terms so that they can be replaced as a unit while the fields below stay as
// they are.
struct MachineUnlockRecord : MachineRentInfo {
    std::string machineGUID;
    MachineType machineType = MachineType::None;
    AreaType areaType = AreaType::None;
    MachineSetupState setupState = MachineSetupState::None;

    static void Describe(auto& self, auto member) {
        member("machineGUID", self.machineGUID);
        member("machineType", self.machineType);
        member("areaType", self.areaType);
        member("setupState", self.setupState);
        // The inherited fields are listed here too, since the base has no Describe of its own.
        member("rentedOnDayIndex", self.rentedOnDayIndex);
        member("rentedDuration", self.rentedDuration);
    }
};

struct MachineUnlockSaveDataModel {
    std::vector<MachineUnlockRecord> unlockedMachines;

    static void Describe(auto& self, auto member) { member("unlockedMachines", self.unlockedMachines); }
};

class MachineUnlockSaveController : public BaseSaveController<MachineUnlockSaveDataModel, MachineUnlockSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::MachineUnlockSaveData; }
    void SetUnlockedMachineData(const MachineBaseModel& machine, int rentedOnDay, int rentedDuration);
    void UpdateMachineSetupState(const MachineBaseModel& machine, MachineSetupState newState);
    void RemoveMachine(const MachineBaseModel& machine);
    /// Rentals that have run out come back too: the day's first expiry pass returns their goods and money.
    void LoadMachinesIntoGame(RentController& rentController);

private:
    MachineUnlockRecord* FindRecord(const MachineBaseModel& machine);
};

}  // namespace game::vending
