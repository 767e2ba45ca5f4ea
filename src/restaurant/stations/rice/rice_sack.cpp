/*
 * Lets the player drag a portion of raw rice from the sack to a cooker. A press creates a carried
 * sprite, OnUpdate moves it with the pointer, and on release it is offered to a cooker and then
 * destroyed whether or not one took it. Stock is used only when a cooker accepts, so a cancelled
 * drag costs nothing. draggedRice doubles as the flag for a drag in progress.
 */
#include "restaurant/stations/rice/rice_sack.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/shared/shelf.h"

namespace game {
namespace {

// Used both when the portion is created and while it follows the pointer, so its depth does not
// jump.
constexpr float PORTION_DEPTH = -1;

}  // namespace

void RiceSack::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void RiceSack::OnStart() {
    if (auto* stock = StockManager::Instance()) {
        stock->OnStockChanged.Subscribe(this, [this](const IngredientData* ingredient, int /*count*/) {
            if (ingredient == riceSackIngredient) UpdateTint();
        });
    }
    // Sets the first tint, as the subscription acts only on later changes.
    UpdateTint();
}

bool RiceSack::HasRice() const {
    auto* stock = StockManager::Instance();
    return stock && riceSackIngredient && stock->CanUseStock(riceSackIngredient);
}

int RiceSack::CurrentStock() const {
    auto* stock = StockManager::Instance();
    return stock && riceSackIngredient ? stock->GetStock(riceSackIngredient) : 0;
}

void RiceSack::UpdateTint() {
    // Two or more portions give the normal colour. One usable portion gives the low one, and so
    // does a stock of zero that may still be drawn on; otherwise the sack looks empty.
    SetTint(spriteRenderer, CurrentStock() > 1 ? normalColor : HasRice() ? lowStockColor : emptyColor);
}

void RiceSack::OnPointerEnter() {
    SetTint(spriteRenderer, selectedColor);
    PlaySfx(sfxHelper, hoverSound);
}

void RiceSack::OnPointerExit() {
    // During a drag the pointer leaves the sack, which stays highlighted until CancelDrag restores
    // its tint.
    if (!draggedRice) UpdateTint();
}

void RiceSack::OnPointerDown() {
    if (draggedRice) return;
    if (!HasRice()) return PlaySfx(sfxHelper, emptySound);
    // Falls back to the sack's sprite only if no portion sprite is set and there is a renderer to
    // read.
    const SpritePtr sprite = draggedRiceSprite || !spriteRenderer ? draggedRiceSprite : spriteRenderer->sprite;
    draggedRice = MakeCarriedSprite("DraggedRice", sprite, draggedRiceScale, PORTION_DEPTH);
    KitchenManager::DeselectIngredientStatic();
    SetTint(spriteRenderer, selectedColor);
    PlaySfx(sfxHelper, pickupSound);
}

void RiceSack::OnUpdate() {
    if (!draggedRice) return;
    FollowPointer(*draggedRice, PORTION_DEPTH);
    if (Input::Released()) OfferToCooker();
    // Comes after the offer, which still needs the portion's position.
    if (Input::Released() || CarryCancelled()) CancelDrag();
}

void RiceSack::OfferToCooker() {
    // Busy cookers are passed over, so a portion dropped within reach of a busy and an idle one
    // goes to the idle one.
    RiceCooker* cooker = FindFirstWhere<RiceCooker>([this](const RiceCooker& candidate) {
        return candidate.CanAddRice() && IsInReach(draggedRice->Position(), candidate.Position(), candidate.dropRadius);
    });
    if (!cooker) return;
    cooker->AddRice();
    if (auto* stock = StockManager::Instance()) stock->UseStock(riceSackIngredient);
}

void RiceSack::CancelDrag() {
    Destroy(std::exchange(draggedRice, nullptr));
    UpdateTint();
}

std::string RiceSack::GetTooltipText() const {
    const auto* stock = StockManager::Instance();
    const bool canGoNegative = stock && riceSackIngredient && riceSackIngredient->canGoNegative;
    // canGoNegative is true only when stock was found, which makes the call through stock valid
    // here.
    return ShelfTooltip(T("Rice Sack"), CurrentStock(), canGoNegative,
                        canGoNegative ? stock->GetOverusePenalty(riceSackIngredient) : 0);
}

}  // namespace game
