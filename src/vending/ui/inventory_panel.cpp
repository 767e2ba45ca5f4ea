/*
 * Keeps a list of buttons in step with the stock. RefreshInventory removes the buttons of goods
 * that are gone, then creates or updates one for each id in stock. A press raises the shared
 * OnInventoryItemClicked, which brings the id to SpawnItemFromInventory; that has ItemController
 * spawn the item and refreshes the list again.
 */
#include "vending/ui/inventory_panel.h"

#include "common/core/extensions/ui_helper.h"
#include "common/core/tooltips/tooltip_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "vending/core/actions.h"
#include "vending/core/screens/map_controller.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

constexpr Vec2 ICON_SIZE{80, 80};

}  // namespace

void InventoryButtonModel::Set(const ItemDataSO& itemData, int count) {
    itemID = itemData.id;
    iconImage->SetSprite(itemData.icon);
    UIHelper::FitImageToMaxSize(*iconImage, ICON_SIZE);
    tooltipProvider->SetItemID(itemID);
    UpdateCount(count);
}

void InventoryButtonModel::UpdateCount(int count) {
    countText->SetText(Format("x{0}", count));
    // A count of zero hides the button without destroying it.
    SetActive(count > 0);
}

void InventoryButtonModel::OnUiPointerDown(const PointerEvent& event) {
    // std::exchange stores this frame and returns the one stored before, so a second press in the
    // same frame stops here. A press that is not primary leaves the stored frame alone.
    if (!event.IsPrimary() || std::exchange(lastPressFrame, Time::Frame()) == Time::Frame()) return;
    InventoryPanel::OnInventoryItemClicked.Raise(itemID);
}

void InventoryPanel::RefreshInventory() {
    const ItemCounts& stock = InventoryController::Instance()->Inventory();
    for (const int itemID : spawnedButtons.Keys()) {
        if (stock.Contains(itemID)) continue;
        spawnedButtons[itemID]->Object().Destroy();
        spawnedButtons.Remove(itemID);
        // The tooltip may belong to the button just destroyed.
        HideOverlayTooltip();
    }
    for (const auto& [itemID, count] : stock) {
        // A new id gets an empty entry here, which the next line fills; a known id keeps its
        // button.
        Ref<InventoryButtonModel>& button = spawnedButtons[itemID];
        if (!button) button = Instantiate(inventoryButtonPrefab, content).GetComponent<InventoryButtonModel>();
        button->Set(*ItemController::Instance()->Library().GetItemById(itemID), count);
    }
    StartRoutine(ForceStopScroll());
}

void InventoryPanel::SpawnItemFromInventory(int itemID) {
    if (!InventoryController::Instance()->Inventory().Contains(itemID)) {
        Log::Warning("Trying to spawn item that doesn't exist in inventory.");
        return;
    }
    ItemController::Instance()->SpawnFromStock(itemID);
    // The subscription in OnEnable covers only added items, so taking a unit out has to ask for a
    // refresh.
    RefreshInventory();
}

void InventoryPanel::OnEnable() {
    InventoryActions::ItemAdded.Subscribe(this, &InventoryPanel::RefreshInventory);
    OnInventoryItemClicked.Subscribe(this, &InventoryPanel::SpawnItemFromInventory);
    MapController::Instance()->OnMapOpened.Subscribe(this, &InventoryPanel::OnHide);
}

void InventoryPanel::OnDisable() {
    InventoryActions::ItemAdded.Unsubscribe(this);
    OnInventoryItemClicked.Unsubscribe(this);
    if (auto* map = MapController::Instance()) map->OnMapOpened.Unsubscribe(this);
}

/// So that the rebuilt list does not coast on.
Routine InventoryPanel::ForceStopScroll() {
    scrollRect->SetEnabled(false);
    co_await NextFrame();
    scrollRect->SetEnabled(true);
}

}  // namespace game::vending
