#pragma once

#include "vending/logistics/draggable.h"
#include "vending/minigames/aiming_object.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

/// A tool that is carried to a bolt and locks onto it. Its origin is its working end.
class HandTool : public AimingObject, public IDraggable {
public:
    Ref<GameObject> mainPanel;
    Vec3 initialPosition;
    Vec2 holdOffset;  ///< From the pointer to the origin, in the tool's own frame.
    SoundCue pickUpSound;
    SoundCue lockSound;

    /// Lays it back in its place.
    void Initialize() override;
    bool IsLocked() const { return isLocked; }

    bool CanDrag() const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override;

protected:
    void LetGo(bool rotateToZero);
    /// Takes it out of the player's hand.
    void Lock();
    void Unlock() { isLocked = false; }

private:
    bool isLocked = false;
    bool isDragging = false;
};

}  // namespace game::vending
