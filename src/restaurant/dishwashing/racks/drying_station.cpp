/*
 * Takes in rinsed dishes, has them dried and sends them to the belt. A click leads to FocusDish
 * and the drying view, which ends in OnDryingComplete or OnMinigameCancelled; RewardDryDish gets
 * there without the cloth. Both ways of drying meet in FinishDrying, and SendDryPlateToBelt then
 * frees the slot. `focusedDish` marks the dish in the view, which keeps its slot meanwhile.
 */
#include "restaurant/dishwashing/racks/drying_station.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

bool IsWet(const IDishwashable* dish) {
    return dish && dish->IsDirtyDish() && dish->IsRinsed() && !dish->IsDried();
}

void MakeCleanReturn(IDishwashable& dish) {
    dish.ResetDishState();
    if (auto* plate = dynamic_cast<ServingPlate*>(&dish)) {
        plate->SetDirty(false);
        plate->isCleanReturn = true;
    } else if (auto* cup = dynamic_cast<TeaCup*>(&dish)) {
        cup->isCleanReturn = true;
    }
    // Locked, the dish cannot be grabbed on its way to the belt.
    LockDish(dish);
}

void HandToBelt(IDishwashable& dish) {
    auto* belt = ConveyorBelt::Instance();
    if (!belt) return;
    if (auto* plate = dynamic_cast<ServingPlate*>(&dish)) belt->AddCleanPlate(*plate);
    if (auto* cup = dynamic_cast<TeaCup*>(&dish)) belt->AddCleanCup(*cup);
}

}  // namespace

bool DryingStation::TryAddDish(IDishwashable* dish, bool skipLerp) {
    // IsWet also rejects null, so it must come before the dish is dereferenced.
    if (!IsWet(dish) || !HasRoomFor(*dish)) return false;
    PlaceDish(*dish, skipLerp ? Arrival::AtOnce : Arrival::Slide);
    PlaySound(placeDishSound);
    return true;
}

bool DryingStation::TryHandleClick(IDishwashable* dish) {
    if (!dish || focusedDish || !Holds(*dish)) return false;
    StartRoutine(ClickBounce(dish->DishObject()));
    // FinishDrying leaves a dried dish here when there is no belt, so a later click tries to send
    // it again.
    if (dish->IsDried()) {
        SendDryPlateToBelt(*dish, false);
    } else if (DryingMinigame::Instance()) {
        FocusDish(*dish);
    }
    return true;
}

Routine DryingStation::ClickBounce(Ref<GameObject> dish) {
    const Vec3 base = dish->LocalScale();
    co_await Rescale(dish, base * clickBounceScale, clickBounceDuration / 2, Ease::Linear);
    co_await Rescale(dish, base, clickBounceDuration / 2, Ease::Linear);
}

void DryingStation::FocusDish(IDishwashable& dish) {
    focusedDish = dish;
    // The dish gets its own picture and scale back before the view opens on it.
    ShowAsItCame(dish);
    DryingMinigame::Instance()->Open(&dish);
    UpdateVisuals();
}

void DryingStation::OnDryingComplete(bool skipLerp) {
    // The focus is cleared first, so the updates during FinishDrying no longer tint the rack as
    // busy. A second call finds no dish and only refreshes the visuals.
    if (IDishwashable* dish = std::exchange(focusedDish, nullptr)) FinishDrying(*dish, skipLerp);
    UpdateVisuals();
}

void DryingStation::OnMinigameCancelled() {
    if (IDishwashable* dish = std::exchange(focusedDish, nullptr)) StandInSlot(*dish);
    UpdateVisuals();
}

bool DryingStation::RewardDryDish(IDishwashable* dish, bool skipLerp) {
    if (!IsWet(dish)) return false;
    // A dish already in the view is finished by the view itself; going on to FinishDrying here
    // would handle it twice.
    if (auto* view = DryingMinigame::Instance(); view && focusedDish == dish) {
        view->Skip();
        return true;
    }
    // A dish from elsewhere needs a free slot first, since sending it on starts with RemoveDish. A
    // full rack refuses the reward.
    if (!Holds(*dish) && !TryAddDish(dish, true)) return false;
    FinishDrying(*dish, skipLerp);
    return true;
}

void DryingStation::FinishDrying(IDishwashable& dish, bool skipLerp) {
    dish.SetDried(true);
    SendDryPlateToBelt(dish, skipLerp);
    // Still held means that there was no belt to take it, so it goes back to its rack look.
    if (Holds(dish)) StandInSlot(dish);
    PlaySound(completeSound);
}

void DryingStation::SendDryPlateToBelt(IDishwashable& dish, bool skipLerp) {
    if (!ConveyorBelt::Instance()) return;
    // The dish must be in a slot here, because RemoveDish indexes by it.
    RemoveDish(dish);
    MakeCleanReturn(dish);
    if (skipLerp) {
        dish.DishObject().SetLocalScale(1);
        HandToBelt(dish);
    } else {
        // The belt check above guarantees that a drop position exists.
        const Vec3 target = JoinBeltGroup(dish.DishObject());
        MoveDish(dish, target, Vec3(1), beltLerpDuration).OnComplete([&dish] { HandToBelt(dish); });
    }
    PlaySound(sendToBeltSound ? sendToBeltSound : completeSound);
}

Vec3 DryingStation::JoinBeltGroup(GameObject& dish) {
    const Vec3 dropPoint = *BeltDropPosition();
    // The gap is measured from the last send, not from the group's first. With a window of 0.3,
    // sends at 10.0, 10.2 and 10.4 form one group, and one at 10.8 starts the next. The initial -1
    // lets a send at time 0 start a group too.
    const bool startsGroup = Time::Now() - std::exchange(lastBeltSendTime, Time::Now()) > stackTimeWindow;
    if (startsGroup) lastStackLeader = dish;
    // Followers take only x from the leader, as it stands at that moment; without a leader the
    // drop point is used.
    return startsGroup || !lastStackLeader ? dropPoint : WithX(dropPoint, lastStackLeader->Position().x);
}

std::optional<Vec3> DryingStation::BeltDropPosition() const {
    if (beltDropPoint) return beltDropPoint->Position();
    if (const auto* belt = ConveyorBelt::Instance()) return belt->StartPosition();
    return std::nullopt;
}

void DryingStation::UpdateVisuals() {
    DishRack::UpdateVisuals();
    // This must follow the base update, which sets the tint by whether the rack is loaded.
    if (focusedDish) SetTint(stationRenderer, focusedColor);
}

std::string DryingStation::Status() const {
    if (focusedDish) return T("Drying...");
    if (!HasDish()) return T("Empty");
    const std::string wet = Format("{0}: {1}", T("Wet"), WetDishCount());
    const std::string dry = Format("{0}: {1}", T("Dry"), DryDishCount());
    if (DryDishCount() == 0) return Format("{0} ({1})", wet, T("click to dry"));
    if (WetDishCount() == 0) return Format("{0} ({1})", dry, T("click to send"));
    // Reached only with both kinds present, such as "Wet: 2 | Dry: 1 (click dry to send)".
    return Format("{0} | {1} ({2})", wet, dry, T("click dry to send"));
}

std::string DryingStation::GetTooltipText() const {
    return Tooltip("Drying Station", Status());
}

}  // namespace game
