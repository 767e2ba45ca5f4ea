/*
 * Keeps the list of open bolts and points the screwdriver at the nearest one while it can update;
 * mounting a bolt takes it off the list, and a flick puts it back.
 */
#include "vending/minigames/screwdriver/screw_drive_target_tracker.h"

#include "vending/minigames/screwdriver/screw_drive_bolt_target.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"

namespace game::vending {

void ScrewDriveTargetTracker::AddBolt(ScrewDriveBoltTarget& bolt) {
    AddUnique(allBoltTargets, Ref<ScrewDriveBoltTarget>(bolt));
}

void ScrewDriveTargetTracker::RemoveBolt(ScrewDriveBoltTarget& bolt) {
    std::erase(allBoltTargets, Ref<ScrewDriveBoltTarget>(bolt));
}

void ScrewDriveTargetTracker::OnUpdate() {
    // The search below needs at least one bolt.
    if (!screwDriveDraggable->CanUpdate() || allBoltTargets.empty()) return;
    const auto distance = [this](const Ref<ScrewDriveBoltTarget>& bolt) {
        return PlanarDistance(bolt->Position(), screwDriveDraggable->Position());
    };
    screwDriveDraggable->targetToLookAt = std::ranges::min(allBoltTargets, {}, distance)->Object();
}

}  // namespace game::vending
