#pragma once

#include <optional>

#include "engine/graphics/tinted.h"
#include "restaurant/day/shops/shelf_item.h"
#include "restaurant/kitchen/stock/stock_rules.h"

namespace game {

/// What the grocery's ingredients and herbs share: the first press unlocks, every later one restocks, and a badge
/// shows the stock.
class GroceryItem : public ShelfItem {
public:
    Ref<GameObject> sign;   ///< Shown while the item is offered, like the badge.
    Ref<GameObject> badge;  ///< Holds the three parts below.
    Ref<Tinted> badgeBgImage;
    Ref<Text> badgeCountText;
    Ref<Tinted> badgeLockIcon;
    /// What a press costs, shown before the press: the first purchase, or the next batch. Empty when full.
    Ref<Text> priceText;
    Color affordablePriceColor = Color::Hex(0x2E7D32);
    Color unaffordablePriceColor = Color::Hex(0xC62828);
    Color needsRestockTint{1, 0.9f, 0.7f};
    Color outOfStockTint{1, 0.6f, 0.6f};
    std::optional<Color> fullStockTint;
    Color greyedOutTint{0.4f, 0.4f, 0.4f, 0.5f};
    Clip restockSound = nullptr;  ///< The purchase sound when unset.

    void RefreshState() final;
    virtual void TryPurchase() = 0;
    void TryRestock();

protected:
    struct Stock {
        int count = 0;    ///< Below 0 when it was used on credit.
        int maximum = 0;  ///< 0 or less for none.
        RestockQuote quote;

        bool IsFull() const { return maximum > 0 && count >= maximum; }
    };

    /// Out of season, it vanishes from the shelf.
    virtual bool IsInSeason() const { return true; }
    virtual bool IsOwned() const = 0;
    virtual Terms UnlockTerms() const = 0;
    /// Nothing without a stock manager.
    virtual std::optional<Stock> ReadStock() const = 0;
    /// The balance must cover this even when less than a batch fits.
    virtual int BatchPrice() const = 0;
    virtual bool BuyRestock() = 0;

    static std::string CountText(const Stock& stock);
    static std::string OfferLine(const Stock& stock);
    static std::string AvailableFrom(int day);

private:
    void OnEnable() final { RefreshState(); }
    void OnPressed() final;
    void ShowStock(const Stock& stock);
    void ShowPrice();
};

}  // namespace game
