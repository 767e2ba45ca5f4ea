/*
 * Turns the component's fixed English text into a translated title that follows the mouse.
 */
#include "common/core/tooltips/tooltip_provider.h"

#include "common/frontend/localization/translate.h"

namespace game {

std::optional<TooltipData> CustomTooltipProvider::GetTooltipData() const {
    return TooltipData{.Title = T(tooltip), .FollowMouse = true};
}

}  // namespace game
