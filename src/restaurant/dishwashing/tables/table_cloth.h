#pragma once

#include "common/core/base/singletons.h"

namespace game {

class SFXHelper;
class WipeSound;

/// The rag at the counter. Dragged to and fro, it wipes a stain once each time it comes onto it.
class TableCloth : public Component, public StaticInstance<TableCloth> {
public:
    float dragZPosition = -10;
    float dragXOffset = 0;
    float dragYOffset = 0.5f;
    SpritePtr idleSprite;
    SpritePtr dragSprite;
    Ref<SFXHelper> sfxHelper;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Clip wipeSound = nullptr;
    float wipeSoundCooldown = 0.25f;
    float wipeSoundFadeOutDuration = 1.2f;

    bool IsDragging() const { return isDragging; }
    /// Moves it to a new resting place.
    void SetInitialPosition(Vec3 position);

    void OnPointerDown() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void EndDragging();
    void Show(const SpritePtr& sprite);

    bool isDragging = false;
    Vec3 initialPosition;
    Ref<WipeSound> swish;
};

}  // namespace game
