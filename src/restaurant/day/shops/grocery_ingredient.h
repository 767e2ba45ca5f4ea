#pragma once

#include "restaurant/day/shops/grocery_item.h"

namespace game {

struct IngredientData;

/// One ingredient on the grocery's shelves. It is on offer once the player has a use for it, or will have tomorrow.
class GroceryIngredient : public GroceryItem {
public:
    const IngredientData* ingredientData = nullptr;  ///< Must be set.

    static inline PerRun<Event<const IngredientData*>> OnIngredientPurchased;
    static inline PerRun<Event<const IngredientData*>> OnIngredientRestocked;

    /// Also teaches every recipe that this ingredient completes, whatever day that recipe is planned for.
    void TryPurchase() override;
    std::string GetTooltipText() const override;

private:
    void OnStart() override;

    bool IsOffered() const override;
    bool IsInSeason() const override;
    bool IsOwned() const override;
    Terms UnlockTerms() const override;
    std::optional<Stock> ReadStock() const override;
    int BatchPrice() const override;
    bool BuyRestock() override;

    std::string TooltipBody() const;
    std::string OutOfSeasonText() const;
    std::string LockedText() const;
    static std::string StockText(const Stock& stock);
};

}  // namespace game
