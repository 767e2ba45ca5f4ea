#pragma once

#include <string>

#include "common/core/prelude.h"

namespace game {

/// A world object that shows a tooltip while the pointer is on it. It sits on the same object as its collider.
class ITooltipInteractable {
public:
    /// Translated rich text, asked for every frame; empty for no tooltip. See tooltip_text.h.
    virtual std::string GetTooltipText() const = 0;
    /// The world position of the tooltip's lower left corner.
    virtual Vec3 GetTooltipPosition() const = 0;

protected:
    ~ITooltipInteractable() = default;
};

}  // namespace game
