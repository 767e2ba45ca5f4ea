#pragma once

#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

/// The icon on a plate whose sushi belongs on another tier.
class WrongPlateWarning : public Component, public ITooltipInteractable {
public:
    Color tooltipColor{1, 0.72f, 0, 1};

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 0.5f, 0); }
};

}  // namespace game
