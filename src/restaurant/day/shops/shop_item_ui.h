#pragma once

#include "common/core/prelude.h"

namespace game {

/// One row of the list shop. Each of its parts is optional.
class ShopItemUI : public Component {
public:
    Ref<Image> iconImage, backgroundImage;
    Ref<Text> nameText, descriptionText, priceText, buyButtonText, lockReasonText;
    Ref<Button> buyButton;
    Ref<GameObject> lockOverlay;
    Color normalBgColor{0.25f, 0.25f, 0.25f, 0.9f};
    Color lockedBgColor{0.15f, 0.15f, 0.15f, 0.9f};
    Color normalTextColor;
    Color lockedTextColor{0.5f, 0.5f, 0.5f};
    Color canBuyButtonColor{0.2f, 0.7f, 0.2f};
    Color lockedButtonColor{0.3f, 0.3f, 0.3f};

    /// A row of plain grey elements, for a shop that has no template of its own.
    static GameObject& MakeDefault();

    void Setup(const std::string& itemName, const std::string& description, SpritePtr icon, int cost,
               bool alreadyUnlocked, Action onPurchase);
    void SetLocked(const std::string& reason);

private:
    void SetVisualState(bool locked, const std::string& lockReason);
    void OnBuyClicked();

    Action onPurchaseCallback;
    bool isLocked = false;
};

}  // namespace game
