/*
 * Runs a timed batch over the dishes in its slots, while derived basins decide which dishes count
 * and what finishing does to them. Dishes enter through Append and leave through Lift. StartBatch
 * sets the countdown, OnUpdate runs it down, and FinishBatch hands over to CompleteBatch. A reward
 * goes straight to that last step.
 */
#include "restaurant/dishwashing/basins/basin.h"

#include "common/core/world/pie_timer.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/dishwashing/line/dish_station_notification.h"
#include "restaurant/dishwashing/line/push_button.h"
#include "restaurant/dishwashing/racks/dish_rack.h"

namespace game {
namespace {

constexpr int PIE_SORTING_ORDER = 50;

}  // namespace

void Basin::OnStart() {
    const PieStyle pie{PieStyle::Wedge::Shrinks, pieTimerSize, pieTimerBgColor, pieTimerFillColor, PIE_SORTING_ORDER};
    pieTimer = PieTimer::Create(Object(), "PieTimer", pieTimerOffset, pie);
    if (actionButton) {
        // UpdateActionButton switches the button's collider on and off, so a button without one
        // gets a unit box here.
        if (!actionButton->GetComponent<Collider>()) actionButton->AddComponent<BoxCollider>(Vec2(1));
        actionButton->GetOrAddComponent<PushButton>().OnPressed.Subscribe(this, &Basin::TryStart);
    }
    WashStation::OnStart();
}

bool Basin::CanAcceptDish() const {
    const DishRack* rack = NextRack();
    // Dishes already in the basin count against the rack's room. With one in the water and one
    // free rack slot, 1 < 1 fails and a second dish is refused, although the basin has space for
    // it.
    return !IsFull() && !isRunning && (!rack || DishCount() < rack->FreeSlots());
}

void Basin::ShowRefusal() const {
    IsFull() || isRunning ? DishStationNotification::ShowStationFull() : DishStationNotification::ShowNoSpaceInRack();
}

void Basin::PlaceDish(IDishwashable& dish) {
    Append(dish);
    SetDishAlpha(dish, submergedAlpha);
    PlaySound(placeDishSound);
}

void Basin::Append(IDishwashable& dish) {
    // Slots whose dish is gone are dropped first, so that the new dish gets the index right after
    // the remaining ones.
    std::erase_if(currentDishes, [](const Slot& slot) { return !slot.dish; });
    // The scale has to be stored before the next line overwrites it, because Lift restores it from
    // the slot.
    currentDishes.push_back({dish, dish.DishObject().LocalScale()});
    dish.DishObject().SetLocalScale(dishScaleInStation);
    HoldDish(dish);
    LerpToSlot(dish, SlotOf(dish));
    UpdateVisuals();
}

void Basin::Lift(IDishwashable& dish) {
    // Expects a dish that the basin holds, since the slot index is used without a check.
    const auto slot = currentDishes.begin() + SlotOf(dish);
    StopDish(dish);
    dish.DishObject().SetLocalScale(slot->originalScale);
    SetDishAlpha(dish, 1);
    currentDishes.erase(slot);
    UpdateVisuals();
}

bool Basin::ShouldAutoStart() const {
    if (IsFull()) return true;
    // A half-full basin holds off while another dirty dish still has this work ahead of it. Once
    // none is found, it starts with the single dish it has.
    const auto isStillToCome = [this](const IDishwashable& dish) {
        return dish.IsDirtyDish() && IsAheadOf(dish) && !Holds(dish);
    };
    return HasDish() && !FindFirstWhere<IDishwashable>(isStillToCome);
}

void Basin::StartBatch(float duration) {
    isRunning = true;
    batchDuration = secondsLeft = duration;
    pieTimer->Show();
    UpdateVisuals();
}

void Basin::OnUpdate() {
    if (!isRunning) return;
    secondsLeft -= Time::Delta();
    if (secondsLeft <= 0) return FinishBatch(false);
    // With 0.5 s left of a 2 s batch, the progress is 1 - 0.5 / 2 = 0.75.
    pieTimer->SetProgress(1 - secondsLeft / batchDuration);
}

void Basin::FinishBatch(bool isReward) {
    // Cleared before CompleteBatch, whose overrides may lift dishes and so refresh the tint and
    // the button, which both read this flag.
    isRunning = false;
    pieTimer->Hide();
    CompleteBatch(isReward);
    UpdateVisuals();
}

bool Basin::RewardCompleteCurrentBatch() {
    // The batch need not be running, so dishes that are only waiting are finished as well.
    if (!HasDish()) return false;
    FinishBatch(true);
    return true;
}

bool Basin::RewardProcessDish(IDishwashable* dish) {
    if (!dish || !IsDueFor(*dish)) return false;
    // A dish already in the basin skips the check for room. Either way the whole basin is
    // finished, not just this dish.
    if (!Holds(*dish)) {
        if (!CanAcceptDish()) return false;
        PlaceDish(*dish);
    }
    return RewardCompleteCurrentBatch();
}

void Basin::UpdateVisuals() {
    SetTint(stationRenderer, Tint());
    UpdateActionButton();
}

void Basin::UpdateActionButton() {
    if (!actionButton) return;
    // Dishes that are done here but still wait for room in the rack do not light the button.
    const auto hasWork = [this](const Slot& slot) { return slot.dish && IsAheadOf(*slot.dish); };
    const bool isActive = !isRunning && std::ranges::any_of(currentDishes, hasWork);
    SetTint(actionButton->GetComponent<SpriteRenderer>(), isActive ? buttonActiveColor : buttonInactiveColor);
    SetColliderEnabled(*actionButton, isActive);
}

void Basin::PlaySound(Clip clip) const {
    PlaySfx(sfxHelper, clip);
}

}  // namespace game
