#pragma once

#include "restaurant/customers/display/order_icons.h"
#include "restaurant/customers/display/patience_bar.h"

namespace game {

class Customer;
class CustomerOrder;

/// A card in the kitchen for one customer's sushi. Hovering opens what to make and how much patience is left. It is
/// dimmed while a fitting plate is on its way.
class OrderTicket : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> portrait;  ///< Shows whose ticket it is.
    float portraitSize = 1.05f;
    Color normalColor;
    Color hoverColor{1, 1, 0.8f, 1};

    Ref<GameObject> popupObject;
    Ref<SpriteRenderer> popupBackground;
    Ref<GameObject> itemsContainer;  ///< The pop-up itself when unset.
    Ref<GameObject> emptyNote;       ///< Stands in for a wish that only the bubble can show.
    PatienceBar timerBar;
    RecipeGrids grid;
    float gridPadding = 0.3f;
    Vec2 singleRecipeSize{2.5f, 2.5f};
    PerTier<SpritePtr> tierSprites;
    float tierSpriteScale = 0;  ///< 0 for two cells.
    SpritePtr wasabiSprite;
    SpritePtr soySauceSprite;
    SpritePtr defaultDrinkSprite;

    void Initialize(Customer& customer);
    /// Bright, closed, and showing the customer's present request.
    void RefreshDisplay();
    void SetDimmed(bool dimmed);
    bool IsDimmed() const { return isDimmed; }
    bool IsOpen() const { return popupObject && popupObject->IsActive(); }

    void OnPointerEnter() override { SetOpen(!isDimmed); }
    void OnPointerExit() override { SetOpen(false); }

private:
    void OnUpdate() override;
    void SetOpen(bool open);
    void DrawOrder(const CustomerOrder& order);
    void DrawExtras(const CustomerOrder& order) const;
    void FitPopup(int recipeCount) const;

    Ref<Customer> linkedCustomer;
    Ref<GameObject> createdItems;
    bool isDimmed = false;
};

}  // namespace game
