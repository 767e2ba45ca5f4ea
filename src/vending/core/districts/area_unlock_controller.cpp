/*
 * Runs the offer to unlock a district, from the panel over the map to the payment and the move
 * there. `currentArea` holds the district on offer and also tells whether the panel is open, so it
 * is set on opening and cleared on closing. Closing the map withdraws the offer.
 */
#include "vending/core/districts/area_unlock_controller.h"

#include "common/core/extensions/string_extensions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/notices.h"
#include "vending/core/screens/map_controller.h"
#include "vending/ui/district_panels.h"

namespace game::vending {

void AreaUnlockController::OnOpen(AreaModel& areaModel) {
    // An offer that is already open stays as it is; a second district cannot replace it.
    if (!MapController::Instance()->IsActive() || IsPanelOpen()) return;
    const AreaController& areas = *AreaController::Instance();
    const AreaDataSO* data = areas.GetDataByType(areaModel.areaType);
    if (!data) return;

    currentArea = areaModel;
    areaUnlockPanel->Show();
    areaUnlockPanel->UpdatePanel(ToSpacedString(data->areaType),
                                 areas.IsFreeToUnlock(*data) ? 0 : data->areaUnlockData.unlockPrice);
}

void AreaUnlockController::OnUnlockArea() {
    // Without an open offer there is nothing to buy, so a repeated call after closing charges
    // nothing.
    if (!currentArea) return;
    AreaController& areas = *AreaController::Instance();
    const AreaDataSO& data = *areas.GetDataByType(currentArea->areaType);
    // The street opens at once, and the news of the price goes where its machines leave room.
    if (areas.IsFreeToUnlock(data)) {
        // Marking the free unlock as used makes IsFreeToUnlock false from here on, so the choice
        // between free and paid is made before it.
        areas.MarkFreeUnlockUsed(data.areaType);
        MapController::Instance()->OnFirstAreaSelected();
        ShowGoodNewsOverTheRoad("Free Unlock!");
    } else if (!TryPay(data.areaUnlockData.unlockPrice, true)) {
        return;
    }
    // The district must be unlocked before the move, because ChangeArea would otherwise offer to
    // unlock it. The offer is closed last, since closing clears `currentArea`.
    areas.AddUnlockArea(*currentArea);
    areas.ChangeArea(data.areaType);
    OnClose();
}

void AreaUnlockController::OnClose() {
    currentArea = nullptr;
    areaUnlockPanel->Hide({}, true);
}

void AreaUnlockController::OnEnable() {
    MapController::Instance()->OnMapClosed.Subscribe(this, &AreaUnlockController::OnClose);
}

void AreaUnlockController::OnDisable() {
    // The map may already be gone at this point, whereas OnEnable needs it to exist.
    if (auto* map = MapController::Instance()) map->OnMapClosed.Unsubscribe(this);
}

}  // namespace game::vending
