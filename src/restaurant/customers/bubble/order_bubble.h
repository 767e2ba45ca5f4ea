#pragma once

#include "restaurant/customers/bubble/rush_mark.h"
#include "restaurant/customers/display/order_icons.h"
#include "restaurant/customers/display/patience_bar.h"

namespace game {

struct OrderRequest;
struct OrderStep;
struct TeaHerbData;

/// The speech bubble of a waiting customer: the one thing it wants now, above its patience. For a named recipe,
/// hovering shows the pattern and a click copies it to the mat as a guide.
class OrderBubble : public Component {
public:
    Ref<SpriteRenderer> bubbleBackground;
    Ref<GameObject> itemsContainer;    ///< The bubble itself when unset.
    Ref<GameObject> buttonsContainer;  ///< Holds the accept and reject buttons.
    Ref<Text> caption;                 ///< Says how to read an icon that is not the dish itself.
    PatienceBar timeBar;
    RushMark rushMark;
    Color premiumBubbleColor{1, 0.85f, 0.3f, 1};
    Color normalBubbleColor;

    Vec2 sushiSinglePos{0, 0.5f};
    Vec2 sushiLeftPos{-0.6f, 0.5f};
    Vec2 sushiRightPos{0.6f, 0.5f};
    Vec2 captionedOffset{0, 0};  ///< Moves the icons out of the caption's way.
    float sushiSize = 1.8f;
    float ingredientSize = 1.8f;
    float exclusionSize = 1.65f;
    float extrasSize = 1;
    float drinkSize = 1.2f;
    float sideDishSize = 1;
    float tierSpriteScale = 0;  ///< 0 for the size of a sushi.

    SpritePtr wasabiSprite;
    SpritePtr soyaSauceSprite;
    SpritePtr matchaSprite;
    SpritePtr hibiscusSprite;
    SpritePtr chamomileSprite;
    SpritePtr exoticSprite;
    SpritePtr defaultDrinkSprite;
    SpritePtr defaultSideDishSprite;
    SpritePtr excludeXSprite;
    PerTier<SpritePtr> tierSprites;

    SpritePtr popupBackgroundSprite;
    Vec2 popupOffset{0, -1.5f};
    float popupPadding = 0.06f;
    RecipeGrids popupGrid{.slotSize = 0.25f, .slotSpacing = 0.02f, .emptySlotColor{0.3f, 0.3f, 0.3f, 0.4f}};

    void Initialize(Customer& owner);
    /// Draws what the customer wants now.
    void RefreshItems();
    void UpdateDisplay() const;
    void ShowOrderContent(bool show) const;
    void ShowTimeBar(bool show) const { timeBar.Show(show); }
    void ShowAcceptButtons(bool show) const { SetActive(buttonsContainer.Get(), show); }
    bool IsPopupShown() const { return ingredientPopup && ingredientPopup->IsActive(); }

    void OnAcceptClicked() const;
    void OnRejectClicked() const;

private:
    void OnUpdate() override;
    void OnDisable() override { SetActive(ingredientPopup.Get(), false); }

    void DrawStep(const OrderStep& step);
    void DrawRequest(const OrderRequest& request);
    void DrawExclusions(const OrderRequest& request);
    void DrawSingle(std::string name, const OrderIcon& icon) const;
    void SetCaption(const std::string& english);
    SpritePtr DrinkSprite(const TeaHerbData& drink) const;
    void BuildPopup(const SushiRecipeData& recipe);
    bool IsHovered() const;

    Ref<Customer> customer;
    Ref<GameObject> icons;
    Ref<GameObject> ingredientPopup;
};

}  // namespace game
