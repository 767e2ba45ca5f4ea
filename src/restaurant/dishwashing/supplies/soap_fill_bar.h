#pragma once

#include "common/core/prelude.h"

namespace game {

struct SoapBarStyle {
    Vec3 barOffset{0.8f, 0.7f, -0.1f};
    Vec2 barSize{1.6f, 0.4f};
    float barPadding = 0.02f;
    Color barBgColor{0.12f, 0.12f, 0.12f, 0.9f};
    Color barBorderColor{0.35f, 0.35f, 0.35f, 0.9f};
    Color barFillColor{0.35f, 0.75f, 0.95f, 1};
    Color barLowColor{0.95f, 0.45f, 0.2f, 1};
    float lowThreshold = 0.25f;
    int barSortingOrder = 50;
    float hoverFadeInDuration = 0.15f;
    float hoverFadeOutDuration = 0.15f;
    float flashFadeInDuration = 0.3f;
    float flashHoldDuration = 1.2f;
    float flashFadeOutDuration = 0.5f;
};

/// The small bar beside the soap bottle. It shows while the bottle is hovered, and for a moment after each dose.
class SoapFillBar {
public:
    explicit SoapFillBar(const SoapBarStyle& style) : style(style) {}

    void Build(GameObject& bottle);
    void StartFlash() { flashPhase = FlashPhase::FadeIn; }
    /// Once a frame, with the level from 0 to 1.
    void Update(float ratio, bool isHovered);

private:
    enum class FlashPhase { None, FadeIn, Hold, FadeOut };

    void StepFlash(bool isHovered);
    void Fade(bool isHovered);
    void Draw(float ratio) const;

    const SoapBarStyle& style;
    Ref<SpriteRenderer> border;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> fill;
    float barAlpha = 0;
    FlashPhase flashPhase = FlashPhase::None;
    float flashTimer = 0;
};

}  // namespace game
