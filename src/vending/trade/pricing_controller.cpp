/*
 * Decides what a unit sells for. Opening ties the keypad to one unit, and confirming gives the
 * typed price to that unit and to its like in the same machine, then remembers it for the kind.
 * The remembered prices are saved at each valid entry, loaded after a delay at start, and serve as
 * defaults for units that have no price yet.
 */
#include "vending/trade/pricing_controller.h"

#include "vending/core/delayed_load.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/slot_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/numpad_panel.h"

namespace game::vending {

void PricingSaveController::SavePrices(const PriceTable& prices) {
    Data.records.clear();
    for (const auto& [itemID, price] : prices) Data.records.push_back({itemID, price});
    Save();
}

PriceTable PricingSaveController::LoadPrices() const {
    PriceTable prices;
    for (const PricingRecord& record : Data.records) {
        // The first record of an item wins: 2.00 followed by 3.00 for the same id loads as 2.00.
        if (!prices.Contains(record.itemID)) prices.Set(record.itemID, record.lastEnteredPrice);
    }
    return prices;
}

void PricingController::Initialize() {
    // Until the delayed load has run, no kind counts as priced by hand.
    StartRoutine(DelayedLoad([this] { lastEnteredPrices = PricingSaveController::Instance()->LoadPrices(); }));
}

ItemModel* PricingController::CurrentItem() const {
    return currentItem;
}

bool PricingController::HasManualPrice(const ItemModel* item) const {
    return item && lastEnteredPrices.Contains(item->ItemData().id);
}

void PricingController::OpenPricing(ItemModel& item) {
    if (MiniGameController::Instance()->IsMiniGameActive() || (isPanelOpen && currentItem == &item)) return;
    // Ends the pricing of another unit first, so that the keypad serves one at a time.
    CancelPricing();
    currentItem = item;
    // The last price typed for the kind is offered before the unit's own.
    numpadPanel->Open(lastEnteredPrices.ValueOr(item.ItemData().id, item.GetPrice()));
    numpadPanel->FollowTarget(&item.Object());
    isPanelOpen = true;
}

void PricingController::CancelPricing() {
    if (!isPanelOpen) return;
    // Close calls OnKeypadClosed, which clears `isPanelOpen`; that is why only the unit is cleared
    // here.
    numpadPanel->Close();
    currentItem = nullptr;
}

void PricingController::ConfirmPrice(std::string_view priceInput) {
    if (!currentItem) return;
    // The sign bit also refuses "-0", which a comparison with 0 would let through. A plain 0 is
    // accepted.
    if (const std::optional<float> price = ParseFloat(priceInput); price && !std::signbit(*price)) {
        currentItem->SetItemPrice(*price);
        lastEnteredPrices.Set(currentItem->ItemData().id, *price);
        ApplyPriceToSimilarItemsInMachine(*currentItem, *price);
        PricingSaveController::Instance()->SavePrices(lastEnteredPrices);
    }
    isPanelOpen = false;
    currentItem = nullptr;
}

void PricingController::SetDefaultPriceIfUnset(ItemModel& item) const {
    if (item.IsPriceSet()) return;
    const int itemID = item.ItemData().id;
    const float cost = InventoryController::Instance()->GetAverageBuyPrice(itemID);
    // A typed price comes before the markup. Without one, an average cost of 1.50 gives 1.80.
    item.SetItemPrice(lastEnteredPrices.ValueOr(itemID, RoundToCents(cost * DEFAULT_PRICE_MULTIPLIER)));
}

void PricingController::ApplyPriceToSimilarItemsInMachine(const ItemModel& baseItem, float newPrice) {
    // A unit outside a slot has no machine to share its price with, so only it is changed.
    if (!baseItem.GetCurrentSlot()) return;
    for (const SlotModel* slot : baseItem.GetCurrentSlot()->GetOwnerMachine()->Slots()) {
        ItemModel* item = slot->GetCurrentItem();
        if (item && item->ItemData().id == baseItem.ItemData().id) item->SetItemPrice(newPrice);
    }
    MachineController::Instance()->SaveAllMachineSlots();
}

}  // namespace game::vending
