/*
 * Declares a component whose pointer enter and exit handlers share Present, with the resting and
 * hovering looks as settable fields.
 */
#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class SFXHelper;

/// The recipe book as it lies on the worktop. A click opens it.
class RecipeBookInteractable : public Component, public ITooltipInteractable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor = colors::WHITE;
    Color hoverColor{1, 1, 0.8f, 1};
    // A factor on the starting size and not an absolute scale: a book of scale 2 grows to 2.1.
    float hoverScale = 1.05f;
    Ref<SFXHelper> sfxHelper;
    Clip openSound = nullptr;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override;

    void OnPointerEnter() override { Present(hoverColor, hoverScale); }
    void OnPointerExit() override { Present(normalColor, 1); }
    void OnPointerDown() override;

private:
    void OnStart() override;
    void Present(Color tint, float scale);

    // Replaced in OnStart by the object's own scale.
    Vec3 baseScale{1};
};

}  // namespace game
