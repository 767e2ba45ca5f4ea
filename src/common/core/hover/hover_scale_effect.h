#pragma once

#include "common/core/prelude.h"

namespace game {

/// Grows a world object a little while the pointer is on its collider. Code can lock it in the grown state, as the
/// kitchen does for the station of the ingredient in hand.
class HoverScaleEffect : public Component {
public:
    float hoverScaleMultiplier = 1.05f;
    float animationSpeed = 10;        ///< Rate of approach, per second.
    Ref<GameObject> targetTransform;  ///< Its own object unless set.
    Ref<AudioSource> audioSource;     ///< The one on its object unless set.
    Clip hoverEnterSound = nullptr;
    Clip hoverExitSound = nullptr;
    float soundVolume = 0.5f;

    bool IsHovered() const { return isHovered; }
    bool IsLocked() const { return isLocked; }

    /// Grows and locks, or releases and shrinks, without a sound.
    void SetHovered(bool hovered);
    void SetHoveredWithoutLock(bool hovered);
    /// Switched off, the object keeps the scale it has until the effect is switched on again.
    void SetEnabled(bool enabled);
    /// A hovered object keeps its grown scale until it is released.
    void SetOriginalScale(Vec3 scale);
    void UpdateOriginalScale() { SetOriginalScale(ScaleTarget().LocalScale()); }
    void ResetScaleImmediate();

    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    GameObject& ScaleTarget() const { return targetTransform ? *targetTransform : Object(); }
    void Retarget(bool hovered);
    void Release();
    void Play(Clip clip) const;

    Vec3 originalScale{1};
    Vec3 targetScale{1};
    bool isEnabled = true;
    bool isHovered = false;
    bool isLocked = false;
};

}  // namespace game
