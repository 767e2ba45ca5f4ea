/*
 * Runs the cart from the first added unit to delivery. Lines live in checkoutItems by item id, and
 * a change of quantity or membership leads back to UpdateTotal. Checkout takes the money, copies
 * what was bought into undelivered and starts ClearPaidLines, which slides the lines out; the end
 * of a slide calls Deliver, which moves that entry into the inventory. ResetCheckout takes a
 * shorter way to the same Deliver, so paid goods arrive even if the animation is cut off.
 */
#include "vending/trade/checkout_controller.h"

#include "common/core/extensions/color_database.h"
#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "vending/core/actions.h"
#include "vending/core/earning_controller.h"
#include "vending/core/notices.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_data.h"
#include "vending/trade/market_controller.h"

namespace game::vending {

namespace {

constexpr float LONG_PRICE = 1000;  ///< From here on a line has room for one decimal only.
constexpr float APPEAR_DURATION = 0.2f;
constexpr float SCROLL_DURATION = 0.15f;
constexpr float LINE_INTERVAL = 0.05f;

}  // namespace

void CheckoutItemModel::SetData(const ItemDataSO& item, float price) {
    data = &item;
    pricePerItem = price;
    quantity = 1;
    icon->SetSprite(item.icon);
    itemName->SetText(TrimBeforeUnderscore(item.name));
    prevNextElement->Initialize(quantity, std::bind_front(&CheckoutItemModel::OnQuantityChanged, this), 0,
                                MAX_QUANTITY);
    UpdatePriceUI();
}

void CheckoutItemModel::OnRemove() {
    CheckoutController::Instance()->RemoveItemFromCart(*this);
}

void CheckoutItemModel::OnQuantityChanged(int value) {
    quantity = value;
    if (quantity <= 0) {
        // This ends in the controller destroying the line and updating the total itself, so
        // nothing more may be done with the line here.
        OnRemove();
        return;
    }
    UpdatePriceUI();
    if (onValueChanged) onValueChanged();
}

void CheckoutItemModel::UpdatePriceUI() {
    priceText->SetText(Format(GetTotalPrice() < LONG_PRICE ? "${0:F2}" : "${0:F1}", GetTotalPrice()));
}

void CheckoutController::AddItemToCart(const ItemDataSO& itemData, float currentPrice) {
    // ClearPaidLines empties the whole map when it ends, so a line added meanwhile would drop out
    // of the cart unpaid.
    if (clearing.IsRunning()) return;
    if (CheckoutItemModel* line = checkoutItems.ValueOr(itemData.id, nullptr)) {
        // An existing line keeps the price it was begun at, and currentPrice is ignored: begun at
        // 1.50 and added again at 1.80, two units cost 3.00. At MAX_QUANTITY a further unit
        // changes nothing.
        line->SetQuantity(line->GetQuantity() + 1);
    } else {
        AddLine(itemData, currentPrice);
    }
    UpdateTotal();
    ScrollToBottom();
}

void CheckoutController::Checkout() {
    if (clearing.IsRunning()) return;
    if (!TryPay(totalPrice)) {
        Log::Info("Not enough money.");
        return;
    }
    for (const auto& [itemID, line] : checkoutItems) {
        // A paid line must no longer change its quantity or remove itself.
        line->canvasGroup->SetTakesInput(false);
        // Quantity and price are copied here, so delivery does not depend on how far the animation
        // gets.
        undelivered.push_back({line, itemID, line->GetQuantity(), line->PricePerItem()});
    }
    clearing = StartRoutine(ClearPaidLines());
}

void CheckoutController::RemoveItemFromCart(CheckoutItemModel& line) {
    // A line that has already left the cart is ignored, so it is not destroyed twice.
    if (!checkoutItems.Remove(line.GetData().id)) return;
    line.Object().Destroy();
    UpdateTotal();
    ScrollToBottom();
}

void CheckoutController::ResetCheckout() {
    // The routine stops first, for it holds lines that are about to be destroyed. Deliver then
    // erases the entry it is given, which is what ends the loop.
    clearing.Stop();
    while (!undelivered.empty()) Deliver(undelivered.back().line);
    checkoutItemParent->DestroyChildren();
    checkoutItems.Clear();
    UpdateTotal();
}

void CheckoutController::OnEnable() {
    DayActions::OnDayEnded.Subscribe(this, &CheckoutController::ResetCheckout);
}

void CheckoutController::OnStart() {
    checkoutButton->OnClick.Subscribe(this, &CheckoutController::Checkout);
    UpdateTotal();
}

void CheckoutController::OnDisable() {
    DayActions::OnDayEnded.Unsubscribe(this);
}

void CheckoutController::AddLine(const ItemDataSO& itemData, float price) {
    GameObject& object = Instantiate(checkoutItemPrefab, checkoutItemParent);
    object.SetName(itemData.name);
    auto* line = object.GetComponent<CheckoutItemModel>();
    line->SetData(itemData, price);
    // Set after SetData, so the total is not recomputed for a line that is not yet in the map.
    line->onValueChanged = [this] { UpdateTotal(); };
    checkoutItems.Set(itemData.id, line);
    object.SetLocalScale(0);
    TweenScale(object, 1, APPEAR_DURATION).SetEase(Ease::OutBack);
}

void CheckoutController::UpdateTotal() {
    float sum = 0;
    for (const auto& [itemID, line] : checkoutItems) sum += line->GetTotalPrice();
    // Rounded once over the whole sum, so the price shown is the price that Checkout charges.
    totalPrice = RoundToCents(sum);

    const ColorDataLibrary& colors = ColorDatabase::Instance()->Library;
    totalPriceText->SetText(Format(T("Total: ${0:F2}"), totalPrice));
    totalPriceText->SetColor(EarningController::Instance()->Money() < totalPrice ? colors.negative
                                                                                 : colors.defaultColor);
    checkoutButton->SetInteractable(totalPrice > 0);
}

void CheckoutController::ScrollToBottom() {
    // The content must have its new height before the scroll heads for its end.
    RebuildLayout(*checkoutItemParent);
    scrolling.Kill();
    scrolling =
        TweenProperty(*scrollRect, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, 0, SCROLL_DURATION);
}

Routine CheckoutController::ClearPaidLines() {
    // Works on a copy, from the last line to the first. With the default timing the routine ends
    // 0.05 s after the last slide begins, but that slide takes 0.2 s, so deliveries go on after
    // the cart is open again.
    for (std::vector lines = checkoutItems.Values(); !lines.empty(); lines.pop_back()) {
        SlideAway(*lines.back());
        co_await Wait(LINE_INTERVAL);
    }
    checkoutItems.Clear();
    UpdateTotal();
}

void CheckoutController::SlideAway(CheckoutItemModel& line) {
    // Otherwise the layout could put the line back in its place during the slide.
    line.layoutElement->ignoreLayout = true;
    RectTransform& rect = line.ElementTransform();
    Sequence(line)
        .Append(TweenFade(*line.canvasGroup, 0, slideDuration).SetEase(Ease::InSine))
        .Join(TweenAnchoredX(rect, rect.AnchoredPosition().x + slideRange, slideDuration).SetEase(easeType))
        .OnComplete(this, [this, paid = Ref(line)] { Deliver(paid); });
}

void CheckoutController::Deliver(Ref<CheckoutItemModel> line) {
    // Found by line and not by item id, since a new line of the same goods may be in the cart by
    // now. The line is passed by value because erase destroys the entry that ResetCheckout takes
    // it from.
    const auto paid = std::ranges::find_if(undelivered, [line](const PaidLine& entry) { return entry.line == line; });
    // Delivered already, by ResetCheckout or by the end of the slide.
    if (paid == undelivered.end()) return;
    InventoryController::Instance()->AddItem(paid->itemID, paid->quantity, paid->unitPrice);
    undelivered.erase(paid);
    MarketController::Instance()->UpdateShopItemButtonData();
    line->Object().Destroy();
}

}  // namespace game::vending
