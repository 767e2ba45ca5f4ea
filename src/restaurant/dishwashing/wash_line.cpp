/*
 * Routes a dish by its own stage flags. A drop goes to the station of the first stage still
 * missing, while a press is offered from station to station until one takes it. A station that has
 * no instance counts as a refusal.
 */
#include "restaurant/dishwashing/wash_line.h"

#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"

namespace game {
namespace {

WashStation* NextStation(const IDishwashable& dish) {
    if (!dish.IsSoaked()) return SoakingStation::Instance();
    if (!dish.IsScrubbed()) return ScrubbingStation::Instance();
    if (!dish.IsRinsed()) return RinseStation::Instance();
    return dish.IsDried() ? nullptr : DryingStation::Instance();
}

}  // namespace

void NotifyCurrentStation(IDishwashable& dish) {
    const auto takesPress = [&dish](auto* station) { return station && station->TryHandleClick(&dish); };
    // The || stops at the first taker, so one press acts on one station at most.
    if (takesPress(ScrubbingStation::Instance()) || takesPress(RinseStation::Instance())) return;
    takesPress(DryingStation::Instance());
}

bool TryDropOnNextStation(IDishwashable& dish) {
    WashStation* station = NextStation(dish);
    // A soaked but unscrubbed dish let go over the rinse basin is refused, since only the
    // scrubbing rack is asked.
    return station && station->IsOverStation(dish) && station->TryAddDish(&dish);
}

}  // namespace game
