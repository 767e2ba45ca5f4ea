#pragma once

#include "common/core/prelude.h"

/// What the mat tells the tutorial, which leads the player through a first salmon nigiri.
namespace game::mat_tutorial {

/// After the rice the glow moves to the salmon and its slot, unless the salmon already lies over it and the mat can be
/// assembled; after the salmon, to the assemble button.
void ReportLaid(bool isSpread, GameObject* toppingSlotMarker, bool canAssemble);

/// Moves the glow to `sushi`, if one is given, and lets the player reach the plates.
void ReportAssembled(GameObject* sushi);

}  // namespace game::mat_tutorial
