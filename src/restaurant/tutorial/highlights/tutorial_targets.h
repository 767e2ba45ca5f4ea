#pragma once

#include "common/core/prelude.h"

/// Finds the things that the tutorial points at.

namespace game::tutorial_targets {

using Objects = std::vector<GameObject*>;

struct Named {
    Objects found;
    std::vector<std::string> missing;
};

/// For each name of a list: all active objects so called, else the first inactive one, else the object at that path.
Named FindNamed(const std::string& names);

/// What the player can still put on the belt, each worth one report: the bottom plate of each pile at a seat, and the
/// cups there.
Objects DirtyItemsAtSeats();
Objects SoakableDishes();
Objects Stains();
Objects OrderTickets();

}  // namespace game::tutorial_targets
