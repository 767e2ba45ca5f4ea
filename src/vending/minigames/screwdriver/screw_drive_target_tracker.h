#pragma once

#include "common/core/prelude.h"

namespace game::vending {

class ScrewDriveBoltTarget;
class ScrewDriveDraggable;

/// Aims the carried screwdriver at the nearest bolt that is still open.
class ScrewDriveTargetTracker : public Component {
public:
    Ref<ScrewDriveDraggable> screwDriveDraggable;

    void Initialize(std::vector<Ref<ScrewDriveBoltTarget>> bolts) { allBoltTargets = std::move(bolts); }
    void AddBolt(ScrewDriveBoltTarget& bolt);
    void RemoveBolt(ScrewDriveBoltTarget& bolt);

private:
    void OnUpdate() override;

    std::vector<Ref<ScrewDriveBoltTarget>> allBoltTargets;
};

}  // namespace game::vending
