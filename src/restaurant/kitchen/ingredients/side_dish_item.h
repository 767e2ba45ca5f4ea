#pragma once

#include "common/core/prelude.h"

namespace game {

struct IngredientData;
struct SideDishData;

/// A finished side dish, as it sits on a serving plate.
class SideDishItem : public Component {
public:
    const SideDishData* sideDishData = nullptr;  ///< Null for a cooked ingredient that is no dish on the menu.
    const IngredientData* sourceIngredient = nullptr;
    Ref<SpriteRenderer> spriteRenderer;

    static SideDishItem& Create(const SideDishData* data, Vec3 position);
    static SideDishItem& Create(const IngredientData* friedIngredient, Vec3 position);

    void Initialize(const SideDishData* data);
    /// Looks up the dish that is made of this ingredient.
    void Initialize(const IngredientData* friedIngredient);

private:
    static SideDishItem& CreateBlank(Vec3 position);

    void OnCreate() override;
    void Present();
};

}  // namespace game
