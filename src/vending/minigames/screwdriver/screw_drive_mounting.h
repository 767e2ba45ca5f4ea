#pragma once

#include "common/core/prelude.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

class ScrewDriveBoltTarget;
class ScrewDriveDraggable;

/// Drives one screw while the button is held: faster the longer it is held, and when the pointer pushes along the
/// screw. A flick the other way takes the screwdriver off.
class ScrewDriveMounting : public Component {
public:
    Ref<ScrewDriveDraggable> screwDriveDraggable;
    Ref<ScrewDriveBoltTarget> boltTarget;
    float requiredProgress = 1;
    float progressSpeed = 0.35f;  ///< A second, before holding and pushing multiply it.
    bool enableDragBoost = true;
    bool canDetach = true;
    float detachThreshold = 10;  ///< Pixels in one frame.
    bool enableMicroShake = true;
    float microShakeStartThreshold = 0.6f;
    float microShakeCooldown = 0.4f;
    SoundCue driveSound;
    SoundCue seatedSound;
    Event<> OnMountComplete;
    Event<float> OnProgressUpdated;

    /// From 0 to 1.
    float Progress() const { return Clamp01(currentProgress / requiredProgress); }

    void Initialize();
    void StartMounting();
    void SetInteractable(bool state);

private:
    /// The pointer's movement since the last frame of driving.
    struct Push {
        float alignment = 0;  ///< 1 is straight into the bed, -1 straight out.
        float pixels = 0;
    };

    void OnUpdate() override;
    Push ReadPush();
    bool IsFlick(Push push) const;
    void Drive(float boost);
    void Rest();
    void ResetMounting();
    void CompleteMounting();
    void ReleaseScrewdriver();

    bool isLocked = false;
    bool canInteract = true;
    bool isWobbling = false;
    float currentProgress = 0;
    float holdTime = 0;
    float mountStartTime = 0;
    float pressTime = 0;
    Vec2 lastPointer;
    Cooldown trembles;
};

}  // namespace game::vending
