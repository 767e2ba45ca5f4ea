#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"

namespace game::vending {

class MoneyColorIndicator;
struct ItemDataSO;

/// One kind of goods on the market screen. A click puts a unit into the cart.
class ShopItemModel : public UIElement {
public:
    Ref<Image> iconImage;
    Ref<Label> itemName;
    Ref<Label> priceText;
    Ref<MoneyColorIndicator> moneyColorIndicator;
    Ref<Label> stockCountText;
    Ref<Image> storageIcon;

    void SetData(const ItemDataSO& data, float price);
    const ItemDataSO& GetItemData() const { return *itemData; }
    void UpdatePrice(float newPrice);
    void UpdateInStockCount();
    void OnClick();

private:
    void SetStorageIcon();

    const ItemDataSO* itemData = nullptr;
    float currentPrice = 0;
    int currentStockCount = 0;
};

class MarketPanel : public ScreenElement {
public:
    bool IsActive() const { return isActive; }
    void OnShow();
    void OnHide();

private:
    bool isActive = false;
};

/// The screen on which stock is bought at the day's prices. While it is open the world takes no input.
class MarketController : public Singleton<MarketController> {
public:
    Ref<GameObject> itemListParent;
    Template shopItemPrefab;
    Ref<MarketPanel> marketPanel;

    bool IsPanelActive() const { return marketPanel->IsActive(); }
    void Show();
    void Hide() { marketPanel->OnHide(); }
    void UpdateShopItemButtonData();

private:
    void OnEnable() override;
    void OnStart() override { InitializeMarket(); }
    void OnDisable() override;
    void InitializeMarket();
    void RefreshMarketPrices();

    std::vector<Ref<ShopItemModel>> shopItems;
};

}  // namespace game::vending
