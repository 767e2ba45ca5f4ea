#pragma once

#include "common/core/prelude.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

class WrenchBoltTarget;
class WrenchDraggable;

/// Turns the wrench on its bolt as the pointer circles it in the direction of the arrow.
class WrenchTightener : public Component {
public:
    Ref<WrenchDraggable> wrenchDraggable;
    Ref<WrenchBoltTarget> boltTarget;
    float requiredRotation = 540;  ///< Degrees.
    bool clockWise = true;
    Ref<GameObject> cwSprite;
    Ref<GameObject> cwwSprite;
    bool enableRandomRotation = false;
    bool harderOnProgress = true;
    float sensitivityMax = 1;  ///< The share of the pointer's turn that the wrench makes, at first and at last.
    float sensitivityMin = 0.2f;
    bool enableMicroShake = true;
    float microShakeStartThreshold = 0.6f;
    float microShakeCooldown = 0.4f;
    float microShakeStrength = 4;  ///< Degrees.
    SoundCue turnSound;
    SoundCue wrongWaySound;
    Event<> OnTightenComplete;
    Event<float> OnProgressUpdated;

    /// From 0 to 1.
    float Progress() const { return Clamp01(currentRotation / requiredRotation); }

    void Initialize();
    void StartTightening();

private:
    void OnUpdate() override;
    /// Degrees counter-clockwise around the bolt since the last counted frame; none with the pointer on its centre.
    std::optional<float> PointerSwing() const;
    void Resist();
    void Turn(float swing);
    void Tremble(float progress);
    void CompleteTightening();

    GameObject& Arrow() const { return clockWise ? *cwSprite : *cwwSprite; }
    void PlayPulseAnimation(float duration);
    void SetPulsePace(float duration);

    bool isTightening = false;
    float currentRotation = 0;
    Vec2 lastPointer;
    Cooldown trembles;
    Cooldown shakes;
    Tween shake;
    float pulseDuration = 0;
};

}  // namespace game::vending
