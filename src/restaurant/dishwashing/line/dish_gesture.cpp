/*
 * Turns a press on a held dish into a click or a drag. TryPress stores the dish, and UpdateGesture
 * then decides its fate frame by frame: AutoSend for a click, BeginDrag and UpdateDrag for a drag.
 * A dish that no target accepts goes through TakeBack, to its holder or else loose. The deriving
 * holder must call UpdateGesture regularly, or a press never resolves.
 */
#include "restaurant/dishwashing/line/dish_gesture.h"

#include "common/core/world/carry.h"
#include "engine/input/input.h"
#include "restaurant/dishwashing/basins/basin.h"
#include "restaurant/dishwashing/line/dish_handling.h"

namespace game {

bool DishGesture::TryPress(IDishwashable& dish, float scaleInHolder) {
    if (pendingDish || IsDishUnderWay()) return false;
    pendingDish = dish;
    mouseDownPos = Input::PointerPosition();
    mouseDownTime = Time::Now();
    restingScale = scaleInHolder;
    currentPendingScale = 1;
    return true;
}

void DishGesture::CancelPressOn(const IDishwashable& dish) {
    if (pendingDish == &dish) pendingDish = nullptr;
}

void DishGesture::UpdateGesture() {
    // The press comes first, so a dish that starts a drag here already follows the pointer in the
    // same update.
    if (pendingDish) UpdatePress();
    if (draggingDish) UpdateDrag();
}

void DishGesture::UpdatePress() {
    const float travel = Distance(Input::PointerPosition(), mouseDownPos);
    const bool isDrag = travel > dragThreshold;
    // With the defaults, a press held 0.2 s counts as a click below 4 pixels of travel. Between 4
    // and 8 pixels it waits for more travel or the release.
    const bool isHeldStill =
        clickTimeoutDuration > 0 && Time::Now() - mouseDownTime >= clickTimeoutDuration && travel < dragThreshold / 2;
    if (!isDrag && !isHeldStill && Input::Held()) return UpdatePendingScale();

    IDishwashable& dish = *std::exchange(pendingDish, nullptr);
    dish.DishObject().SetLocalScale(restingScale);
    isDrag ? BeginDrag(dish) : AutoSend(dish);
}

void DishGesture::UpdatePendingScale() {
    const float step = pendingScaleSpeed > 0 ? Time::Delta() * pendingScaleSpeed : 1;
    currentPendingScale = Lerp(currentPendingScale, pendingScaleMultiplier, step);
    pendingDish->DishObject().SetLocalScale(restingScale * currentPendingScale);
}

void DishGesture::BeginDrag(IDishwashable& dish) {
    StartDragging(dish);
    dish.SetDraggable(true);
    draggingDish = dish;
    snapStartPos = dish.DishObject().Position();
    snapElapsed = 0;
}

void DishGesture::UpdateDrag() {
    snapElapsed += Time::Delta();
    const float snap = snapElapsed < dragSnapDuration ? SmoothStep(snapElapsed / dragSnapDuration) : 1;
    draggingDish->DishObject().SetPosition(Lerp(snapStartPos, PointerAt(CARRY_DEPTH), snap));
    if (Input::Held()) return;

    IDishwashable& dish = *std::exchange(draggingDish, nullptr);
    if (!TryDropDish(dish)) TakeBack(dish);
}

Routine DishGesture::FlyInto(Ref<Basin> basin, Ref<IDishwashable> dish) {
    LockDish(*dish);
    co_await WaitFor(MoveDish(*dish, basin->GetNextSlotPosition(), Vec3(basin->dishScaleInStation), autoSendDuration));
    // The flight takes several frames, so both references are tested again on arrival.
    if (dish && !(basin && basin->TryAddDish(dish))) TakeBack(*dish);
}

void DishGesture::TakeBack(IDishwashable& dish) {
    if (!AddDishBack(dish)) LeaveLoose(dish);
}

}  // namespace game
