#pragma once

#include "common/core/prelude.h"

/// What the mat tells the tutorial, which leads the player through a first salmon nigiri.
namespace game::mat_tutorial {

/// Once the mat can be assembled, the glow moves to the assemble button; until then, rice sends it to the salmon and
/// its slot, and salmon leaves it where it is.
void ReportLaid(bool isSpread, GameObject* toppingSlotMarker, bool canAssemble);

/// Moves the glow to `sushi`, if one is given, and lets the player reach the plates.
void ReportAssembled(GameObject* sushi);

}  // namespace game::mat_tutorial
