#pragma once

#include <optional>

#include "common/core/prelude.h"
#include "engine/graphics/skeleton/skeleton_data.h"

/// The moving parts of the city map. Each figure has an "idle" animation and a skin for every season.

namespace game {

/// Positions are pixels from the doorstep.
struct BuildingLook {
    std::string art;  ///< Names the building's pictures in the map's folder.
    Vec2 sign;
    std::optional<Vec2> chimney = {};
    bool hasLanterns = false;
};

/// It also has a "hover" animation, a happy bounce.
SkeletonData BuildingFigure(const BuildingLook& look);
SkeletonData CloudsFigure();
SkeletonData BoatFigure();

}  // namespace game
