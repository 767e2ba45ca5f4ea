/*
 * Keeps a list of the grocery's ingredients, shows the balance and answers first purchases with a
 * sound and an event of its own. It listens to the event shared by all GroceryIngredient objects,
 * so herbs and restocks do not reach it.
 */
#include "restaurant/day/shops/grocery_shop_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/day/shops/grocery_ingredient.h"

namespace game {

void GroceryShopManager::RefreshAllItems() {
    // Destroyed items must leave the list first, as the loop calls each one untested.
    RemoveDead(allGroceryItems);
    for (GroceryIngredient* item : allGroceryItems) item->RefreshState();
}

int GroceryShopManager::GetPurchasableItemCount() const {
    // Being const, this cannot prune the list, so it tests each entry instead.
    return Count(Filter(allGroceryItems, [](const GroceryIngredient* item) { return item && item->CanPurchase(); }));
}

void GroceryShopManager::OnCreate() {
    ReplaceInstance();
    if (allGroceryItems.empty()) std::ranges::copy(FindAll<GroceryIngredient>(), std::back_inserter(allGroceryItems));
}

void GroceryShopManager::OnStart() {
    GroceryIngredient::OnIngredientPurchased->Subscribe(this, &GroceryShopManager::HandlePurchase);
    if (auto* ledger = EventDataManager::Instance()) {
        ledger->OnMoneyValueChanged.Subscribe(this, &GroceryShopManager::UpdateMoneyDisplay);
        UpdateMoneyDisplay();
    }
}

void GroceryShopManager::UpdateMoneyDisplay() {
    // Needs the ledger: OnStart calls and subscribes this only when there is one.
    SetDynamicText(moneyText, Format("${0}", EventDataManager::Instance()->GetTotalMoneyInt()));
}

void GroceryShopManager::HandlePurchase(const IngredientData* ingredient) {
    PlaySfx(audioSource, purchaseSuccessSound);
    OnItemPurchased.Raise(ingredient);
}

}  // namespace game
