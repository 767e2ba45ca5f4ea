#include "restaurant/day/summary/low_stock_list.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

/// What is cooked to order, locked or out of season always stands at 0, and is nothing to warn of.
bool CanBeRestocked(const IngredientData& ingredient) {
    const auto* progression = ProgressionManager::Instance();
    return ingredient.canBePurchased && ingredient.IsAvailableInCurrentSeason() &&
           (!progression || progression->IsIngredientUnlocked(&ingredient));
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
            return CanBeRestocked(*item) && stock->GetStock(item) < lowStockThreshold;
        });
    }
    Object().SetActive(!low.empty());
    if (low.empty()) return;

    SetDynamicText(lowStockHeaderText, T("Low Stock Warning"));
    GameObject& content = lowStockScrollRect->content->Object();
    for (GameObject* row : content.ChildrenSnapshot()) row->DestroyNow();
    for (const IngredientData* ingredient : low) {
        auto* row = Instantiate(lowStockItemTemplate, &content).GetComponent<LowStockItem>();
        row->Setup(T(ingredient->ingredientName), stock->GetStock(ingredient));
    }
    RebuildLayout(content);
    lowStockScrollRect->ScrollToTop();
}

}  // namespace game
