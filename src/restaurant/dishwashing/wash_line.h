#pragma once

/// How a plate or a cup finds its way through the washing stations: dirty stack, soaking basin, scrubbing rack, rinse
/// basin, drying rack, and by the belt back into stock.

namespace game {

class IDishwashable;

/// Offers a press on a dish that a station holds to the scrubbing rack, the rinse basin and the drying rack in turn.
void NotifyCurrentStation(IDishwashable& dish);

/// Offers a released dish to the station of its first missing stage, if it lies over that station.
bool TryDropOnNextStation(IDishwashable& dish);

}  // namespace game
