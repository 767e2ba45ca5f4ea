/*
 * Lists the ingredients that are for sale and not yet unlocked, and sells them. RefreshShop throws
 * away the rows and builds them anew from the progression manager and the ledger, both when the
 * panel is enabled and after each purchase attempt, so no row is ever updated in place. Each row's
 * callback leads to TryPurchaseIngredient, which lets the progression manager decide and then
 * refreshes. Everything spawned is tracked in spawnedItems, the message for an empty list
 * included.
 */
#include "restaurant/day/shops/shop_panel.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/shops/shop_item_ui.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/records/ingredient_data.h"

namespace game {
namespace {

// Without a ledger the balance counts as 0, so a listed ingredient is then never affordable.
int Balance() {
    const auto* ledger = EventDataManager::Instance();
    return ledger ? ledger->GetTotalMoneyInt() : 0;
}

/// Empty when it can be bought.
std::string LockReason(const IngredientData& ingredient) {
    // The day is checked before the money, so an ingredient that is both too early and too dear
    // names only its day. With a cost of 150 and a balance of 120, lacking is 30 and the second
    // message reports it; a balance of exactly 150 gives 0 and no lock.
    if (Today() < ingredient.requiredDay) return Format("Gün {0}'de açılır", ingredient.requiredDay);
    const int lacking = ingredient.unlockCost - Balance();
    return lacking > 0 ? Format("Yetersiz para (${0} eksik)", lacking) : "";
}

}  // namespace

void ShopPanel::RefreshShop() {
    // The exchange empties spawnedItems at once, which ShowIngredients relies on when it tests for
    // an empty list.
    for (GameObject* item : std::exchange(spawnedItems, {})) Destroy(item);
    SetDynamicText(moneyText, Format("${0}", Balance()));
    ShowIngredients();
}

void ShopPanel::Close() {
    Object().SetActive(false);
    SushiBarMapPanel::Open();
}

void ShopPanel::OnCreate() {
    if (closeButton) closeButton->OnClick.Subscribe(this, &ShopPanel::Close);
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void ShopPanel::ShowIngredients() {
    const auto* progression = ProgressionManager::Instance();
    // Also covers CreateEmptyMessage, which uses contentContainer without a check.
    if (!progression || !contentContainer) return;
    for (const IngredientData* ingredient : progression->allIngredients) {
        if (ingredient->canBePurchased && ingredient->unlockCost > 0 &&
            !progression->IsIngredientUnlocked(ingredient)) {
            CreateShopItemWithLock(*ingredient);
        }
    }
    if (spawnedItems.empty()) CreateEmptyMessage("Şu an satın alınabilir malzeme yok.");
}

void ShopPanel::CreateShopItemWithLock(const IngredientData& ingredient) {
    const std::string name = T(ingredient.ingredientName);
    GameObject& object = Instantiate(shopItemTemplate ? shopItemTemplate : ShopItemUI::MakeDefault, contentContainer);
    object.SetName("ShopItem_" + name);
    // Tracked before the row is looked up, so that an object without a ShopItemUI is still removed
    // by the next refresh.
    spawnedItems.push_back(object);

    auto* row = object.GetComponent<ShopItemUI>();
    if (!row) return;
    const std::string lockReason = LockReason(ingredient);
    // The callback refers to the ingredient record itself, so the record must outlive the row. For
    // a locked row, SetLocked then replaces the "bought" text that this call sets.
    row->Setup(name, ingredient.shopDescription, ingredient.ingredientSprite, ingredient.unlockCost,
               !lockReason.empty(), [this, &ingredient] { TryPurchaseIngredient(&ingredient); });
    if (!lockReason.empty()) row->SetLocked(lockReason);
}

void ShopPanel::CreateEmptyMessage(const std::string& message) {
    GameObject& object = contentContainer->AddChild("EmptyMessage");
    RectTransform::Of(object).SetSize({300, 40});
    auto& label = object.AddComponent<Label>();
    label.SetText(message);
    label.SetFontSize(16);
    label.SetColor(colors::GRAY);
    spawnedItems.push_back(object);
}

void ShopPanel::TryPurchaseIngredient(const IngredientData* ingredient) {
    auto* progression = ProgressionManager::Instance();
    if (!progression) return;
    PlaySfx(audioSource, progression->TryPurchaseIngredient(ingredient) ? purchaseSound : errorSound);
    // Needed on success because the purchase can change the balance, and with it the lock of the
    // other rows.
    RefreshShop();
}

}  // namespace game
