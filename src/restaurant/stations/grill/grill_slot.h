#pragma once

#include "common/core/prelude.h"

namespace game {

class GrillButton;
class GrilledMeat;
class PieTimer;
struct IngredientData;

/// In rising order of how much attention the slot wants.
enum class GrillState { Idle, HasMeat, Grilling, Ready };

/// One place on the grill, and the piece that lies there.
struct GrillSlot {
    Ref<GrillButton> button;
    Ref<GrilledMeat> meatObject;
    Ref<GameObject> meatPosition;
    Ref<SpriteRenderer> lightRenderer;

    GrillState state = GrillState::Idle;
    const IngredientData* currentRawIngredient = nullptr;  ///< Null for a piece that came back from the mat.
    const IngredientData* currentGrilledIngredient = nullptr;
    float grillTimer = 0;
    float currentGrillTime = 0;
    int remainingUses = 0;
    RoutineHandle grilling;
    Ref<PieTimer> pieTimer;

    /// Shows the piece as far as it is grilled.
    void ShowMeat() const;
    void SwitchLightOn(Color color) const;
    void SwitchLightOff() const;
    void Reset();
    /// Its line of the grill's tooltip.
    std::string Describe() const;
};

}  // namespace game
