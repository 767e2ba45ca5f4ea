#pragma once

#include "common/core/base/singletons.h"

namespace game {

class GroceryIngredient;
struct IngredientData;

/// The grocery's till: it can show the balance, and rings when an ingredient is bought for the first time.
class GroceryShopManager : public Component, public StaticInstance<GroceryShopManager> {
public:
    std::vector<Ref<GroceryIngredient>> allGroceryItems;  ///< Left empty, it takes those of the whole scene.
    Ref<Text> moneyText;
    Ref<AudioSource> audioSource;
    Clip purchaseSuccessSound = nullptr;
    Event<const IngredientData*> OnItemPurchased;

    void RefreshAllItems();
    /// The locked ingredients whose day has come and that the balance covers, each by itself.
    int GetPurchasableItemCount() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateMoneyDisplay();
    void HandlePurchase(const IngredientData* ingredient);
};

}  // namespace game
