/*
 * Chooses the pointer's state and redraws it when the state changes. Two sources drive it: each
 * update looks at the button and the colliders under the pointer, while kitchen events put an
 * ingredient in the hand and take it out. Both end in SetState, which records the state and then
 * changes sprite, pose, overlay and badge. While an ingredient is held the update does nothing, so
 * only the deselect event ends that state.
 */
#include "restaurant/areas/cursor/cursor_manager.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/system_cursor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycasters.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

constexpr int POINTER_SORTING_ORDER = 999;

// The marker decides alone unless the object is also a serving plate, which must be draggable too.
bool InvitesTheHand(const Collider* collider) {
    const auto* marker = collider->GetComponent<CursorHoverable>();
    const auto* plate = collider->GetComponent<ServingPlate>();
    return marker && marker->isActive && (!plate || plate->IsDraggable());
}

}  // namespace

void CursorManager::OnCreate() {
    ReplaceInstance();
    Canvas* canvas = pointerImage ? pointerImage->Object().GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return;

    canvas->sortingOrder = POINTER_SORTING_ORDER;
    // Sorted this high, the canvas could otherwise take the pointer hits meant for the panels
    // beneath it.
    if (auto* raycaster = canvas->GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(false);
    SystemCursor::Current().visible = IsActiveCursor;
    canvas->Object().SetActive(!IsActiveCursor);
}

void CursorManager::OnStart() {
    if (pointerImage) {
        const RectTransform& rect = RectTransform::Of(*pointerImage);
        // Recorded before any state change, since an ingredient alters size, pivot and position,
        // and leaving that state restores them from here.
        restingPose = {rect.Size(), rect.Pivot(), rect.AnchoredPosition()};
        pointerImage->raycastTarget = false;
        if (!normalCursor) normalCursor = pointerImage->GetSprite();
        BuildAttachments();
    }
    // Subscribes after the attachments are built, because showing an ingredient uses the badge.
    if (auto* kitchen = KitchenManager::Instance()) {
        kitchen->OnIngredientSelected.Subscribe(this, &CursorManager::OnIngredientSelected);
        kitchen->OnIngredientDeselected.Subscribe(this, [this] { SetState(CursorState::Normal); });
    }
    if (auto* stock = StockManager::Instance()) stock->OnStockChanged.Subscribe(this, &CursorManager::OnStockChanged);
}

void CursorManager::OnDestroy() {
    SystemCursor::Current().visible = true;
}

void CursorManager::BuildAttachments() {
    // Without either sprite there is no overlay, and the badge hangs on the pointer image itself.
    if (const SpritePtr& hand = grabOverlaySprite ? grabOverlaySprite : dragCursor) {
        grabOverlayImage = GameObject::CreateInactive("GrabOverlay", &pointerImage->Object()).AddComponent<Image>();
        grabOverlayImage->SetSprite(hand);
        grabOverlayImage->preserveAspect = true;
        RectTransform& rect = RectTransform::Of(*grabOverlayImage);
        rect.SetSize(grabOverlaySize);
        rect.SetAnchoredPosition(grabOverlayOffset);
    }
    stockBadge.emplace((grabOverlayImage ? grabOverlayImage : pointerImage)->Object(), badgeStyle);
}

void CursorManager::OnUpdate() {
    if (currentState == CursorState::Ingredient) return;

    CursorState wanted = CursorState::Normal;
    if (!DaySummaryPanel::IsBlockingInput() && !IsCityMapOpen()) {
        // A drag lasts until the button is released, even when the pointer leaves the collider.
        // The summary panel or the city map ends it at once, since this check is skipped then.
        if (currentState == CursorState::Drag && !Input::Released()) return;
        // Only a press made over the object starts a drag; a button already held when the pointer
        // arrives gives Hover.
        if (IsOverHoverable()) wanted = Input::Pressed() && Input::Held() ? CursorState::Drag : CursorState::Hover;
    }
    if (wanted != currentState) SetState(wanted);
}

bool CursorManager::IsOverHoverable() const {
    return Camera::Main() &&
           std::ranges::any_of(Physics::OverlapPointAll(Input::PointerWorld(), hoverLayerMask), InvitesTheHand);
}

void CursorManager::ForceDragCursor() {
    if (currentState != CursorState::Ingredient) SetState(CursorState::Drag);
}

void CursorManager::ForceReset() {
    if (currentState != CursorState::Ingredient) SetState(CursorState::Normal);
}

void CursorManager::SetState(CursorState state) {
    // Set before the image check, so CurrentState() is right even with nothing to draw.
    currentState = state;
    if (!pointerImage) return;

    SetActive(grabOverlayImage, state == CursorState::Ingredient);
    if (state == CursorState::Ingredient) return ShowIngredient();

    const SpritePtr& special = state == CursorState::Drag ? dragCursor : hoverCursor;
    // For Normal, special refers to the hover sprite, but the first test discards it. A missing
    // hover or drag sprite falls back to the normal one.
    ShowPicture(state != CursorState::Normal && special ? special : normalCursor, restingPose);
    if (stockBadge) stockBadge->Hide();
}

void CursorManager::ShowPicture(SpritePtr sprite, const ImagePose& pose) {
    pointerImage->SetSprite(std::move(sprite));
    RectTransform& rect = RectTransform::Of(*pointerImage);
    rect.SetSize(pose.size);
    rect.SetPivot(pose.pivot);
    rect.SetAnchoredPosition(pose.anchoredPosition);
}

void CursorManager::ShowIngredient() {
    const IngredientData& ingredient = *currentIngredientData;
    const bool isPoured = ingredient.ingredientType == IngredientType::Sauce && ingredient.cursorSprite;
    // Compares addresses, so an entry matches only the very same ingredient record; the first
    // match wins.
    const auto custom = std::ranges::find(ingredientCursorSizes, &ingredient, &IngredientCursorSize::ingredient);
    const Vec2 size = custom == ingredientCursorSizes.end() ? ingredientCursorSize : custom->size;
    ShowPicture(isPoured ? ingredient.cursorSprite : ingredient.ingredientSprite, {size, anchor::CENTER, Vec2(0)});

    auto* stock = StockManager::Instance();
    stockBadge->Show(stock ? stock->GetStock(&ingredient) : ingredient.startingStock);
}

void CursorManager::OnIngredientSelected(const IngredientData* ingredient) {
    if (!ingredient || !ingredient->ingredientSprite) return;
    // Must come before SetState, which reads the ingredient through this pointer.
    currentIngredientData = ingredient;
    SetState(CursorState::Ingredient);
}

void CursorManager::OnStockChanged(const IngredientData* ingredient, int newStock) {
    if (currentState == CursorState::Ingredient && ingredient == currentIngredientData && stockBadge) {
        stockBadge->Show(newStock);
    }
}

}  // namespace game
