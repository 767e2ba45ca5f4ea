/*
 * Shows the piece on a grill slot and passes a click on it to the grill, but only while that slot
 * is Ready. Readiness is read from the grill on each use, so nothing here has to be told when
 * grilling ends. Initialize must run before Show or SetSortingOrder, because it fetches the
 * renderer both of them use.
 */
#include "restaurant/stations/grill/grilled_meat.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/shared/appliance_motion.h"

namespace game {

void GrilledMeat::OnCreate() {
    // A collider already on the object is kept; the unit trigger is only a fallback.
    if (!GetComponent<Collider>()) AddTrigger(Object(), Vec2(1));
}

void GrilledMeat::Initialize(Grill& grill, int index) {
    parentGrill = grill;
    slotIndex = index;
    spriteRenderer = Object().GetOrAddComponent<SpriteRenderer>();
}

// Sets the rest size as well as the current one, since OnUpdate works from originalScale. With a
// scale of 0.5 and the default hoverScale, a hovered ready piece grows towards 0.55.
void GrilledMeat::SetScale(float scale) {
    originalScale = Vec3(scale);
    Object().SetLocalScale(originalScale);
}

void GrilledMeat::SetSortingOrder(int order) {
    spriteRenderer->sortingOrder = order;
}

void GrilledMeat::Show(SpritePtr sprite) {
    spriteRenderer->sprite = std::move(sprite);
    Object().SetActive(true);
}

bool GrilledMeat::IsReady() const {
    return parentGrill && parentGrill->GetSlotState(slotIndex) == GrillState::Ready;
}

void GrilledMeat::OnUpdate() {
    if (IsReady()) {
        EaseScaleTowards(Object(), originalScale * (isHovering ? hoverScale : 1), hoverSpeed);
    } else {
        // Outside Ready the size is set at once rather than eased, so a piece laid after an
        // enlarged one does not start out too big.
        Object().SetLocalScale(originalScale);
    }
}

void GrilledMeat::OnPointerEnter() {
    isHovering = true;
    if (IsReady()) SetTint(spriteRenderer, hoverTint);
}

void GrilledMeat::OnPointerExit() {
    isHovering = false;
    // The tint is reset whatever the state, because the slot may have left Ready while the pointer
    // was over the piece.
    SetTint(spriteRenderer, colors::WHITE);
}

void GrilledMeat::OnPointerDown() {
    if (IsReady()) parentGrill->CollectMeat(slotIndex);
}

std::string GrilledMeat::GetTooltipText() const {
    if (!parentGrill) return {};
    switch (parentGrill->GetSlotState(slotIndex)) {
        case GrillState::HasMeat:
            return T(parentGrill->GetSlotRawIngredient(slotIndex)->ingredientName) + '\n' +
                   T("Raw - Press button to grill");
        case GrillState::Grilling: return T("Grilling...");
        case GrillState::Ready:
            // Reads only the grilled ingredient, as a piece returned from the mat has no raw one.
            return Format("{0}\n{1} ({2} {3})", T(parentGrill->GetSlotGrilledIngredient(slotIndex)->ingredientName),
                          T("Click to select"), parentGrill->GetSlotRemainingUses(slotIndex), T("left"));
        case GrillState::Idle: break;
    }
    return {};
}

}  // namespace game
