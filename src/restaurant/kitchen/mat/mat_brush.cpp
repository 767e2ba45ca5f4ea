/*
 * On each update the brush finds the empty slot nearest to the pointer, previews the ingredient in
 * hand there and lets a running stroke fill it. BeginStroke opens a stroke at a slot, which the
 * stroke itself then leaves alone. The stroke ends when the button is released, the stock refuses
 * or runs out, the hand is emptied or the mat is closed to laying.
 */
#include "restaurant/kitchen/mat/mat_brush.h"

#include "common/core/world/carry.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"

namespace game {
namespace {

constexpr float PREVIEW_MARGIN = 0.25f;  ///< Around the mat's picture.
constexpr float PREVIEW_DEPTH = -1;
constexpr int PREVIEW_ORDER = 100;
constexpr float STROKE_PIXEL_THRESHOLD = 15;

}  // namespace

void MatBrush::Update() {
    const IngredientData* inHand = KitchenManager::InHand();
    if (!inHand || mat.HasAssembledSushi() || mat.IsLocked()) {
        HidePreview();
        stroke.reset();
        return;
    }
    const int slot = SlotUnderPointer();
    slot == NO_SLOT ? HidePreview() : ShowPreview(slot, *inHand);
    // Runs after the preview, because the stroke paints whichever slot the preview has just
    // settled on.
    UpdateStroke(*inHand);
}

int MatBrush::SlotUnderPointer() const {
    if (EventSystem::IsPointerOverUI()) return NO_SLOT;
    const Vec2 point = Input::PointerWorld();
    const auto* picture = mat.GetComponent<SpriteRenderer>();
    // A mat without a picture skips this test, and only the reach of the grid limits the pointer.
    if (picture && !picture->Bounds().Expanded(PREVIEW_MARGIN).Contains(point)) return NO_SLOT;
    return mat.Grid().FindNearestEmptySlot(point, mat.Slots());
}

void MatBrush::ShowPreview(int slot, const IngredientData& ingredient) {
    if (!previewRenderer) previewRenderer = AddSprite(mat.Object(), "IngredientPreview", nullptr, {}, PREVIEW_ORDER);
    // The sound plays only when the slot changes. HidePreview resets the slot, so coming back to
    // the same one sounds again.
    if (std::exchange(currentPreviewSlot, slot) != slot) mat.PlaySound(mat.gridHoverSound);
    previewRenderer->sprite = ingredient.ingredientSprite;
    previewRenderer->SetColor(mat.previewTint.WithAlpha(mat.previewAlpha));
    previewRenderer->SetPosition(WithZ(mat.Grid().SlotPosition(slot), PREVIEW_DEPTH));
    previewRenderer->Object().SetLocalScale({ingredient.placedScale, 1});
    SetActive(previewRenderer, true);
}

void MatBrush::HidePreview() {
    SetActive(previewRenderer, false);
    currentPreviewSlot = NO_SLOT;
}

void MatBrush::BeginStroke(int slot) {
    stroke = Stroke{.lastSlot = slot, .startScreenPosition = Input::PointerPosition()};
}

void MatBrush::UpdateStroke(const IngredientData& ingredient) {
    if (!Input::Held()) stroke.reset();
    if (!stroke) return;
    // Once confirmed, a stroke stays so even if the pointer returns to its start. A press that
    // wanders 14 pixels is still a click and paints no neighbouring slot; from 15 on it is a
    // stroke.
    stroke->confirmed |= Distance(Input::PointerPosition(), stroke->startScreenPosition) >= STROKE_PIXEL_THRESHOLD;
    if (stroke->confirmed && currentPreviewSlot != NO_SLOT && currentPreviewSlot != stroke->lastSlot) {
        Paint(currentPreviewSlot, ingredient);
    }
}

void MatBrush::Paint(int slot, const IngredientData& ingredient) {
    // Needs no null test: a stroke is only updated with an ingredient in hand, and InHand gives
    // one only if there is a kitchen.
    KitchenManager& kitchen = *KitchenManager::Instance();
    if (!kitchen.CheckStockFor(ingredient, PointerAt())) {
        // Ending the stroke here makes the error sound once, not again on each update while the
        // button is held.
        stroke.reset();
        mat.PlaySound(mat.errorSound);
        return;
    }
    stroke->lastSlot = slot;
    kitchen.SpendStockOf(ingredient, mat.Grid().SlotPosition(slot));
    mat.PlaceIngredientInSlot(slot, ingredient);
    kitchen.OnIngredientPlaced.Raise(&ingredient);
    // Stops after the last piece, so the next slot does not bring up the error. Ingredients that
    // may go negative paint on.
    if (!ingredient.canGoNegative && !ingredient.HasStock()) stroke.reset();
}

}  // namespace game
