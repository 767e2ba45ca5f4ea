/*
 * Fills the market screen with one row per kind of goods and keeps prices and stock counts
 * current. The rows are built once at start from the item library; after that, price updates from
 * the economy reach them through an event, while stock counts are read anew when the screen is
 * shown or a caller asks. A click sends the row's goods and its current price to the cart.
 */
#include "vending/trade/market_controller.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "common/core/extensions/ui_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "vending/core/economy_controller.h"
#include "vending/trade/checkout_controller.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/ui/money_color_indicator.h"

namespace game::vending {

namespace {

constexpr Vec2 ICON_SIZE{80, 80};
constexpr Vec3 CLICK_PUNCH{0.2f};
constexpr float PUNCH_DURATION = 0.3f;
constexpr int PUNCH_VIBRATO = 8;
constexpr float PUNCH_ELASTICITY = 0.5f;

}  // namespace

void ShopItemModel::SetData(const ItemDataSO& data, float price) {
    // The row keeps the address, so the library entry must stay in place. The stock count and
    // storage icon below read it.
    itemData = &data;
    iconImage->SetSprite(data.icon);
    UIHelper::FitImageToMaxSize(*iconImage, ICON_SIZE);
    itemName->SetText(T(data.itemName));
    UpdatePrice(price);
    // Count and label are set to 0 together, because UpdateInStockCount leaves the label alone
    // when the count has not changed.
    currentStockCount = 0;
    stockCountText->SetText("0");
    UpdateInStockCount();
    SetStorageIcon();
}

void ShopItemModel::UpdatePrice(float newPrice) {
    currentPrice = newPrice;
    // The label rounds to cents, so 1.5 reads "$1.50", while the cart gets the unrounded price.
    priceText->SetText(Format("${0:F2}", newPrice));
    moneyColorIndicator->SetRequiredAmount(newPrice, false);
}

void ShopItemModel::UpdateInStockCount() {
    const int count = InventoryController::Instance()->GetItemCountByID(itemData->id);
    // The exchange stores the new count and compares the old one: going from 3 to 5 punches the
    // label, 5 to 5 does nothing.
    if (std::exchange(currentStockCount, count) == count) return;
    PunchScale(stockCountText->Object());
    stockCountText->SetText(Format("{0}", count));
}

void ShopItemModel::OnClick() {
    CheckoutController::Instance()->AddItemToCart(*itemData, currentPrice);
    // Finishing a running punch first lets the next one start from the resting scale, so quick
    // clicks do not add up.
    CompleteTweens(iconImage->Object());
    TweenPunchScale(iconImage->Object(), CLICK_PUNCH, PUNCH_DURATION, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

void ShopItemModel::SetStorageIcon() {
    storageIcon->SetSprite(ItemController::Instance()->StorageIcon(*itemData));
    // Goods without a storage icon hide the image instead of showing an empty one.
    SetActive(storageIcon, storageIcon->GetSprite() != nullptr);
}

void MarketPanel::OnShow() {
    // The flag makes a repeated call do nothing, so the screen is not shown twice; OnHide mirrors
    // this.
    if (!std::exchange(isActive, true)) Show();
}

void MarketPanel::OnHide() {
    if (std::exchange(isActive, false)) Hide();
}

void MarketController::Show() {
    marketPanel->OnShow();
    UpdateShopItemButtonData();
}

void MarketController::UpdateShopItemButtonData() {
    for (ShopItemModel* row : shopItems) row->UpdateInStockCount();
}

void MarketController::OnEnable() {
    EconomyController::Instance()->OnMarketPricesUpdated.Subscribe(this, &MarketController::RefreshMarketPrices);
}

void MarketController::OnDisable() {
    // At shutdown the economy may be gone before this controller.
    if (auto* economy = EconomyController::Instance()) economy->OnMarketPricesUpdated.Unsubscribe(this);
}

void MarketController::InitializeMarket() {
    for (const ItemDataSO& item : ItemController::Instance()->Library().items) {
        auto* row = Instantiate(shopItemPrefab, itemListParent).GetComponent<ShopItemModel>();
        row->Object().SetName(item.name);
        // Each row reads its first price here, so an update that came before the rows existed is
        // not lost.
        row->SetData(item, EconomyController::Instance()->GetMarketPrice(item));
        shopItems.emplace_back(row);
    }
}

void MarketController::RefreshMarketPrices() {
    for (ShopItemModel* row : shopItems) {
        row->UpdatePrice(EconomyController::Instance()->GetMarketPrice(row->GetItemData()));
    }
}

}  // namespace game::vending
