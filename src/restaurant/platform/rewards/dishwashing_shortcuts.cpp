/*
 * Carries out the three washing-up rewards. Soaking and rinsing share their templates: HasWork
 * decides whether the button has something to offer and ProcessAll does the work, while a Source
 * type says where waiting dishes are counted, taken from and put back. Drying needs no source and
 * works on its rack directly. The advert lies between the press and the reward, so OnSuccess
 * checks the tutorial again and each action looks at its station afresh.
 */
#include "restaurant/platform/rewards/dishwashing_shortcuts.h"

#include "restaurant/day/day_manager.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr int FIRST_DAY_WITH_SHORTCUTS = 2;

enum class DishKind { Plate, Cup };

DishKind KindOf(const IDishwashable* dish) {
    // Whatever is not a TeaCup counts as a plate, so a third kind of dish would be handled as one.
    return dynamic_cast<const TeaCup*>(dish) ? DishKind::Cup : DishKind::Plate;
}

bool IsWetDish(const IDishwashable* dish) {
    return dish && dish->IsDirtyDish() && dish->IsRinsed() && !dish->IsDried();
}

/// Where a basin's dishes wait: the two dirty stacks.
struct DirtyStacks {
    static int Waiting(DishKind kind) {
        const DishStack* stack = DirtyDishStack::Instance();
        if (kind == DishKind::Cup) stack = DirtyCupStack::Instance();
        return stack ? stack->DishCount() : 0;
    }
    static IDishwashable* Take(DishKind kind) {
        // Call this only after Waiting has returned more than 0 for the same kind: that proves the
        // stack exists, which is not checked here.
        if (kind == DishKind::Cup) return DirtyCupStack::Instance()->TakeCup();
        return DirtyDishStack::Instance()->TakeDish();
    }
    static void Return(IDishwashable* dish) {
        if (auto* cup = dynamic_cast<TeaCup*>(dish)) DirtyCupStack::Instance()->AddCup(cup);
        if (auto* plate = dynamic_cast<ServingPlate*>(dish)) DirtyDishStack::Instance()->AddDish(plate);
    }
};

/// Or the scrubbing rack.
struct ScrubbingRack {
    static std::vector<IDishwashable*> OfKind(DishKind kind) {
        const auto* rack = ScrubbingStation::Instance();
        // A missing rack gives an empty list, which makes Waiting 0 and Take null without further
        // checks.
        if (!rack) return {};
        return Filter(rack->GetCurrentDishesSnapshot(),
                      [kind](const IDishwashable* dish) { return KindOf(dish) == kind; });
    }
    static int Waiting(DishKind kind) { return Count(OfKind(kind)); }
    static IDishwashable* Take(DishKind kind) {
        for (IDishwashable* dish : OfKind(kind)) {
            // Only a dish that is scrubbed and not yet rinsed is fit for the rinse basin; the
            // first such in rack order is taken.
            if (dish->IsScrubbed() && !dish->IsRinsed()) return ScrubbingStation::Instance()->TakeDish(dish);
        }
        return nullptr;
    }
    static void Return(IDishwashable* dish) { ScrubbingStation::Instance()->TryAddDish(dish); }
};

template <class Source>
bool HasWork(const Basin* basin) {
    if (!basin) return false;
    // Dishes already in the basin are work even when it has no room for more, since their batch
    // can still be completed. Waiting dishes count only if the basin can accept one.
    return basin->DishCount() > 0 ||
           (basin->CanAcceptDish() && Source::Waiting(DishKind::Plate) + Source::Waiting(DishKind::Cup) > 0);
}

template <class Source>
bool TryProcessOne(Basin& basin, DishKind kind) {
    IDishwashable* dish = Source::Waiting(kind) > 0 ? Source::Take(kind) : nullptr;
    // Take can return null although Waiting is above 0: the scrubbing rack counts all dishes of
    // the kind, but hands over only those ready to be rinsed.
    if (!dish) return false;
    if (basin.RewardProcessDish(dish)) return true;
    // The basin has refused a dish that is already off its source, so it must go back or it would
    // belong nowhere.
    Source::Return(dish);
    return false;
}

/// Returns how many dishes went through. The kind of which more are waiting goes first, and plates on a tie.
template <class Source>
int ProcessAll(Basin& basin) {
    // The size is read before the batch is completed, because the dishes may have left the basin
    // afterwards. A batch that cannot be completed adds 0, and the loop below still gets its turn.
    const int batch = basin.DishCount();
    int count = batch > 0 && basin.RewardCompleteCurrentBatch() ? batch : 0;
    for (; basin.CanAcceptDish(); ++count) {
        DishKind first = DishKind::Plate;
        DishKind second = DishKind::Cup;
        // The order is chosen anew for each dish. With 3 plates and 1 cup on the dirty stacks, two
        // plates go first, the tie at 1 and 1 goes to the plate, and the cup comes last.
        if (Source::Waiting(first) < Source::Waiting(second)) std::swap(first, second);
        // The second kind is tried only when the first yields nothing. If both fail the loop has
        // to end here, because a basin that still accepts dishes would keep it going for ever.
        if (!TryProcessOne<Source>(basin, first) && !TryProcessOne<Source>(basin, second)) break;
    }
    return count;
}

}  // namespace

bool RewardDishwashingShortcutBase::ShouldShowButton() const {
    const auto* day = DayManager::Instance();
    return day && day->CurrentDay() >= FIRST_DAY_WITH_SHORTCUTS && !ShouldBlockForTutorial() && HasAvailableAction();
}

void RewardDishwashingShortcutBase::OnSuccess() {
    if (ShouldBlockForTutorial()) return LogOutcome("Blocked during tutorial.");
    const Outcome outcome = TryExecuteAction();
    outcome.succeeded ? LogOutcome(outcome.detail) : LogRefusal(outcome.detail);
}

bool RewardSoakDishOrCup::HasAvailableAction() const {
    return HasWork<DirtyStacks>(SoakingStation::Instance());
}

RewardDishwashingShortcutBase::Outcome RewardSoakDishOrCup::TryExecuteAction() {
    auto* basin = SoakingStation::Instance();
    if (!basin) return {false, "SoakingStation not found."};
    // A count of 0 is reported as a refusal, and the room left in the basin then tells a lack of
    // dishes from a lack of space.
    if (const int count = ProcessAll<DirtyStacks>(*basin)) return {true, Format("Completed soaking count: {0}", count)};
    return {false, basin->CanAcceptDish() ? "No dirty plate or cup currently needs soaking."
                                          : "SoakingStation has no downstream space."};
}

bool RewardRinseDishOrCup::HasAvailableAction() const {
    return HasWork<ScrubbingRack>(RinseStation::Instance());
}

RewardDishwashingShortcutBase::Outcome RewardRinseDishOrCup::TryExecuteAction() {
    auto* basin = RinseStation::Instance();
    if (!basin) return {false, "RinseStation not found."};
    if (const int count = ProcessAll<ScrubbingRack>(*basin))
        return {true, Format("Completed rinsing count: {0}", count)};
    return {false, basin->CanAcceptDish() ? "No soaked plate or cup currently needs rinsing."
                                          : "RinseStation has no downstream space."};
}

bool RewardDryDishOrCup::HasAvailableAction() const {
    const auto* rack = DryingStation::Instance();
    return rack && (IsWetDish(rack->FocusedDish()) || std::ranges::any_of(rack->GetCurrentDishesSnapshot(), IsWetDish));
}

RewardDishwashingShortcutBase::Outcome RewardDryDishOrCup::TryExecuteAction() {
    auto* rack = DryingStation::Instance();
    if (!rack) return {false, "DryingStation not found."};
    // Success with the focused dish ends the action, and other wet dishes stay wet. If the rack
    // turns the focused dish down, the sweep below runs just as it does with none in focus.
    if (IDishwashable* focused = rack->FocusedDish(); focused && rack->RewardDryDish(focused, true)) {
        return {true, Format("Completed drying for {0}.", ToLower(EnumName(KindOf(focused))))};
    }

    int count = 0;
    for (IDishwashable* dish : rack->GetCurrentDishesSnapshot()) {
        if (IsWetDish(dish) && rack->RewardDryDish(dish, true)) ++count;
    }
    if (count == 0) return {false, "No rinsed plate or cup currently needs drying."};
    return {true, Format("Completed drying count: {0}", count)};
}

}  // namespace game
