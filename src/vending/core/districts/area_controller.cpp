/*
 * Keeps track of which districts are unlocked and which one the player is in, and saves each
 * unlock. At the start it opens the starting districts, adds the saved ones, then any that hold
 * the player's machines, and finally shows the map. Later moves go through ChangeArea, which
 * either enters a district or opens the unlock screen for a locked one. The list of unlocked
 * models decides this, while the full list of areas serves to find a model by its type.
 */
#include "vending/core/districts/area_controller.h"

#include "vending/core/districts/area_unlock_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/camera_controller.h"

namespace game::vending {
namespace {

constexpr AreaType STARTING_AREAS[] = {AreaType::Warehouse, AreaType::House, AreaType::Market};

AreaModel* FindIn(const std::vector<Ref<AreaModel>>& models, AreaType type) {
    const auto found = std::ranges::find_if(models, [type](const auto& model) { return model->areaType == type; });
    return found == models.end() ? nullptr : found->Get();
}

}  // namespace

// Writes to disk only if the district is new to the list, so repeated calls cost nothing.
void AreaSaveController::SetUnlockedArea(AreaType type) {
    if (AddUnique(Data.unlockedAreas, type)) Save();
}

void AreaSaveController::SetFreeUnlock(bool freeUnlockUsed, AreaType freeUnlockType) {
    Data.hasUsedFreeUnlock = freeUnlockUsed;
    Data.freeUnlockAreaType = freeUnlockType;
    Save();
}

// False also when the current district has no data.
bool AreaController::IsInStreet() const {
    const AreaDataSO* data = GetDataByType(currentArea);
    return data && data->areaBehaviourType == AreaBehaviorType::VendingMachine;
}

void AreaController::ChangeArea(AreaType newAreaIndex) {
    AreaModel* model = FindArea(newAreaIndex);
    if (!model || !GetDataByType(newAreaIndex)) {
        Log::Warning("Area data or model not found for {0}", newAreaIndex);
        return;
    }
    // A locked district only brings up the offer to unlock it. The current area, the camera and
    // the map stay as they are.
    if (!GetAreaModelByType(newAreaIndex)) {
        AreaUnlockController::Instance()->OnOpen(*model);
        return;
    }
    // OnAreaChanged is raised only for a real move, OnEnteredArea on every entry. Picking the
    // Market while in the Market raises just the second, but still reloads the district, aims the
    // camera and hides the map.
    if (std::exchange(currentArea, newAreaIndex) != newAreaIndex) OnAreaChanged.Raise();
    model->OnAreaLoaded();
    CameraController::Instance()->ChangeCameraTarget(model->CamTarget());
    MapController::Instance()->OnHide();
    OnEnteredArea.Raise();
}

// Null means that the district is locked or unknown. FindArea also finds the locked ones.
AreaModel* AreaController::GetAreaModelByType(AreaType type) const {
    return FindIn(unlockedAreaModels, type);
}

AreaModel* AreaController::FindArea(AreaType type) const {
    return FindIn(areas, type);
}

// The model joins the list before the event, so listeners already find it unlocked. A second call
// for the same district neither raises the event nor saves.
void AreaController::AddUnlockArea(AreaModel& model) {
    if (!AddUnique(unlockedAreaModels, &model)) return;
    OnAreaUnlocked.Raise(model);
    AreaSaveController::Instance()->SetUnlockedArea(model.areaType);
}

// Records only that the free choice is spent and on what. Unlocking the district is up to
// AddUnlockArea.
void AreaController::MarkFreeUnlockUsed(AreaType type) {
    if (usedFreeUnlock == type) return;
    usedFreeUnlock = type;
    Log::Info("Free unlock used for: {0}", type);
    AreaSaveController::Instance()->SetFreeUnlock(true, type);
}

// Does nothing if the district is still locked.
void AreaController::UnlockMachine(VendingMachineModel& machine, AreaType areaType) {
    if (AreaModel* area = GetAreaModelByType(areaType)) area->AddMachine(machine);
}

void AreaController::SellItemsInEveryArea() {
    for (AreaModel* area : unlockedAreaModels) {
        if (const AreaDataSO* data = GetDataByType(area->areaType)) area->SellRandomItems(*data);
    }
}

void AreaController::OnStart() {
    for (const AreaType type : STARTING_AREAS) {
        if (AreaModel* model = FindArea(type)) AddUnlockArea(*model);
    }
    // Has to follow the starting districts. In a new game their unlocking fills the saved list,
    // and with an empty list RestoreSavedAreas would return before it offers the free districts.
    RestoreSavedAreas();
    KeepDistrictsOfMachinesOpen();
    MapController::Instance()->OnShow();
}

void AreaController::KeepDistrictsOfMachinesOpen() {
    // The machines are kept apart from the districts, which may have started afresh.
    for (AreaModel* area : areas) {
        if (area->unlockedMachines.empty() || GetAreaModelByType(area->areaType)) continue;
        Log::Warning("[AreaController] {0} holds machines of the player, so it stays unlocked", area->areaType);
        AddUnlockArea(*area);
    }
}

void AreaController::RestoreSavedAreas() {
    const AreaSaveDataModel& saved = AreaSaveController::Instance()->Data;
    if (saved.unlockedAreas.empty()) return;
    for (const AreaType type : saved.unlockedAreas) {
        if (AreaModel* model = FindArea(type)) {
            // Goes straight into the list, as AddUnlockArea would also raise OnAreaUnlocked for a
            // district unlocked in an earlier session. Starting districts are already there and
            // are not added twice.
            AddUnique(unlockedAreaModels, model);
        } else {
            Log::Warning("[AreaController] AreaModel not found for saved AreaType: {0}", type);
        }
    }
    if (saved.hasUsedFreeUnlock) {
        usedFreeUnlock = saved.freeUnlockAreaType;
    } else {
        PointAtFreeAreas();
    }
}

// Offers the first two eligible districts in the library's order: of A, B and C it takes A and B.
// With fewer than two it offers none.
void AreaController::PointAtFreeAreas() const {
    const auto eligible = Filter(areaLibrary.areas, std::mem_fn(&AreaDataSO::isEligibleForFreeUnlock));
    if (eligible.size() < 2) {
        Log::Warning("Not enough areas marked as eligible for free unlock.");
        return;
    }
    MapController::Instance()->SetFirstSelectableAreas(eligible[0].areaType, eligible[1].areaType);
}

}  // namespace game::vending
