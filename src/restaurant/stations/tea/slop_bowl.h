#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

/// The bowl beside the cup. A press pours the cup's tea into it, so that a wrong tea never blocks the only cup.
class SlopBowl : public Component, public ITooltipInteractable {
public:
    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnPointerDown() override;
};

}  // namespace game
