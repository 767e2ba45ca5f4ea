/*
 * Defines the records of what machines contain and what state they are in, with the two
 * controllers that save them. Each Describe hands the fields to a visitor by name; taking self as
 * auto& lets one function serve both const and changeable records. Records refer to machines by
 * GUID, not by pointer, so a load must look each one up in the list it is given.
 */
#pragma once

#include "common/persistence/controllers/base_save_controller.h"
#include "vending/machines/machine_model.h"

namespace game::vending {

// The save code fills this by position, so field order matters: swapping price and buyPrice here
// would still compile but exchange their values.
struct MachineSlotRecord {
    std::string machineGUID;
    // Counted from 0 within the layout of the machine's make.
    int slotIndex = 0;
    int itemID = 0;
    std::string itemGUID;
    float price = 0;
    // What the item cost. It follows the item into the inventory when a rental ends.
    float buyPrice = 0;

    static void Describe(auto& self, auto member) {
        member("machineGUID", self.machineGUID);
        member("slotIndex", self.slotIndex);
        member("itemID", self.itemID);
        member("itemGUID", self.itemGUID);
        member("price", self.price);
        member("buyPrice", self.buyPrice);
    }
};

struct MachineSlotSaveDataModel {
    std::vector<MachineSlotRecord> slots;

    static void Describe(auto& self, auto member) { member("slots", self.slots); }
};

/// The goods in every machine, with their prices.
class MachineSlotSaveController : public BaseSaveController<MachineSlotSaveDataModel, MachineSlotSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::MachineSlotSaveData; }
    void SaveMachineSlots(const MachineList& machines);
    void LoadMachineSlots(const MachineList& machines) const;
};

struct MachineRuntimeStateRecord {
    std::string machineGUID;
    float storedMoney = 0;
    // Brought into the range 0 to 1 on loading, as is durability.
    float cleanliness = 1;
    float durability = 1;
    bool hasGraffity = false;

    static void Describe(auto& self, auto member) {
        member("machineGUID", self.machineGUID);
        member("storedMoney", self.storedMoney);
        member("cleanliness", self.cleanliness);
        member("durability", self.durability);
        member("hasGraffity", self.hasGraffity);
    }
};

struct MachineRuntimeStateSaveDataModel {
    std::vector<MachineRuntimeStateRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

/// The money in every unlocked machine, and its conditions.
class MachineRuntimeStateSaveController
    : public BaseSaveController<MachineRuntimeStateSaveDataModel, MachineRuntimeStateSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::MachineRuntimeStateSaveData; }
    void SaveAllRuntimeStates(const MachineList& machines);
    void LoadAllRuntimeStates(const MachineList& machines) const;
    void RemoveMachine(const MachineBaseModel& machine);
};

}  // namespace game::vending
