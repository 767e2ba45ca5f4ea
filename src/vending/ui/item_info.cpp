/*
 * Opens a panel beside an item and closes it when the map opens or a minigame starts. targetItem
 * and isPanelOpen are set and cleared together.
 */
#include "vending/ui/item_info.h"

#include "common/core/tooltips/tooltip_trigger.h"
#include "engine/ui/button.h"
#include "vending/core/screens/map_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {

void ItemInfoPanel::OnCreate() {
    adjustPriceButton->OnClick.Subscribe(ItemInfoController::Instance(), &ItemInfoController::OnAdjustPrice);
}

void ItemInfoController::OnOpen(ItemModel& item) {
    // A second call for the same item closes the panel, and this comes before the minigame check
    // so that closing still works.
    if (targetItem == &item) {
        OnClose();
        return;
    }
    if (MiniGameController::Instance()->IsMiniGameActive()) return;
    targetItem = item;
    isPanelOpen = true;
    itemInfoPanel->FollowTarget(&item.Object());
    itemInfoPanel->Show();
    HideOverlayTooltip();
}

void ItemInfoController::OnClose() {
    targetItem = nullptr;
    isPanelOpen = false;
    itemInfoPanel->Hide({}, true);
}

void ItemInfoController::OnAdjustPrice() {
    // OnClose clears targetItem, so pricing has to open first.
    if (targetItem) PricingController::Instance()->OpenPricing(*targetItem);
    OnClose();
}

void ItemInfoController::OnEnable() {
    MapController::Instance()->OnMapOpened.Subscribe(this, &ItemInfoController::OnClose);
    MiniGameController::Instance()->OnMiniGameStarted.Subscribe(this, &ItemInfoController::OnClose);
}

void ItemInfoController::OnUpdate() {
    // An empty targetItem with the flag still set means that the item went away while the panel
    // was open.
    if (isPanelOpen && !targetItem) OnClose();
}

void ItemInfoController::OnDisable() {
    if (auto* map = MapController::Instance()) map->OnMapOpened.Unsubscribe(this);
    if (auto* games = MiniGameController::Instance()) games->OnMiniGameStarted.Unsubscribe(this);
}

}  // namespace game::vending
