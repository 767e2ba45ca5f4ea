/*
 * Takes soaked dishes into the rack, marks them scrubbed and passes them on to the rinse basin. A
 * dish moves on by AutoSend's flight, by a drop over the basin or through TakeDish, and it is out
 * of the rack before any of these hands it over. AddDishBack puts a dish in again without the
 * checks and sounds of a first arrival.
 */
#include "restaurant/dishwashing/racks/scrubbing_station.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/line/dish_handling.h"

namespace game {

bool ScrubbingStation::TryAddDish(IDishwashable* dish) {
    if (!dish || !HasRoomFor(*dish) || !dish->IsDirtyDish() || !dish->IsSoaked()) return false;
    // Arrival itself does the scrubbing. A dish that was scrubbed before gets in too, but without
    // the scrub sound.
    if (!dish->IsScrubbed()) {
        dish->SetScrubbed(true);
        PlaySfx(sfxHelper, scrubCompleteSound);
    }
    PlaceDish(*dish, Arrival::Slide);
    PlaySound(placeDishSound);
    return true;
}

void ScrubbingStation::AddDishFromSoaking(IDishwashable* dish, float incomingScale) {
    if (!dish || !HasRoomFor(*dish)) return;
    dish->DishObject().SetLocalScale(incomingScale);
    PlaceDish(*dish, Arrival::AtOnce);
    PlaySound(placeDishSound);
}

bool ScrubbingStation::AddDishBack(IDishwashable& dish) {
    if (!HasRoomFor(dish)) return false;
    PlaceDish(dish, Arrival::Slide);
    return true;
}

bool ScrubbingStation::TryHandleClick(IDishwashable* dish) {
    return dish && Holds(*dish) && dish->IsScrubbed() && TryPress(*dish, dishScaleInStation);
}

void ScrubbingStation::AutoSend(IDishwashable& dish) {
    auto* basin = RinseStation::Instance();
    // The basin is asked before the dish is removed, so a refusal leaves it in its slot.
    if (!basin || !basin->CanAcceptDish()) return;
    RemoveDish(dish);
    autoSend = StartRoutine(FlyInto(basin, dish));
}

bool ScrubbingStation::TryDropDish(IDishwashable& dish) {
    auto* basin = RinseStation::Instance();
    // A miss fails quietly; the refusal is shown only when the basin was hit but did not take the
    // dish.
    if (!basin || !basin->IsOverStation(dish)) return false;
    if (basin->TryAddDish(&dish)) return true;
    basin->ShowRefusal();
    return false;
}

IDishwashable* ScrubbingStation::TakeDish(IDishwashable* preferredDish) {
    if (IsDishUnderWay() || !HasDish()) return nullptr;
    IDishwashable& dish = preferredDish && Holds(*preferredDish) ? *preferredDish : *GetCurrentDishesSnapshot().front();
    CancelPressOn(dish);
    RemoveDish(dish);
    LockDish(dish);
    return &dish;
}

std::string ScrubbingStation::GetTooltipText() const {
    // One scrubbed dish is enough for the rinse hint, even with unscrubbed ones beside it.
    const std::string status = HasScrubbed() ? T("Click or Drag to Rinse")
                               : HasDish()   ? T("Soapy dish waiting")
                                             : T("Empty");
    return Tooltip("Scrubbing Station", status);
}

}  // namespace game
