#pragma once

#include "common/core/prelude.h"

namespace game {

/// What the vending simulation's drag and drop tells its objects apart by.
namespace TagsAndLayers {

inline constexpr std::string_view CollectableMoney = "Money";

inline Layer SlotLayer() {
    return LayerNamed("Slot");
}

inline Layer ItemLayer() {
    return LayerNamed("Draggable");
}

inline LayerMask SlotLayerMask() {
    return {SlotLayer()};
}

inline LayerMask ItemLayerMask() {
    return {ItemLayer()};
}

}  // namespace TagsAndLayers

}  // namespace game
