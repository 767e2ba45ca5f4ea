#pragma once

#include "vending/minigames/aiming_object.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

class GraffitiCleaner;
class MudChunk;

/// A cloth's motion while it is pressed down: it leans toward its target and scrubs in small loops.
class CleaningClothRotation : public AimingObject {
public:
    Ref<GameObject> clothVisual;
    float scrubRadius = 0.05f;
    float scrubSpeed = 10;  ///< Radians a second.
    SoundCue scrubSound;

private:
    void OnStart() override { restPosition = clothVisual->LocalPosition(); }
    void OnUpdate() override;

    float scrubTimer = 0;
    Vec3 restPosition;
};

/// The sponge for mud. It follows the pointer, and takes a blob a frame while the button is held.
class CleaningClothModel : public TransformObject {
public:
    LayerMask mudLayerMask;
    float raycastRadius = 0.1f;
    Ref<CleaningClothRotation> rotation;
    SoundCue mudSound;
    Event<MudChunk&> OnMudCleaned;

    void EnableInteraction(bool state) { SetActive(state); }

private:
    void OnUpdate() override;
};

/// The rag for paint. It follows the pointer and rubs while the button is held, and lies still otherwise.
class CleaningClothGraffiti : public TransformObject {
public:
    Ref<GraffitiCleaner> cleaner;
    Ref<CleaningClothRotation> rotation;

private:
    void OnUpdate() override;
};

}  // namespace game::vending
