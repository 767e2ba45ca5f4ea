/*
 * Takes dishes in at the top and lets them leave by a click or by a drag. OnPointerDown() offers
 * the top dish to the inherited gesture, which is updated each frame; AutoSend() or
 * StartDragging() then takes the dish off through Release(), and TryDropDish() tries to place a
 * dragged one at the next station.
 */
#include "restaurant/dishwashing/dirty_stack.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/wash_line.h"

namespace game {

DirtyStack::DirtyStack() {
    dragThreshold = 15;
    clickTimeoutDuration = 0;
    pendingScaleSpeed = 0;
    dragSnapDuration = 0;
}

bool DirtyStack::TryPush(IDishwashable* dish) {
    if (!dish) return false;
    if (IsFull()) {
        OnStackFull.Raise();
        return false;
    }
    Push(*dish);
    PlaySound(stackSound);
    return true;
}

void DirtyStack::Release(IDishwashable& dish) {
    CancelPressOn(dish);
    Remove(dish);
}

void DirtyStack::SortFrom(IDishwashable& dish, int lowest) {
    // Inactive sprites are numbered too, so one that is shown later already has its place. From
    // 20, three sprites get 20, 21 and 22.
    for (auto* sprite : dish.DishObject().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
        sprite->sortingOrder = lowest++;
    }
}

void DirtyStack::OnPointerDown() {
    if (IDishwashable* top = Top()) TryPress(*top, dishScale);
}

void DirtyStack::AutoSend(IDishwashable& dish) {
    auto* basin = SoakingStation::Instance();
    // Asked before Release(), so that a dish the basin can't take stays on the stack.
    if (!basin || !basin->CanAcceptDish()) return;
    Release(dish);
    PlaySound(pickupSound);
    autoSend = StartRoutine(FlyInto(basin, dish));
}

void DirtyStack::StartDragging(IDishwashable& dish) {
    Release(dish);
    PlaySound(pickupSound);
}

bool DirtyStack::TryDropDish(IDishwashable& dish) {
    return TryDropOnNextStation(dish);
}

std::string DirtyStack::Tooltip(std::string_view name, std::string_view unit, std::string_view whenEmpty) const {
    if (!HasDishes()) return tooltip::Card(T(name), T(whenEmpty));
    return tooltip::Card(T(name), Format("{0} {1}", DishCount(), T(unit)), T("Click or Drag to Soak"));
}

}  // namespace game
