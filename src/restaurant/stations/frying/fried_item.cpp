#include "restaurant/stations/frying/fried_item.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/ingredients/side_dish_item.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/stations/frying/fryable_ingredient.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/shared/appliance_motion.h"

namespace game {

void FriedItem::Initialize(FryingPan& pan) {
    parentPan = pan;
    spriteRenderer = Object().GetOrAddComponent<SpriteRenderer>();
    if (!GetComponent<BoxCollider>()) AddTrigger(Object(), Vec2(1));
}

void FriedItem::OnDestroy() {
    HidePlateHints();
}

void FriedItem::StartRaw(SpritePtr sprite, float scale) {
    friedIngredient = nullptr;
    isFailed = isHovering = false;
    originalScale = Vec3(scale);
    Object().SetLocalScale(originalScale);
    Object().SetActive(true);
    SetSprite(std::move(sprite));
    GetComponent<BoxCollider>()->FitToSprite();
    UpdateTint();
}

void FriedItem::SetSprite(SpritePtr sprite) {
    spriteRenderer->sprite = std::move(sprite);
}

void FriedItem::SetSortingOrder(int order) {
    spriteRenderer->sortingOrder = order;
}

void FriedItem::SetFriedIngredient(const IngredientData* fried) {
    friedIngredient = fried;
    isFailed = false;
    SetSprite(fried->ingredientSprite);
    UpdateTint();
}

void FriedItem::SetAsFailed() {
    friedIngredient = nullptr;
    isFailed = true;
    UpdateTint();
}

void FriedItem::SetDraggable(bool canDrag) {
    isDraggable = canDrag;
    SetColliderEnabled(Object(), canDrag);
}

void FriedItem::UpdateTint() {
    SetTint(spriteRenderer, isFailed ? failedTint : isHovering ? hoverTint : colors::WHITE);
}

void FriedItem::OnUpdate() {
    if (isDragging) {
        FollowPointer(Object(), CARRY_DEPTH, dragOffset);
        platePulse.Update(plateHintPulseAmount, plateHintPulseSpeed);
        if (Input::Released()) Drop();
    } else if (isDraggable) {
        EaseScaleTowards(Object(), originalScale * (isHovering ? hoverScale : 1), hoverSpeed);
    }
}

void FriedItem::OnPointerEnter() {
    isHovering = isDraggable;
    UpdateTint();
}

void FriedItem::OnPointerExit() {
    isHovering = false;
    UpdateTint();
}

void FriedItem::OnPointerDown() {
    if (!isDraggable || !parentPan) return;
    isDragging = true;
    dragOffset = Vec2(Position()) - Input::PointerWorld();
    SetSortingOrder(CARRY_SORTING_ORDER);
    ShowPlateHints();
}

const SideDishData* FriedItem::FindSideDish() const {
    const auto* progression = ProgressionManager::Instance();
    if (!progression || !friedIngredient) return nullptr;
    const auto found = std::ranges::find(progression->allSideDishes, friedIngredient, &SideDishData::sourceIngredient);
    return found == progression->allSideDishes.end() ? nullptr : *found;
}

void FriedItem::ShowPlateHints() {
    const SideDishData* sideDish = FindSideDish();
    if (!sideDish) return;
    platePulse.Begin(sideDish->plateTier);
    if (auto* bin = TrashBin::Instance()) bin->ShowPlateHint(sideDish->plateTier);
}

void FriedItem::HidePlateHints() {
    platePulse.End();
    if (auto* bin = TrashBin::Instance()) bin->HidePlateHint();
}

void FriedItem::Drop() {
    isDragging = false;
    HidePlateHints();
    if (TryTrashAt(Position(), trashDropRadius) || TryPlaceOnPlate()) {
        parentPan->OnFoodRemoved();
    } else {
        parentPan->PutFoodBack();
    }
}

bool FriedItem::TryPlaceOnPlate() {
    if (!friedIngredient) return false;
    ServingPlate* plate = FindNearest<ServingPlate>(Position(), [this](const ServingPlate& candidate) {
        return IsPlateWaitingForFood(candidate) && IsInReach(Position(), candidate.Position(), plateDropRadius);
    });
    const SideDishData* sideDish = FindSideDish();
    if (!plate || (sideDish && !plate->CanAcceptSideDish(sideDish))) return false;
    plate->PlaceProduct(SideDishItem::Create(friedIngredient, Position()).Object());
    return true;
}

std::string FriedItem::GetTooltipText() const {
    if (!parentPan) return {};
    if (!isDraggable) return T("Frying...");
    if (isFailed) return T("Failed!") + '\n' + T("Drag to trash");
    return friedIngredient ? T(friedIngredient->ingredientName) + '\n' + T("Drag to plate") : "";
}

}  // namespace game
