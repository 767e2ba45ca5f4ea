#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class SFXHelper;

/// The refill pouch beside the soap bottle. A click pays for a full bottle.
class SoapRefillItem : public Component, public ITooltipInteractable {
public:
    Ref<SpriteRenderer> spriteRenderer;  ///< Its own unless set.
    SpritePtr normalSprite;              ///< The one it starts with unless set.
    SpritePtr outlineSprite;             ///< Shown under the pointer.
    float hoverScale = 1.1f;
    float scaleSpeed = 10;  ///< Rate of approach, per second.
    Color normalTint = colors::WHITE;
    Color fullTint{0.7f, 0.7f, 0.7f, 1};
    Ref<SFXHelper> sfxHelper;
    Clip purchaseSound = nullptr;
    Clip errorSound = nullptr;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RefreshTint();

    Vec3 originalScale;
    Vec3 targetScale;
};

}  // namespace game
