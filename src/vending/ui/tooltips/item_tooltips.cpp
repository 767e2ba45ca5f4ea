/*
 * Turns an item id into tooltip text by way of LookUp, and gives nullopt when the library has no
 * such item. The full tooltip joins the item's fixed data with its average cost from the inventory
 * and the current price from its model; the shorter ones need the id alone, or the id and a count.
 */
#include "vending/ui/tooltips/item_tooltips.h"

#include "common/frontend/localization/translate.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {
namespace {

const ItemDataSO* LookUp(int id) {
    return ItemController::Instance()->Library().GetItemById(id);
}

// Heating is tested first, so an item with both flags set is described as needing heating.
std::string StorageLine(const ItemDataSO& item) {
    if (item.requiresHeating) return "Requires <b>Heating</b>";
    return item.requiresCooling ? "Requires <b>Cooling</b>" : "No special storage required";
}

}  // namespace

void ItemTooltipProvider::SetItemModel(ItemModel& model) {
    currentItemModel = model;
}

std::optional<TooltipData> ItemTooltipProvider::GetTooltipData() const {
    const ItemDataSO* item = LookUp(itemID);
    // The model must be present too, since the current price is read from it below.
    if (!item || !currentItemModel) return std::nullopt;

    std::vector<std::string> lines{StorageLine(*item)};
    if (!item->hasDefaultQuality) lines.push_back(Format("Quality: <b>{0}</b>", item->quality));
    if (!item->hasDefaultRarity) lines.push_back(Format("Rarity: <b>{0}</b>", item->rarity));
    // An average of zero or less leaves the cost line out instead of showing $0.00.
    if (const float cost = InventoryController::Instance()->GetAverageBuyPrice(itemID); cost > 0) {
        lines.push_back(Format("<color=#FFD700>Avg Cost:</color> <b>${0:F2}</b>", cost));
    }
    // "(auto)" marks a price that nobody has set by hand.
    lines.push_back(Format("<color=#FFD700>Current Price:</color> <b>${0:F2}</b>{1}", currentItemModel->GetPrice(),
                           PricingController::Instance()->HasManualPrice(currentItemModel) ? "" : " <i>(auto)</i>"));
    lines.emplace_back("<b>Right Click to Adjust Price</b>");
    return TooltipData{T(item->itemName), Join(lines, "\n"), item->icon, true};
}

std::optional<TooltipData> ItemNameTooltipProvider::GetTooltipData() const {
    const ItemDataSO* item = LookUp(itemID);
    if (!item) return std::nullopt;
    return TooltipData{T(item->itemName), StorageLine(*item), nullptr, true};
}

std::optional<TooltipData> WarehouseBoxTooltipProvider::GetTooltipData() const {
    const ItemDataSO* item = LookUp(itemID);
    if (!item) return std::nullopt;
    return TooltipData{T(item->itemName), Format("Contains: {0}x", itemCount), nullptr, false};
}

}  // namespace game::vending
