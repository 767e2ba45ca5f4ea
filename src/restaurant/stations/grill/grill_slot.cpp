/*
 * Holds the display side of one grill slot: which sprite the piece shows, whether the light is on,
 * and the slot's tooltip line. All of it is derived from the state, ingredients and timer stored
 * in the slot, so those must be set before ShowMeat or Describe is called.
 */
#include "restaurant/stations/grill/grill_slot.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/stations/grill/grilled_meat.h"
#include "restaurant/stations/shared/tool_station.h"

namespace game {

void GrillSlot::ShowMeat() const {
    if (!meatObject) return;
    const IngredientData* raw = currentRawIngredient;
    if (raw && !raw->grillStageSprites.empty()) {
        // The stage follows the share of time grilled: 1.5 s of 3 s asks for the stage at 0.5.
        // currentGrillTime must therefore be above zero by now.
        meatObject->Show(StageAt(raw->grillStageSprites, grillTimer / currentGrillTime));
    } else {
        // A piece back from the mat has no raw ingredient and lands here, so it must already be
        // Ready.
        meatObject->Show((state == GrillState::Ready ? currentGrilledIngredient : raw)->ingredientSprite);
    }
}

void GrillSlot::SwitchLightOn(Color color) const {
    SetActive(lightRenderer, true);
    SetTint(lightRenderer, color);
}

void GrillSlot::SwitchLightOff() const {
    SetActive(lightRenderer, false);
}

// Does not touch the grilling routine or the pie timer.
void GrillSlot::Reset() {
    state = GrillState::Idle;
    currentRawIngredient = currentGrilledIngredient = nullptr;
    grillTimer = 0;
    remainingUses = 0;
    SetActive(meatObject, false);
    SwitchLightOff();
}

std::string GrillSlot::Describe() const {
    switch (state) {
        case GrillState::HasMeat: return Format("{0} ({1})", T(currentRawIngredient->ingredientName), T("raw"));
        case GrillState::Grilling:
            return Format("{0} {1:F1}s", T("Grilling..."), std::max(currentGrillTime - grillTimer, 0.f));
        case GrillState::Ready:
            return Format("{0} ({1} {2})", T(currentGrilledIngredient->ingredientName), remainingUses, T("left"));
        case GrillState::Idle: break;
    }
    return T("Empty");
}

}  // namespace game
