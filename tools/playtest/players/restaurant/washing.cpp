/*
 * Washes the restaurant's dishes by pointer, one small step per call, and decides each step from
 * what the stations, stacks and supplies report. DoWashingChore tries its chores in a fixed order
 * and stops at the first that returns true, so a caller can repeat it until it returns false. No
 * progress is remembered between calls: the chores read the station singletons again, which must
 * exist by then. Waits after a drag or a rub let the game catch up, so that the next call sees the
 * result.
 */
#include "players/restaurant/washing.h"

#include "engine/graphics/sprite_renderer.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/drying/drying_cloth.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/dishwashing/supplies/soap_controller.h"
#include "restaurant/dishwashing/supplies/soap_refill_item.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "restaurant/kitchen/plates/dishwashable.h"
#include "scenes/restaurant/floor_plan.h"

namespace playtest {
namespace {

using namespace game;

/// For a dish that was sent on to land, so that its basin counts it.
constexpr float FLIGHT_TIME = 0.3f;

bool NeedsWashing(const IDishwashable& dish) {
    return dish.IsDirtyDish() && !dish.IsDried();
}

bool IsInWashingArea(const IDishwashable& dish) {
    return dish.DishObject().Position().x > floor_plan::VIEW_HALF_WIDTH;
}

// Dishes held by a station or a stack are ruled out because FeedBasins and DryNextDish handle
// those. PickUpLooseDish runs before both and would otherwise drag them out of turn.
bool IsLyingLoose(const IDishwashable& dish) {
    return NeedsWashing(dish) && dish.IsDraggable() && IsInWashingArea(dish) && !IsOnBelt(dish.DishObject()) &&
           !FindFirstWhere<WashStation>([&dish](const WashStation& station) { return station.Holds(dish); }) &&
           !FindFirstWhere<DishStack>([&dish](const DishStack& stack) { return Contains(stack.Dishes(), &dish); });
}

// The first stage still missing decides: a dish that is soaked but not scrubbed goes to the
// scrubbing rack. Even a dried dish would yield the drying rack, so callers filter with
// NeedsWashing first.
const WashStation& NextStationFor(const IDishwashable& dish) {
    if (!dish.IsSoaked()) return *SoakingStation::Instance();
    if (!dish.IsScrubbed()) return *ScrubbingStation::Instance();
    if (!dish.IsRinsed()) return *RinseStation::Instance();
    return *DryingStation::Instance();
}

// Skips a loose dish whose next station is occupied and takes another whose station is empty, so
// one blocked stage does not hold up the rest.
bool PickUpLooseDish(Driver& driver) {
    const auto* dish = FindFirstWhere<IDishwashable>(
        [](const IDishwashable& one) { return IsLyingLoose(one) && !NextStationFor(one).HasDish(); });
    if (dish) driver.Drag(dish->DishObject(), NextStationFor(*dish));
    return dish != nullptr;
}

// Water comes before soap, and one supply at most is refilled per call. Hot water must suffice for
// a rinse basin with all its slots full. Soap that is short but too dear gives false, so the
// chores after this one still get their turn.
bool RefillSupplies(Driver& driver) {
    const WaterTankManager& tanks = *WaterTankManager::Instance();
    const SoapController& soap = *SoapController::Instance();
    if (!tanks.HasColdWaterForRefill()) {
        driver.Click("ColdTankRefill");
    } else if (!tanks.HasHotWater(RinseStation::Instance()->maxSlots)) {
        driver.Click("HotTankRefill");
    } else if (soap.currentSoapCapacity < soap.soapUsedPerDrop && soap.CanAffordRefill()) {
        driver.Click(*FindFirst<SoapRefillItem>());
    } else {
        return false;
    }
    return true;
}

bool FeedBasins(Driver& driver, Pass pass) {
    // Always true, so that returning its result reports the chore as done.
    const auto send = [&](const Target& dish, const Basin& basin) {
        pass == Pass::ByClick ? driver.Click(dish) : driver.Drag(dish, basin);
        driver.Wait(FLIGHT_TIME);
        return true;
    };
    const ScrubbingStation& rack = *ScrubbingStation::Instance();
    const RinseStation& rinse = *RinseStation::Instance();
    // Emptying the rack into the rinse basin comes before soaking anything new. HasDish also
    // guards the call to back(), which needs a dish in the snapshot.
    if (rack.HasDish() && rinse.CanAcceptDish())
        return send(rack.GetCurrentDishesSnapshot().back()->DishObject(), rinse);

    const SoakingStation& soaking = *SoakingStation::Instance();
    if (!soaking.CanAcceptDish()) return false;
    if (DirtyCupStack::Instance()->HasDishes()) return send(*DirtyCupStack::Instance(), soaking);
    return DirtyDishStack::Instance()->HasDishes() && send(*DirtyDishStack::Instance(), soaking);
}

bool DryNextDish(Driver& driver) {
    const DryingStation& rack = *DryingStation::Instance();
    if (!rack.HasDish()) {
        // With the rack empty, a rinsed dish may still sit in the basin; a click sends it on, and
        // a later call dries it.
        const IDishwashable* leftInBasin = RinseStation::Instance()->GetRinsedDish();
        if (leftInBasin) driver.Click(leftInBasin->DishObject());
        return leftInBasin != nullptr;
    }
    driver.Click(rack.GetCurrentDishesSnapshot().back()->DishObject());
    Await(
        driver, [] { return DryingMinigame::Instance()->IsOpen(); }, 1);
    return DryOpenDish(driver);
}

/// A basin waits for a second dish while any other needs it, even one that is still at a seat.
bool StartWaitingBasin(Driver& driver) {
    const SoakingStation& soaking = *SoakingStation::Instance();
    const RinseStation& rinse = *RinseStation::Instance();
    if (soaking.IsSoaking() || rinse.IsRinsing() || (!soaking.HasDish() && !rinse.HasDish())) return false;
    // When both basins hold dishes, soaking is started and rinsing is left to a later call.
    driver.Click(*(soaking.HasDish() ? soaking.actionButton : rinse.actionButton));
    return true;
}

}  // namespace

bool DoWashingChore(Driver& driver, Pass pass) {
    return DryOpenDish(driver) || RefillSupplies(driver) || PickUpLooseDish(driver) || FeedBasins(driver, pass) ||
           DryNextDish(driver) || StartWaitingBasin(driver);
}

bool DryOpenDish(Driver& driver) {
    constexpr float STROKE_SPACING = 1.2f;
    const DryingMinigame& view = *DryingMinigame::Instance();
    const DryingStation& rack = *DryingStation::Instance();
    if (!view.IsOpen()) return false;

    const DryingCloth& cloth = *view.MatchingCloth();
    // Read before the rubbing starts, since the rack has no focused dish any more once this one is
    // finished.
    const Rect area = rack.FocusedDish()->DishObject().GetComponent<SpriteRenderer>()->Bounds();
    Await(
        driver, [&cloth] { return cloth.CanDry(); }, cloth.airDryDuration + 1);
    driver.Press(cloth);
    // Rows run from half a spacing below the top edge down to the bottom. A dish from y = 0 to 3.2
    // gets rows at 2.6, 1.4 and 0.2. The loop ends early if the view closes.
    for (float y = area.max.y - STROKE_SPACING / 2; y > area.min.y && view.IsOpen(); y -= STROKE_SPACING) {
        // The button stays down between rows, so the way back to the left edge rubs the dish as
        // well.
        for (const float x : {area.min.x, area.max.x}) driver.Move(Target::InWorld(Vec2(x, y)), Driver::CARRY_TIME);
    }
    driver.Release();
    Await(
        driver, [&rack] { return !rack.HasFocusedDish(); }, 2);
    return true;
}

int CountDishesToWash() {
    return static_cast<int>(std::ranges::count_if(FindAll<IDishwashable>(), [](const IDishwashable* dish) {
        // A dish on the belt counts wherever it is, even before it reaches the washing area.
        return NeedsWashing(*dish) && (IsInWashingArea(*dish) || IsOnBelt(dish->DishObject()));
    }));
}

}  // namespace playtest
