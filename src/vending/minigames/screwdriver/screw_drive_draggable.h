#pragma once

#include "vending/minigames/hand_tool.h"

namespace game::vending {

class ScrewDriveBoltTarget;
class ScrewDriveTargetTracker;

/// The screwdriver. Its tip points along its negative x axis.
class ScrewDriveDraggable : public HandTool {
public:
    Ref<ScrewDriveTargetTracker> tracker;
    std::vector<Ref<Collider>> boxColliders;
    Ref<GameObject> triggerParent;  ///< The part that wobbles while it drives.

    void Initialize() override;
    void OnEndDrag() override { LetGo(true); }

    /// Stands up on the bolt, which moves with it from then on.
    void LockToBolt(ScrewDriveBoltTarget& bolt);
    /// Flies back to somewhere near its place.
    void UnlockFromBolt();
    /// How far in the bolt was when the screwdriver came onto it.
    void SetMountStartProgress(float progress) { mountStartProgress = progress; }
    /// Sinks with the bolt, which goes `maxOffset` units in all.
    void SetProgressOffset(float progress, float maxOffset);
    /// Starts or stops the wobble.
    void UpdateTriggerParent(bool isActive);

private:
    void Mount(ScrewDriveBoltTarget& bolt);
    void TriggerColliders(bool areEnabled);

    Vec3 mountStartLocalPosition;
    float mountStartProgress = 0;
};

/// On the screwdriver's tip: offers it to each bolt that it touches.
class ScrewTipTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game::vending
