#pragma once

#include "common/core/base/singletons.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "vending/core/districts/area_data.h"
#include "vending/core/districts/area_model.h"

namespace game::vending {

class MachineBaseModel;

struct AreaSaveDataModel {
    bool hasUsedFreeUnlock = false;
    AreaType freeUnlockAreaType = AreaType::None;
    std::vector<AreaType> unlockedAreas;

    static void Describe(auto& self, auto member) {
        member("hasUsedFreeUnlock", self.hasUsedFreeUnlock);
        member("freeUnlockAreaType", self.freeUnlockAreaType);
        member("unlockedAreas", self.unlockedAreas);
    }
};

class AreaSaveController : public BaseSaveController<AreaSaveDataModel, AreaSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::AreaSaveData; }
    void SetUnlockedArea(AreaType type);
    void SetFreeUnlock(bool freeUnlockUsed, AreaType freeUnlockType);
};

/// The city's districts: which are open to the player, and which one is on the screen.
class AreaController : public Singleton<AreaController> {
public:
    AreaDataLibrary areaLibrary;
    std::vector<Ref<AreaModel>> areas;
    std::vector<Ref<MachineBaseModel>> allMachines;
    Event<> OnAreaChanged;
    Event<> OnEnteredArea;  ///< After every move, also into the district that was already shown.
    Event<AreaModel&> OnAreaUnlocked;

    /// `None` until the first move.
    AreaType CurrentArea() const { return currentArea; }
    /// Whether the district on the screen is one with machines.
    bool IsInStreet() const;
    /// Moves there, or offers to unlock it.
    void ChangeArea(AreaType newAreaIndex);
    void SetAreaToWarehouse() { ChangeArea(AreaType::Warehouse); }
    void SetAreaToHouse() { ChangeArea(AreaType::House); }
    void SetAreaToMarket() { ChangeArea(AreaType::Market); }

    /// These two find unlocked districts only.
    AreaModel* GetCurrentAreaModel() const { return GetAreaModelByType(currentArea); }
    AreaModel* GetAreaModelByType(AreaType type) const;
    /// Locked or not.
    AreaModel* FindArea(AreaType type) const;
    const AreaDataSO* GetDataByType(AreaType type) const { return areaLibrary.GetDataByType(type); }
    const std::vector<Ref<AreaModel>>& UnlockedAreaModels() const { return unlockedAreaModels; }
    const std::vector<Ref<MachineBaseModel>>& GetAllMachines() const { return allMachines; }

    void AddUnlockArea(AreaModel& model);
    bool HasUsedFreeUnlock() const { return usedFreeUnlock.has_value(); }
    bool IsFreeToUnlock(const AreaDataSO& data) const { return data.isEligibleForFreeUnlock && !HasUsedFreeUnlock(); }
    void MarkFreeUnlockUsed(AreaType type);
    void UnlockMachine(VendingMachineModel& machine, AreaType areaType);

    void SellItemsInEveryArea();

private:
    void OnStart() override;
    void RestoreSavedAreas();
    void KeepDistrictsOfMachinesOpen();
    void PointAtFreeAreas() const;

    std::vector<Ref<AreaModel>> unlockedAreaModels;
    AreaType currentArea = AreaType::None;
    std::optional<AreaType> usedFreeUnlock;
};

}  // namespace game::vending
