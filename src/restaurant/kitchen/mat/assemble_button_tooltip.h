#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class ServerPlate;

/// Shows the state of the mat while the pointer rests on its assemble button.
class AssembleButtonTooltip : public Component, public ITooltipInteractable {
public:
    Ref<ServerPlate> serverPlate;  ///< The kitchen's mat if unset.
    Vec3 tooltipOffset{0, 1.5f, 0};

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + tooltipOffset; }
};

}  // namespace game
