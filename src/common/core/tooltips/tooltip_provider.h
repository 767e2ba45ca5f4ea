#pragma once

#include <string>

#include "common/core/prelude.h"

namespace game {

struct TooltipData {
    std::string Title;
    std::string Body;
    SpritePtr Icon;
    bool FollowMouse = false;
};

/// Supplies what the overlay tooltip shows for an interface element.
class ITooltipProvider {
public:
    /// Nothing leaves the overlay as it is, with a warning.
    virtual std::optional<TooltipData> GetTooltipData() const = 0;

protected:
    ~ITooltipProvider() = default;
};

/// A fixed, one-line overlay tooltip.
class CustomTooltipProvider : public Component, public ITooltipProvider {
public:
    std::string tooltip;  ///< In English.

    std::optional<TooltipData> GetTooltipData() const override;
};

}  // namespace game
