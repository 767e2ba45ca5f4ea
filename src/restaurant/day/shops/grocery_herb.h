#pragma once

#include "restaurant/day/shops/grocery_item.h"

namespace game {

struct TeaHerbData;

/// One tea herb in the grocery's display case. It can be unlocked from its required day on, and restocked once
/// customers may order it. Herbs know no seasons.
class GroceryHerb : public GroceryItem {
public:
    const TeaHerbData* herbData = nullptr;  ///< Must be set.

    static inline PerRun<Event<const TeaHerbData*>> OnHerbPurchased;
    static inline PerRun<Event<const TeaHerbData*>> OnHerbRestocked;

    GroceryHerb() { fullStockTint = Color{0.8f, 1, 0.8f}; }

    void TryPurchase() override;
    std::string GetTooltipText() const override;

private:
    void OnStart() override;

    bool IsOffered() const override;
    bool IsOwned() const override;
    Terms UnlockTerms() const override;
    std::optional<Stock> ReadStock() const override;
    int BatchPrice() const override;
    bool BuyRestock() override;

    std::string TooltipBody() const;
    static std::string StockText(const Stock& stock);
};

}  // namespace game
