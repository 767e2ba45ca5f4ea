#pragma once

#include "common/core/prelude.h"

namespace game {

struct TutorialGlowOverride;

/// A marker's pulsing glow around its parent, the target. A press on the target takes the marker away.
class TutorialHighlight : public Component {
public:
    Ref<SpriteRenderer> glowRenderer;  ///< Without a sprite of its own it is given the target's outline.
    float pulseSpeed = 2;              ///< Radians a second of real time, which stands in a pause.
    float pulseMinAlpha = 0.35f;
    float pulseMaxAlpha = 0.7f;
    Color glowColor{1, 0.9f, 0.3f, 0.5f};
    int sortingOrder = 200;  ///< A glow that is not an outline is drawn just below this.
    bool lowResGlow = false;

    /// Before the start.
    void Customize(const TutorialGlowOverride& glow);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The target's, without the marker's own.
    template <class T>
    std::vector<T*> PartsOfTarget() const;
    bool TryOutline();
    void FitToStretched(const SpriteRenderer& picture, SpritePtr& outline);
    void FrameTarget();
    bool IsPointerOnTarget() const;

    Ref<GameObject> targetRoot;
};

}  // namespace game
