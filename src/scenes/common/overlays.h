#pragma once

#include "common/core/prelude.h"

namespace game {

/// What floats above a scene's interface. Each has a canvas of its own, which the pointer passes through.

class ControlSystem;
class FloatingTextSpawner;
class TooltipUI;

TooltipUI& AddOverlayTooltip();
FloatingTextSpawner& AddFloatingTexts();

struct DrawnPointer {
    ControlSystem& control;
    Image& hand;  ///< The normal look.
};

/// The drawn pointer in place of the system's cursor, with its hub. It hovers over what is on `hoverCanvas`.
DrawnPointer AddDrawnPointer(const Canvas& hoverCanvas);

}  // namespace game
