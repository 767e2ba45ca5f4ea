#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"
#include "restaurant/areas/sushi_area_type.h"

namespace game {

/// The status display's shortcut to the recipe book. It sits beside the `Button` and its `Image`.
class RecipeBookButton : public Component, public IHoverHandler {
public:
    std::vector<SushiAreaType> recipeBookVisibleAreas{SushiAreaType::Kitchen};
    float recipeBookHoverScale = 1.1f;
    Color recipeBookHoverColor{1, 1, 0.85f};
    float recipeBookScaleSpeed = 10;  ///< Rate of approach, per second.

    void UpdateVisibility(bool isMapOpen);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnUiPointerEnter(const PointerEvent& /*event*/) override { SetHovered(true); }
    void OnUiPointerExit(const PointerEvent& /*event*/) override { SetHovered(false); }

    void SetHovered(bool isHovered);

    Ref<Image> image;
    Color normalColor;
    Vec3 baseScale{1};
    Vec3 targetScale{1};
};

}  // namespace game
