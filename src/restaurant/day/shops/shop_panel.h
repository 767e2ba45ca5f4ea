#pragma once

#include "common/core/prelude.h"

namespace game {

struct IngredientData;

/// A plain list of the ingredients that money can unlock, rebuilt whenever its object is enabled. Unlike the grocery,
/// it sets up no stock and teaches no recipe.
class ShopPanel : public Component {
public:
    Ref<GameObject> contentContainer;
    Ref<Text> moneyText;
    Ref<Button> closeButton;
    Template shopItemTemplate;     ///< Carries a `ShopItemUI`; plain rows are built without one.
    Ref<AudioSource> audioSource;  ///< The object's own when unset.
    Clip purchaseSound = nullptr;
    Clip errorSound = nullptr;

    void RefreshShop();
    /// Hands over to the city map.
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshShop(); }

    void ShowIngredients();
    void CreateShopItemWithLock(const IngredientData& ingredient);
    void CreateEmptyMessage(const std::string& message);
    void TryPurchaseIngredient(const IngredientData* ingredient);

    std::vector<Ref<GameObject>> spawnedItems;
};

}  // namespace game
