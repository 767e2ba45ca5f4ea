/*
 * Takes the text from the assigned mat, or else from the kitchen's current one, and shows a
 * translated general title if there is neither.
 */
#include "restaurant/kitchen/mat/assemble_button_tooltip.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"

namespace game {

std::string AssembleButtonTooltip::GetTooltipText() const {
    const ServerPlate* mat = serverPlate ? serverPlate.Get() : KitchenManager::Mat();
    return mat ? mat->GetTooltipText() : T("Sushi Mat");
}

}  // namespace game
