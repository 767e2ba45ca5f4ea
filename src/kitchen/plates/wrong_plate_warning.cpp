/*
 * Builds the tooltip from the translated warning, coloured by a hex code after "#".
 */
#include "kitchen/plates/wrong_plate_warning.h"

#include "core/tooltips/tooltip_text.h"
#include "frontend/localization/translate.h"

namespace game {

std::string WrongPlateWarning::GetTooltipText() const {
    return tooltip::Colored("#" + tooltipColor.ToHex(), T("Wrong Plate"));
}

}  // namespace game
