/*
 * Rinses dishes in hot water and then empties the basin into the drying rack. TryAddDish may start
 * a batch at once, and CompleteBatch marks the dishes rinsed and sends them on, immediately for a
 * reward or else after a short delay. A dish that finds no place in the rack stays in the basin,
 * where the gesture overrides let the player click or drag it.
 */
#include "restaurant/dishwashing/basins/rinse_station.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/dishwashing/line/dish_station_notification.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "restaurant/frontend/looping_sound.h"

namespace game {
namespace {

constexpr float DRIP_OFF_DURATION = 0.2f;

void ClearFoamOverlay(IDishwashable& dish) {
    // The walk goes over a snapshot, so destroying children does not disturb it.
    for (GameObject* child : dish.DishObject().ChildrenSnapshot()) {
        if (Contains(child->Name(), "Foam") || Contains(child->Name(), "Bubble")) child->Destroy();
    }
}

}  // namespace

void RinseStation::OnCreate() {
    if (!ClaimInstance()) return;
    rinseLoop = LoopingSound::AddTo(Object(), "RinseLoopAudio");
}

void RinseStation::OnUpdate() {
    // The base update has to be called from this override, or a running batch would never count
    // down.
    Basin::OnUpdate();
    UpdateGesture();
}

bool RinseStation::IsDueFor(const IDishwashable& dish) const {
    return dish.IsDirtyDish() && dish.IsScrubbed() && !dish.IsRinsed();
}

bool RinseStation::TryAddDish(IDishwashable* dish) {
    if (!dish || !IsDueFor(*dish) || Holds(*dish) || !CanAcceptDish()) return false;
    PlaceDish(*dish);
    if (ShouldAutoStart()) TryStartRinsing();
    return true;
}

void RinseStation::TryStartRinsing() {
    // The water is drawn last, so a call during a batch or with nothing to rinse costs none.
    // Rinsed dishes that still wait here are not charged for: one rinsed and one unrinsed dish
    // take a single portion.
    if (IsRinsing() || UnrinsedCount() == 0 || !TryDrawHotWater(UnrinsedCount())) return;
    StartBatch(rinseDuration);
    PlaySound(rinseSound);
    rinseLoop->Play(rinseLoopSound);
}

bool RinseStation::TryDrawHotWater(int portions) const {
    auto* tanks = WaterTankManager::Instance();
    // A scene without a tank manager rinses for free. Otherwise the result of UseHotWater decides
    // whether the batch starts.
    return !requiresHotWater || !tanks || tanks->UseHotWater(portions);
}

void RinseStation::CompleteBatch(bool isReward) {
    rinseLoop->Stop();
    for (IDishwashable* dish : GetCurrentDishesSnapshot()) {
        // Dishes left over from an earlier batch are already rinsed and need no second cleaning.
        if (dish->IsRinsed()) continue;
        ClearFoamOverlay(*dish);
        dish->SetRinsed(true);
    }
    PlaySound(completeSound);
    if (isReward) return AutoTransferToDryingStation();
    // The basin no longer counts as running during this delay. The list of dishes is read only
    // when the call fires, so it reflects what was added or taken meanwhile.
    CallAfter(DRIP_OFF_DURATION, [this] { AutoTransferToDryingStation(); });
}

void RinseStation::AutoTransferToDryingStation() {
    const std::vector<IDishwashable*> dishes = GetCurrentDishesSnapshot();
    // Sending changes the basin's list, so the loop walks a copy. Going from the last dish to the
    // first, a lift leaves the indexes of the dishes still to come unchanged.
    for (auto dish = dishes.rbegin(); dish != dishes.rend(); ++dish) SendToDrying(**dish, transferDuration);
}

Tween RinseStation::SendToDrying(IDishwashable& dish, float duration) {
    auto* rack = DryingStation::Instance();
    // These checks come before the lift, so a dish that clearly has to stay is not disturbed.
    if (!rack || rack->IsFull() || !dish.IsRinsed() || dish.IsDried()) return {};
    // Noted before the rack can move the dish, because ReplayArrival needs the old place.
    const Vec3 origin = dish.DishObject().Position();
    CancelPressOn(dish);
    Lift(dish);
    if (rack->TryAddDish(&dish, true)) return ReplayArrival(dish, origin, duration);
    // Lift has removed the slot, so a dish that the rack refuses is added again, now behind the
    // others.
    Append(dish);
    return {};
}

bool RinseStation::TryHandleClick(IDishwashable* dish) {
    return dish && !IsRinsing() && Holds(*dish) && dish->IsRinsed() && TryPress(*dish, dishScaleInStation);
}

void RinseStation::AutoSend(IDishwashable& dish) {
    autoSend = StartRoutine(WaitFor(SendToDrying(dish, autoSendDuration)));
}

bool RinseStation::TryDropDish(IDishwashable& dish) {
    auto* rack = DryingStation::Instance();
    // A drop outside the rack fails silently. Only a drop on the rack that it refuses brings up
    // the message.
    if (!rack || !rack->IsOverStation(dish)) return false;
    if (rack->TryAddDish(&dish)) return true;
    DishStationNotification::ShowNoSpaceInRack();
    return false;
}

bool RinseStation::AddDishBack(IDishwashable& dish) {
    // Append, unlike PlaceDish, neither makes the dish look submerged again nor plays the placing
    // sound.
    Append(dish);
    return true;
}

IDishwashable* RinseStation::GetRinsedDish() const {
    const std::vector<IDishwashable*> dishes = GetCurrentDishesSnapshot();
    const auto found = std::ranges::find_if(dishes, &IDishwashable::IsRinsed);
    return found == dishes.end() ? nullptr : *found;
}

DishRack* RinseStation::NextRack() const {
    return DryingStation::Instance();
}

Color RinseStation::Tint() const {
    return IsRinsing() ? rinsingColor : HasDish() ? hasPlateColor : emptyColor;
}

std::string RinseStation::GetTooltipText() const {
    const std::string status = IsRinsing()           ? T("Rinsing...")
                               : !HasDish()          ? T("Empty")
                               : UnrinsedCount() > 0 ? T("Click button to rinse")
                                                     : T("Click or Drag to Drying");
    return Tooltip("Rinse Station", status);
}

}  // namespace game
