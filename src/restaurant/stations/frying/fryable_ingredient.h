#pragma once

#include "common/core/prelude.h"

namespace game {

class FryableIngredientStation;
struct IngredientData;

/// A raw piece on its way from its box to the pan. It lives until the button is released.
class FryableIngredient : public Component {
public:
    float trashDropRadius = 1;

    FryableIngredient(const IngredientData* data, FryableIngredientStation& station);

private:
    void OnUpdate() override;
    void Drop();

    const IngredientData* ingredientData;
    Ref<FryableIngredientStation> sourceStation;
};

/// Feeds a bin within `reach` of `point`, if there is one.
bool TryTrashAt(Vec3 point, float reach);

}  // namespace game
