/*
 * Lists the ingredients whose stock is below the threshold and hides the section when there are
 * none. The rows are rebuilt from the template at each update that finds something.
 */
#include "restaurant/day/summary/low_stock_list.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

/// What is grilled or fried to order cannot be bought and starts every game at nothing: it is always "low".
bool IsMadeToOrder(const IngredientData& ingredient) {
    // An ingredient that cannot be bought but starts at 10 is still watched; one that starts at 0
    // is left out.
    return !ingredient.canBePurchased && ingredient.startingStock == 0;
}

}  // namespace

void LowStockItem::Setup(const std::string& ingredientName, int stock) {
    SetDynamicText(nameText, ingredientName);
    SetDynamicText(stockText, Format("{0} left", stock));
}

void LowStockList::UpdateLowStockUI() {
    auto* stock = StockManager::Instance();
    const auto* kitchen = KitchenManager::Instance();
    std::vector<const IngredientData*> low;
    if (stock && kitchen && lowStockItemTemplate) {
        low = Filter(kitchen->allIngredients, [&](const IngredientData* item) {
            // The limit itself is not low: with the default of 5, a stock of 4 is listed and 5 is
            // not.
            return item && !IsMadeToOrder(*item) && stock->GetStock(item) < lowStockThreshold;
        });
    }
    // Also hides the section when a manager or the template is missing, as the list then stays
    // empty. Past the return below, stock is therefore known to be set.
    Object().SetActive(!low.empty());
    if (low.empty()) return;

    SetDynamicText(lowStockHeaderText, T("Low Stock Warning"));
    GameObject& content = lowStockScrollRect->content->Object();
    // Old rows go at once, so that the layout rebuild below measures the new ones alone. The loop
    // runs over a snapshot because destroying a row changes the child list.
    for (GameObject* row : content.ChildrenSnapshot()) row->DestroyNow();
    for (const IngredientData* ingredient : low) {
        auto* row = Instantiate(lowStockItemTemplate, &content).GetComponent<LowStockItem>();
        row->Setup(T(ingredient->ingredientName), stock->GetStock(ingredient));
    }
    RebuildLayout(content);
    lowStockScrollRect->ScrollToTop();
}

}  // namespace game
