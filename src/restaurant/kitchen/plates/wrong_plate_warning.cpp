/*
 * Builds the translated tooltip text in the warning's own colour, passed on as a hash-prefixed hex
 * code.
 */
#include "restaurant/kitchen/plates/wrong_plate_warning.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"

namespace game {

std::string WrongPlateWarning::GetTooltipText() const {
    return tooltip::Colored("#" + tooltipColor.ToHex(), T("Wrong Plate"));
}

}  // namespace game
