/*
 * Draws a customer's order on a kitchen card and keeps its pop-up and patience bar up to date.
 * Initialize links the customer and fills in unset references, then RefreshDisplay rebuilds the
 * icons from the order. Hovering goes through SetOpen, and SetDimmed closes the pop-up as it fades
 * the card. The ticket watches its customer each update and destroys itself when that customer
 * leaves.
 */
#include "restaurant/customers/tickets/order_ticket.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"

namespace game {
namespace {

constexpr int ITEM_SORTING_ORDER = 104;
constexpr float DIMMED_ALPHA = 0.35f;
constexpr Color WASABI_TINT{0.5f, 0.8f, 0.3f, 1};
constexpr Color SOY_SAUCE_TINT{0.4f, 0.25f, 0.1f, 1};
/// As shares of a cell.
constexpr float EXTRA_SIZE = 0.7f;
constexpr float EXTRA_WIDTH = 0.8f;

}  // namespace

void OrderTicket::Initialize(Customer& customer) {
    linkedCustomer = customer;
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    // Has to be settled before RefreshDisplay, which hangs the icons under it.
    if (!itemsContainer) itemsContainer = popupObject ? *popupObject : Object();
    if (popupObject && !popupBackground) popupBackground = popupObject->GetComponentInChildren<SpriteRenderer>();
    if (portrait) {
        portrait->sprite = customer.Data()->customerSprite;
        UIHelper::FitSpriteToSize(*portrait, Vec2(portraitSize));
    }
    timerBar.Measure();
    RefreshDisplay();
}

void OrderTicket::RefreshDisplay() {
    // All icons hang under one node, so removing it clears the old drawing at once.
    if (createdItems) createdItems->DestroyNow();
    createdItems = itemsContainer->AddChild("Items");
    if (linkedCustomer) DrawOrder(linkedCustomer->Order());
    // An empty node means that DrawOrder found nothing to picture, as with a request by ingredient
    // or by exclusion.
    SetActive(emptyNote.Get(), createdItems->Children().empty());
    SetDimmed(false);
    // SetDimmed(false) leaves the pop-up as it was, so closing it takes this call.
    SetOpen(false);
}

void OrderTicket::DrawOrder(const CustomerOrder& order) {
    const OrderRequest* request = order.CurrentRequest();
    // Without a request the order is in the item-list form, and all its recipes and extras are
    // shown. A request shows its sushi alone.
    if (!request) {
        FitPopup(order.Items().Total());
        grid.Draw(*createdItems, order.Items().All(), ITEM_SORTING_ORDER);
        return DrawExtras(order);
    }
    FitPopup(1);
    if (request->specificRecipe) {
        grid.Draw(*createdItems, {request->specificRecipe}, ITEM_SORTING_ORDER);
    } else if (const std::optional<PlateTier> tier = request->preferredTier) {
        const float size = tierSpriteScale > 0 ? tierSpriteScale : 2 * grid.slotSize;
        AddIcon(*createdItems, Format("TierPlate_{0}", *tier), TierIcon(*tier, tierSprites, grid.emptySlotSprite, size),
                {}, ITEM_SORTING_ORDER + 1);
    }
}

void OrderTicket::DrawExtras(const CustomerOrder& order) const {
    const float size = EXTRA_SIZE * grid.slotSize;
    const OrderExtras wanted = order.Extras();
    std::vector<std::pair<std::string, OrderIcon>> extras;
    for (const TeaHerbData* drink : wanted.drinks) {
        if (!drink) continue;
        const SpritePtr& sprite = drink->teaSprite ? drink->teaSprite : defaultDrinkSprite;
        extras.push_back({drink->herbName, {sprite, size, drink->teaColor}});
    }
    if (wanted.wantsWasabi && wasabiSprite) extras.push_back({"Wasabi", {wasabiSprite, size, WASABI_TINT}});
    if (wanted.wantsSoySauce && soySauceSprite) extras.push_back({"SoySauce", {soySauceSprite, size, SOY_SAUCE_TINT}});

    const float pitch = EXTRA_WIDTH * grid.slotSize + grid.slotSpacing;
    // Centres the row below the grid. With cells of 1 and a spacing of 0.1 the pitch is 0.9, so
    // three extras sit at -0.9, 0 and 0.9.
    Vec2 position(-pitch * static_cast<float>(Count(extras) - 1) / 2, -grid.Width(1) / 2 - size);
    for (const auto& [name, icon] : extras) {
        AddIcon(*createdItems, "Extra_" + name, icon, position, ITEM_SORTING_ORDER + 2);
        position.x += pitch;
    }
}

void OrderTicket::FitPopup(int recipeCount) const {
    if (!popupBackground) return;
    // The width grows with the number of recipes; the height stays that of a single one.
    const float width = recipeCount > 1 ? grid.Width(recipeCount) + 2 * gridPadding : singleRecipeSize.x;
    popupBackground->size = Vec2(width, singleRecipeSize.y);
}

void OrderTicket::SetDimmed(bool dimmed) {
    isDimmed = dimmed;
    if (dimmed) SetOpen(false);
    for (SpriteRenderer* picture : {spriteRenderer.Get(), portrait.Get()}) {
        if (picture) picture->SetAlpha(dimmed ? DIMMED_ALPHA : 1);
    }
}

void OrderTicket::SetOpen(bool open) {
    // Keeps the present alpha, or a change of colour would undo the dimming.
    if (spriteRenderer) spriteRenderer->SetColor((open ? hoverColor : normalColor).WithAlpha(spriteRenderer->Alpha()));
    SetActive(popupObject.Get(), open);
    timerBar.Show(open);
}

void OrderTicket::OnUpdate() {
    // Returns at once, because the line below reads the customer.
    if (!linkedCustomer || linkedCustomer->IsDeparting()) return Object().Destroy();
    if (IsOpen()) timerBar.SetShare(linkedCustomer->TimePercent());
}

}  // namespace game
