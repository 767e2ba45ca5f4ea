#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/core/widgets/prev_next_elements.h"
#include "common/core/widgets/ui_element.h"
#include "engine/storage/ordered_map.h"
#include "engine/ui/layout.h"

namespace game::vending {

struct ItemDataSO;

/// A line of the cart: so many units of one kind, at the price of the moment it was begun.
class CheckoutItemModel : public UIElement {
public:
    static constexpr int MAX_QUANTITY = 99;

    Ref<Image> icon;
    Ref<Label> itemName;
    Ref<Label> priceText;
    Ref<CustomPrevNextElementWithStart> prevNextElement;
    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;
    Action onValueChanged;

    void SetData(const ItemDataSO& item, float price);
    const ItemDataSO& GetData() const { return *data; }
    int GetQuantity() const { return quantity; }
    float PricePerItem() const { return pricePerItem; }
    float GetTotalPrice() const { return pricePerItem * static_cast<float>(quantity); }

    /// Clamped. At 0 the line removes itself.
    void SetQuantity(int newQuantity) { prevNextElement->SetValue(newQuantity); }
    void OnAdd10Pressed() { SetQuantity(quantity + 10); }
    void OnRemove();

private:
    void OnQuantityChanged(int value);
    void UpdatePriceUI();

    const ItemDataSO* data = nullptr;
    float pricePerItem = 0;
    int quantity = 1;
};

/// The market's cart. It is paid for at once; its lines then slide away one by one and are delivered as they go.
class CheckoutController : public Singleton<CheckoutController> {
public:
    Ref<GameObject> checkoutItemParent;
    Template checkoutItemPrefab;
    Ref<Label> totalPriceText;
    Ref<Button> checkoutButton;
    Ref<ScrollView> scrollRect;
    float slideRange = 300;  ///< Pixels.
    float slideDuration = 0.2f;
    Ease easeType = Ease::Linear;

    float TotalPrice() const { return totalPrice; }

    /// These two are ignored while paid lines are leaving.
    void AddItemToCart(const ItemDataSO& itemData, float currentPrice);
    void Checkout();
    void RemoveItemFromCart(CheckoutItemModel& line);
    /// Delivers at once whatever is paid for, and drops the rest.
    void ResetCheckout();

private:
    struct PaidLine {
        Ref<CheckoutItemModel> line;
        int itemID;
        int quantity;
        float unitPrice;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void AddLine(const ItemDataSO& itemData, float price);
    void UpdateTotal();
    void ScrollToBottom();
    Routine ClearPaidLines();
    void SlideAway(CheckoutItemModel& line);
    void Deliver(Ref<CheckoutItemModel> line);

    OrderedMap<int, Ref<CheckoutItemModel>> checkoutItems;  ///< By item id.
    std::vector<PaidLine> undelivered;
    float totalPrice = 0;
    RoutineHandle clearing;
    Tween scrolling;
};

}  // namespace game::vending
